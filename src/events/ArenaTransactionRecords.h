/*
 * Defines the data that travels with each arena request. A transaction struct groups the Response,
 * the delegate type that receives it and, where more than an event ID is sent, a Request. Members
 * that several replies share sit in two base structs, one for the opponent data and one for the
 * two kinds of battle start. The FIELDS and FIELDS_BASE lists name the members that belong to a
 * record's data, so a new member needs an entry there as well as a declaration.
 */
#pragma once

// Request and reply records of the arena requests.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/engine/BattleMissionData.h"
#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "events/ArenaPlayerInfo.h"
#include "net/BaseResponse.h"
#include "social/EventPointRewardMasterInfo.h"
#include "social/eEventState.h"

struct GetArenaEventStateTransaction {
    struct Response : BaseResponse {
        // Starts as Invalid, so a reply that was not filled in cannot be mistaken for a real event
        // state.
        eEventState arenaEventState = eEventState::Invalid;
        FIELDS_BASE(BaseResponse, arenaEventState)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

// The player's event record and the current opponent, as several replies carry them.
struct ArenaOpponentReply : BaseResponse {
    // Both pointers start null and the list starts without a value, so check each before use. A
    // list that is absent is not the same as a list that is present but empty.
    std::shared_ptr<PlayerArenaEventInfo> playerArenaEventInfo;
    std::shared_ptr<ArenaEventOpponentInfo> opponentInfo;
    std::optional<RecordList<ArenaEventOpponentMonsterInfo>> opponentMonsterInfoList;
};

struct GetPlayerArenaEventInfoTransaction {
    struct Response : ArenaOpponentReply {
        enum class eResult : int { Success = 0, ArenaEventClosed = 1 };
        eResult result = eResult::Success;
        // ArenaOpponentReply has no field list of its own, so its three members are named here. A
        // member added to that base must be added to each reply derived from it.
        FIELDS_BASE(BaseResponse, result, playerArenaEventInfo, opponentInfo, opponentMonsterInfoList)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

// The reply of a start or chain start: the BP the server holds after charging.
struct ArenaBattleStartReply : BaseResponse {
    // Only the start replies know BPShortage. The other eResult enums share the first two values
    // but are separate types, so results of different replies do not compare without a cast.
    enum class eResult : int { Success = 0, ArenaEventClosed = 1, BPShortage = 2 };
    eResult result = eResult::Success;
    int bp = 0;
    int bpRecvSec = 0;
    eArenaBattlePlayerState arenaBattleState = eArenaBattlePlayerState::Idle;
    int chainBattleCount = 0;
    FIELDS_BASE(BaseResponse, result, bp, bpRecvSec, arenaBattleState, chainBattleCount)
};

struct StartArenaBattleTransaction {
    // Adds nothing: the members and their field list come from the base, which keeps this reply
    // and the chain start's alike.
    struct Response : ArenaBattleStartReply {};
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct ReportArenaBattleTransaction {
    struct Request {
        int arenaEventID = 0;
        bool isWin = false;
        bool isFinishWithSkillBoost = false;
        FIELDS(arenaEventID, isWin, isFinishWithSkillBoost)
    };
    struct Response : ArenaOpponentReply {
        enum class eResult : int { Success = 0, ArenaEventClosed = 1 };
        eResult result = eResult::Success;
        int arenaPoint = 0;
        int baseArenaPoint = 0;
        float chainBattleBonusRate = 0.0f;
        float boostFinishBonusRate = 0.0f;
        // Both reward lists may be absent, so test the optional before reading the vector.
        std::optional<std::vector<EventPointRewardMasterInfo>> pointRewardMastList;
        std::optional<std::vector<EventPointRewardMasterInfo>> nextPointRewardMastList;
        FIELDS_BASE(BaseResponse, result, arenaPoint, baseArenaPoint, chainBattleBonusRate,
                    boostFinishBonusRate, pointRewardMastList, nextPointRewardMastList, playerArenaEventInfo,
                    opponentInfo, opponentMonsterInfoList)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct StartArenaChainBattleTransaction {
    struct Response : ArenaBattleStartReply {};
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct FinishArenaBattleTransaction {
    struct Request {
        int arenaEventID = 0;
        // Null until the sender sets it; the request shares ownership of the mission data.
        std::shared_ptr<BattleMissionData> battleMissionData;
        FIELDS(arenaEventID, battleMissionData)
    };
    struct Response : BaseResponse {
        enum class eResult : int { Success = 0, ArenaEventClosed = 1 };
        eResult result = eResult::Success;
        eArenaBattlePlayerState arenaBattleState = eArenaBattlePlayerState::Idle;
        int chainBattleCount = 0;
        FIELDS_BASE(BaseResponse, result, arenaBattleState, chainBattleCount)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct GradeDownTransaction {
    struct Response : ArenaOpponentReply {
        enum class eResult : int { Success = 0, ArenaEventClosed = 1 };
        eResult result = eResult::Success;
        FIELDS_BASE(BaseResponse, result, playerArenaEventInfo, opponentInfo, opponentMonsterInfoList)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};
