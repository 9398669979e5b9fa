#pragma once

#include <vector>

#include "data/MasterList.h"
#include "engine/text/DateTime.h"
#include "events/ArenaDataManager.h"

// The arena's stateless rules; every lookup reads ArenaDataManager.
class ArenaLogic {
public:
    static constexpr int GradeMin = 1;
    static constexpr int GradeMax = 100;
    static constexpr int GradeDownNum = 10;

    static const std::shared_ptr<ArenaCommonMasterInfo>& GetArenaCommonMasterInfo();
    static MasterRef<ArenaMasterInfo> GetArenaMasterInfo(int arenaID);
    static MasterRef<ArenaEventMasterInfo> GetArenaEventMasterInfo(int arenaEventID);
    static MasterRef<ArenaEventMonsterBonusMasterInfo> GetArenaEventMonsterBonusMasterInfo(int eventID,
                                                                                           int monsterID);
    // The settings of the first open arena event (master order) that has any.
    static MasterRef<ArenaEventMasterInfo> GetOpenArenaEventMasterInfo(engine::DateTime nowTime);
    // The settings of the first enabled arena event in master order that starts after now; none
    // when that one has no settings (no later event is tried).
    static MasterRef<ArenaEventMasterInfo> GetNextArenaEventMasterInfo(engine::DateTime nowTime);
    static MasterRef<ArenaEventOpponentInfo> GetArenaEventOpponentInfo(int arenaEventID, int userID);
    // A random opponent of the event at that grade; none when there is none.
    static MasterRef<ArenaEventOpponentInfo> GetRandomAreaEventOpponentInfo(int arenaEventID, int arenaGrade);
    // The opponent's monsters in slot order; slots without a record are left out.
    static std::vector<MasterRef<ArenaEventOpponentMonsterInfo>> GetArenaEventOpponentMonsterInfoList(
        const ArenaEventOpponentInfo& opponentInfo);
    static int CalcArenaGradeDownNum(int arenaGrade);
    static int CalcNextArenaGrade(int arenaGrade);
};
