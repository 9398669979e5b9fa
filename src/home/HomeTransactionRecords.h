/*
 * Defines what each home request brings back, as plain records. Every transaction struct pairs a
 * Response, built on BaseResponse, with a ResponseDelegate that takes it by const reference, and
 * the FIELDS lists name the members that make up the data. HomeMainInfo is the largest payload and
 * travels inside the main response through a shared pointer.
 */
#pragma once

#include <functional>
#include <memory>

#include "data/PlayerSubInfo.h"
#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"
#include "events/RaidBossTransactionRecords.h"
#include "home/HomeBannerMasterInfo.h"
#include "home/LoginBonusInfo.h"
#include "home/PresentBoxInfo.h"
#include "net/BaseResponse.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "social/PlayerMissionInfo.h"

// The player's home state.
struct HomeMainInfo {
    RecordList<PlayerRaidBossBattleInfo> raidBossBattleInfoList;
    RecordList<PlayerMissionProgressInfo> missionProgressInfoList;
    RecordList<PlayerMissionInfo> missionInfoList;
    RecordList<PlayerTutorialInfo> tutorialPlayedList;
    RecordList<PresentBoxInfo> presentBoxInfoList;
    RecordList<PlayerQuestSupporterInfo> friendRequestTheirs;
    int playerBP = 0;
    int playerBPRecoverySec = 0;
    // Names all eight members. Keep it in step when a member is added or renamed.
    FIELDS(raidBossBattleInfoList, missionProgressInfoList, missionInfoList, tutorialPlayedList,
           presentBoxInfoList, friendRequestTheirs, playerBP, playerBPRecoverySec)
};

// Its four shared pointers start out null, so a handler must test each before reading it. An
// absent homeMainInfo is thus distinct from one that is present with empty lists.
struct GetHomeMainInfoTransaction {
    struct Response : BaseResponse {
        std::shared_ptr<HomeMainInfo> homeMainInfo;
        std::shared_ptr<LoginBonusInfo> loginBonusInfo;  // none: no login bonus today
        std::shared_ptr<RecordList<HomeBannerMasterInfo>> homeBannerInfo;
        std::shared_ptr<PlayerReviewInfo> reviewInfo;
        bool recommendsUserAccountRegistration = false;
        engine::DateTime nowTime;
        FIELDS_BASE(BaseResponse, homeMainInfo, loginBonusInfo, homeBannerInfo, reviewInfo,
                    recommendsUserAccountRegistration, nowTime)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct AutoRecoverPlayerBPTransaction {
    struct Response : BaseResponse {
        // Both numbers start at 0, so a response nobody filled looks the same as a real 0 BP and 0
        // seconds.
        int bp = 0;
        int second = 0;
        FIELDS_BASE(BaseResponse, bp, second)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

// Carries rm as well as bp, because both the points and that currency are brought up to date from
// one reply.
struct RecoverPlayerBPTransaction {
    struct Response : BaseResponse {
        int bp = 0;
        int rm = 0;
        FIELDS_BASE(BaseResponse, bp, rm)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct SetTutorialPlayedTransaction {
    struct Response : BaseResponse {
        // An unfilled response reads as Item with id 0 and num 0, so type alone does not show that
        // something was returned.
        eObjectType type = eObjectType::Item;
        int id = 0;
        int num = 0;
        FIELDS_BASE(BaseResponse, type, id, num)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

// This Response has the same shape as the one for UpdateLocation but is a type of its own, so a
// handler written for one cannot be passed for the other by mistake.
struct SetReviewReqDoneTransaction {
    struct Response : BaseResponse {
        int result = 0;
        FIELDS_BASE(BaseResponse, result)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct UpdateLocationTransaction {
    struct Response : BaseResponse {
        int result = 0;
        FIELDS_BASE(BaseResponse, result)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};
