/*
 * Ties each raid boss request to what it sends and what comes back: a nested Request where there
 * are parameters, a reply built on BaseResponse, and the delegate type that receives it. The
 * start, resume, report and rescue requests also declare a Start that answers on the device, while
 * the two Get requests are records alone. Every record names its members a second time in FIELDS
 * or FIELDS_BASE, so a member that is added or renamed has to be changed in both places.
 */
#pragma once

// Request and reply records of the raid boss requests.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/engine/BattleMissionData.h"
#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"
#include "events/PlayerRaidBossBattleInfo.h"
#include "frame/ObjectInfo.h"
#include "net/BaseResponse.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"

struct GetRaidBossBattleInfoTransaction {
    struct RaidBossEncounterInfo {
        int encounterUserID = 0;
        std::string encounterUserName;
        int playerRaidBossID = 0;
        int raidBossID = 0;
        int raidBossLevel = 0;
        int raidBossMaxHP = 0;
        engine::DateTime escapeTime;
        bool isRequestRescue = false;
        int status = 0;
        FIELDS(encounterUserID, encounterUserName, playerRaidBossID, raidBossID, raidBossLevel, raidBossMaxHP,
               escapeTime, isRequestRescue, status)
    };
    struct RaidBossEventPlayerInfo {
        int eventID = 0;
        int eventPoint = 0;
        int ranking = 0;
        FIELDS(eventID, eventPoint, ranking)
    };
    struct Response : BaseResponse {
        // An unset list and an empty one are different values, so test for a value before walking
        // it.
        std::optional<std::vector<RaidBossEncounterInfo>> raidBossEncounterInfoList;
        // Null until something fills it in; check it before reading eventPoint or ranking.
        std::shared_ptr<RaidBossEventPlayerInfo> raidBossEventInfo;
        FIELDS_BASE(BaseResponse, raidBossEncounterInfoList, raidBossEventInfo)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct GetRaidBossBattleEntryInfoTransaction {
    struct Request {
        int userID = 0;
        int playerRaidBossID = 0;
        FIELDS(userID, playerRaidBossID)
    };
    struct RaidBossEntryPlayerInfo {
        int userID = 0;
        std::string name;
        int battleCount = 0;
        int totalDamage = 0;
        int winPoint = 0;
        FIELDS(userID, name, battleCount, totalDamage, winPoint)
    };
    struct Response : BaseResponse {
        // Unset by default, which is not the same as a battle with no entries.
        std::optional<std::vector<RaidBossEntryPlayerInfo>> entryPlayerInfoList;
        FIELDS_BASE(BaseResponse, entryPlayerInfoList)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct StartRaidBossBattleTransaction {
    struct Request {
        int userID = 0;
        int playerRaidBossID = 0;
        int supporterUserID = 0;
        int supporterPlayerMonsterID = 0;
        FIELDS(userID, playerRaidBossID, supporterUserID, supporterPlayerMonsterID)
    };
    struct Response : BaseResponse {
        // A second outcome next to the inherited Error. It starts as Success and the device's
        // Start leaves it so even when it sets Error, so read Error first.
        enum class eResult : int { Success = 0, BPShortage = 1, InvalidSupporter = 2, BattleFinished = 3 };
        eResult result = eResult::Success;
        int bp = 0;
        int bpRecvSec = 0;
        FIELDS_BASE(BaseResponse, result, bp, bpRecvSec)
    };
    using ResponseDelegate = std::function<void(const Response&)>;

    // On the device: a raid boss battle needs the game server.
    static void Start(const Request& request, const ResponseDelegate& responseDelegate);
};

struct ResumeRaidBossBattleTransaction {
    struct Response : BaseResponse {
        // The numbers are not those of the start reply: BattleFinished is 1 here and 3 there, so
        // never cast one enum to the other.
        enum class eResult : int { Success = 0, BattleFinished = 1, Lose = 2 };
        eResult result = eResult::Success;
        // This pointer and supporterInfo stay null in the device's refused reply, so they may only
        // be followed after Error has been checked.
        std::shared_ptr<PlayerRaidBossBattleInfo> battleInfo;
        int maxHP = 0;
        RecordList<PlayerRaidBossBattleEntryInfo> entryInfoList;
        std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo;
        FIELDS_BASE(BaseResponse, result, battleInfo, maxHP, entryInfoList, supporterInfo)
    };
    using ResponseDelegate = std::function<void(const Response&)>;

    // Takes no Request, since resuming has no parameters; on the device the reply is always a
    // Request error.
    static void Start(const ResponseDelegate& responseDelegate);
};

struct ReportRaidBossBattleProgressTransaction {
    struct Request {
        int damage = 0;
        bool isLose = false;
        bool isBoostFinish = false;
        std::shared_ptr<BattleMissionData> battleMissionData;
        FIELDS(damage, isLose, isBoostFinish, battleMissionData)
    };
    struct Response : BaseResponse {
        int hp = 0;
        // Set but empty when the device accepts the turn, unset when it replies with the UUID
        // error.
        std::optional<std::vector<std::string>> candidateNameList;
        int winPoint = 0;
        // Both reward pointers are null unless filled in, and the device's Start never fills them.
        std::shared_ptr<ObjectInfo> encounterRewardInfo;
        std::shared_ptr<ObjectInfo> winRewardInfo;
        bool isEscaped = false;
        FIELDS_BASE(BaseResponse, hp, candidateNameList, winPoint, encounterRewardInfo, winRewardInfo,
                    isEscaped)
    };
    using ResponseDelegate = std::function<void(const Response&)>;

    // On the device: the turn is accepted while a player record is stored.
    static void Start(const Request& request, const ResponseDelegate& responseDelegate);
};

struct RequestRaidBossBattleRescueTransaction {
    struct Request {
        bool isRequestRescue = false;
        FIELDS(isRequestRescue)
    };

    // Replies with a plain BaseResponse, because the error is all there is to tell; on the device
    // that is UUID when no player record loads.
    static void Start(const Request& request, const BaseResponseDelegate& responseDelegate);
};
