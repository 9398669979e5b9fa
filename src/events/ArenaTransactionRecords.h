#pragma once

// Request and reply records of the arena requests. The replies carry the members the arena
// screens read; they add them as they are built.

#include <functional>
#include <memory>

#include "battle/engine/BattleMissionData.h"
#include "engine/data/Fields.h"
#include "net/BaseResponse.h"

struct GetArenaEventStateTransaction {
    struct Response : BaseResponse {};
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct GetPlayerArenaEventInfoTransaction {
    struct Response : BaseResponse {};
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct StartArenaBattleTransaction {
    struct Response : BaseResponse {};
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct ReportArenaBattleTransaction {
    struct Request {
        int arenaEventID = 0;
        bool isWin = false;
        bool isFinishWithSkillBoost = false;
        FIELDS(arenaEventID, isWin, isFinishWithSkillBoost)
    };
    struct Response : BaseResponse {};
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct StartArenaChainBattleTransaction {
    struct Response : BaseResponse {};
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct FinishArenaBattleTransaction {
    struct Request {
        int arenaEventID = 0;
        std::shared_ptr<BattleMissionData> battleMissionData;
        FIELDS(arenaEventID, battleMissionData)
    };
    struct Response : BaseResponse {};
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct GradeDownTransaction {
    struct Response : BaseResponse {};
    using ResponseDelegate = std::function<void(const Response&)>;
};
