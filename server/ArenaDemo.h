#pragma once

#include <vector>

#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "events/ArenaPlayerInfo.h"
#include "social/EventPointRewardMasterInfo.h"

// The demo fixture of the arena (devdata replies "Game/Arena/Demo"): opponents for every event
// (their arenaEventID is set when served) and the point rewards of every event.
struct DemoArena {
    RecordList<ArenaEventOpponentInfo> opponentInfoList;
    RecordList<ArenaEventOpponentMonsterInfo> opponentMonsterInfoList;
    std::vector<EventPointRewardMasterInfo> pointRewardList;
    FIELDS(opponentInfoList, opponentMonsterInfoList, pointRewardList)
};

inline constexpr const char* kArenaDemoPath = "Game/Arena/Demo";
