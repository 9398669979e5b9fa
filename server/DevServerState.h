#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "events/PlayerRaidBossBattleInfo.h"
#include "home/PresentBoxInfo.h"
#include "shop/PlayerShopInfo.h"

// What the server keeps of a player besides the game's record, under the record's key
// "devserver": the state the client never reads whole.

// A present box entry with the moment it goes (seconds since 1970, UTC); timeLimit is the hours
// it was given for.
struct StoredPresent : PresentBoxInfo {
    std::int64_t limitEnd = 0;
    FIELDS_BASE(PresentBoxInfo, limitEnd)
};

// The login-bonus day count and the game day ("yyyy-MM-dd") that counted last.
struct LoginBonusState {
    std::string day;
    int count = 0;
    FIELDS(day, count)
};

// The quest the player is running, as its start drew it; runID counts the player's starts.
struct QuestRunState {
    int runID = 0;
    int questID = 0;
    int worldID = 0;
    int areaID = 0;
    int difficulty = 0;
    int partyIndex = 0;
    int supporterUserID = 0;
    std::string supporterJson;
    std::vector<int> randomBattleIDs;
    std::string randomRewardsJson;
    int achievementRewardID = 0;
    int friendRewardID = 0;
    float monsterExpRate = 1.0f;
    float buddyExpRate = 1.0f;
    // The start that opened the run and its answer: the same start again is answered with it.
    std::string startKey;
    std::string startReply;

    FIELDS(runID, questID, worldID, areaID, difficulty, partyIndex, supporterUserID, supporterJson,
           randomBattleIDs, randomRewardsJson, achievementRewardID, friendRewardID, monsterExpRate,
           buddyExpRate, startKey, startReply)
};

// How often the player has made one exchange of the item exchange.
struct ExchangeCount {
    std::string ExchangeID;
    int count = 0;
    FIELDS(ExchangeID, count)
};

// The player's box summon: which box, and how many of each of its prizes have been drawn.
struct BoxSummonState {
    int boxSummonID = 0;
    std::vector<int> winCounts;
    FIELDS(boxSummonID, winCounts)
};

// One participant of a stored raid boss: the game's entry record with the name the entry lists
// show.
struct RaidEntryState : PlayerRaidBossBattleEntryInfo {
    std::string name;
    FIELDS_BASE(PlayerRaidBossBattleEntryInfo, name)
};

// A raid boss the player met, kept in the finder's record; every participant's damage lands here,
// so its HP is shared. escapeAt in seconds since 1970, UTC.
struct RaidBossState {
    int playerRaidBossID = 0;
    int raidBossID = 0;
    int level = 0;
    int maxHP = 0;
    std::int64_t escapeAt = 0;
    bool isRequestRescue = false;
    int status = 1;
    std::vector<RaidEntryState> entries;
    // Players asked to rescue.
    std::vector<int> rescuers;
    FIELDS(playerRaidBossID, raidBossID, level, maxHP, escapeAt, isRequestRescue, status, entries, rescuers)
};

// Another finder's boss the player was asked to rescue.
struct RaidBossRef {
    int encounterUserID = 0;
    int playerRaidBossID = 0;
    FIELDS(encounterUserID, playerRaidBossID)
};

// The player's points in a raid event that has given way to a later one.
struct RaidEventPoints {
    int eventID = 0;
    int points = 0;
    FIELDS(eventID, points)
};

struct DevServerState {
    // None until the box is first read, when it is filled from the initial fixture.
    std::optional<RecordList<StoredPresent>> presentBox;
    std::shared_ptr<LoginBonusState> loginBonus;
    // The BP count-down: seconds until BP is full as of bpCountedAt (seconds since 1970, UTC;
    // 0 before the first count).
    float bpRecoverySec = 0.0f;
    std::int64_t bpCountedAt = 0;
    std::vector<int> friends;
    std::vector<int> friendRequestsSent;
    std::vector<int> friendRequestsReceived;
    std::string comment;
    RecordList<PlayerShopInfo> goldShopPurchases;
    RecordList<PlayerShopInfo> stoneShopPurchases;
    RecordList<ExchangeCount> exchangeCounts;
    // The running quest, none between quests.
    std::shared_ptr<QuestRunState> questRun;
    int questRunCount = 0;
    // The answer to the last finished run, given again to a repeated finish of that run.
    std::string lastFinishReply;
    std::shared_ptr<BoxSummonState> boxSummon;
    // The game day of the last reward for a friend's vermin; one reward a day.
    std::string friendVerminRewardDay;
    // Raid bosses: those met (with a count for their numbers and the wins that raise their level),
    // those joined on a rescue request, the boss a quest run met before its finish, the supporter
    // of the current sortie and the battle of the last sortie (for its rescue request).
    std::vector<RaidBossState> raidBosses;
    int raidBossCount = 0;
    int raidBossWinCount = 0;
    std::vector<RaidBossRef> raidJoined;
    std::shared_ptr<RaidBossState> raidMet;
    std::string raidSupporterJson;
    std::shared_ptr<RaidBossRef> raidLast;
    // Event points of raid wins, for raidPointEventID; those of earlier raid events, for the
    // player's records of closed events.
    int raidPointEventID = 0;
    int raidPoints = 0;
    std::vector<RaidEventPoints> raidEventHistory;

    FIELDS(presentBox, loginBonus, bpRecoverySec, bpCountedAt, friends, friendRequestsSent,
           friendRequestsReceived, comment, goldShopPurchases, stoneShopPurchases, exchangeCounts, questRun,
           questRunCount, lastFinishReply, boxSummon, friendVerminRewardDay, raidBosses, raidBossCount,
           raidBossWinCount, raidJoined, raidMet, raidSupporterJson, raidLast, raidPointEventID, raidPoints,
           raidEventHistory)
};
