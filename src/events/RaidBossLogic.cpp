/*
 * Answers questions about raid bosses from the lists in RaidBossDataManager and keeps no state of
 * its own. Some methods look up masters or the player's battles, others compute level, status,
 * damage and BP cost. Times are passed in as nowTime, so one caller can use the same moment for
 * several questions. Lookups can come back empty, and the callers here test for that.
 */
#include "events/RaidBossLogic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/CommonLogic.h"
#include "data/PlayerInfo.h"
#include "events/RaidBossDataManager.h"
#include "social/EventLogic.h"

MasterRef<RaidBossMasterInfo> RaidBossLogic::GetRaidBossMasterInfo(int raidBossID) {
    return master::FindFirst(RaidBossDataManager::Instance()->GetRaidBossMasterInfoList(),
                             [&](const RaidBossMasterInfo& r) { return r.raidBossID == raidBossID; });
}

MasterRef<RaidBossMonsterMasterInfo> RaidBossLogic::GetRaidBossMonsterMasterInfo(int raidBossMonsterID) {
    return master::FindFirst(
        RaidBossDataManager::Instance()->GetRaidBossMonsterMasterInfoList(),
        [&](const RaidBossMonsterMasterInfo& r) { return r.raidBossMonsterID == raidBossMonsterID; });
}

float RaidBossLogic::CalcRaidBossMonsterGrowthRate(int raidBossMonsterID, int level) {
    auto rows = master::FindAll(
        RaidBossDataManager::Instance()->GetRaidBossMonsterGrowthMasterInfoList(),
        [&](const RaidBossMonsterGrowthMasterInfo& r) { return r.raidBossMonsterID == raidBossMonsterID; });
    // The search below relies on ascending levels. A stable sort keeps records of equal level in
    // their list order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->level < b->level; });
    MasterRef<RaidBossMonsterGrowthMasterInfo> lower, upper;
    // Keeps overwriting, so it ends on the highest level not above the wanted one.
    for (const auto& r : rows)
        if (r->level <= level) lower = r;
    for (const auto& r : rows)
        if (r->level >= level) {
            upper = r;
            break;
        }
    // Records that do not bracket the level are a fault of the data; the nearest one serves.
    if (!lower && !upper) return 0.0f;
    // Below the first record or above the last, the rate is held at that record's value and not
    // extended.
    if (!lower) return upper->growthRate;
    // Equal levels mean an exact hit; returning here also avoids dividing by zero below.
    if (!upper || lower->level == upper->level) return lower->growthRate;
    // Linear between the two records. With rate 0.5 at level 50 and 1.0 at level 100, level 75
    // gives 0.5 + 25 * 0.5 / 50 = 0.75.
    return lower->growthRate + static_cast<float>(level - lower->level) *
                                   (upper->growthRate - lower->growthRate) /
                                   static_cast<float>(upper->level - lower->level);
}

int RaidBossLogic::CalcRaidBossMonsterStatus(int minStatus, int maxStatus, float growthRate) {
    // Rate 0 gives minStatus and rate 1 gives maxStatus. From 100 to 300 at 0.25 the result is 100
    // + 200 * 0.25 = 150.
    return CommonLogic::RoundToInt(static_cast<float>(minStatus) +
                                   static_cast<float>(maxStatus - minStatus) * growthRate);
}

MasterRef<RaidBossBattleBonusMasterInfo> RaidBossLogic::GetRaidBossBattleBonusMasterInfo(
    int eventID, int raidBossMonsterID, int monsterID) {
    auto rows =
        master::FindAll(RaidBossDataManager::Instance()->GetRaidBossBattleBonusMasterInfoList(),
                        [&](const RaidBossBattleBonusMasterInfo& r) {
                            // A record with raidBossMonsterID 0 applies to every boss monster of
                            // the event.
                            return r.eventID == eventID &&
                                   (r.raidBossMonsterID == 0 || r.raidBossMonsterID == raidBossMonsterID) &&
                                   r.monsterID == monsterID;
                        });
    // The last match in the list wins, whether it names the boss monster or has 0, so the order of
    // the master data matters.
    return rows.empty() ? nullptr : rows.back();
}

int RaidBossLogic::CalcRaidBossMonsterLevel(const RaidBossMonsterMasterInfo& mast, int winCount) {
    // The gain is rounded before it is added, so a fractional levelGrowthParam may need several
    // wins per level.
    const int gain = CommonLogic::RoundToInt(static_cast<float>(winCount) * mast.levelGrowthParam);
    const int level = mast.minLevel + gain;
    if (level <= mast.maxLevel) return level;
    // When looping, the level starts over at minLevel after maxLevel. With levels 10 to 20 the
    // span is 11, so a gain of 11 gives 10 + 11 % 11 = 10, and a gain of 13 gives 12. The range
    // check keeps the divisor at 1 or more.
    if (mast.isLevelLoop && mast.maxLevel >= mast.minLevel)
        return mast.minLevel + gain % (mast.maxLevel - mast.minLevel + 1);
    return mast.maxLevel;
}

const RecordList<PlayerRaidBossBattleInfo>& RaidBossLogic::GetPlayerRaidBossBattleInfoList() {
    return RaidBossDataManager::Instance()->GetPlayerRaidBossBattleInfoList();
}

bool RaidBossLogic::IsOngoing(const PlayerRaidBossBattleInfo& info, engine::DateTime nowTime) {
    // Both must hold: a battle still marked Battle is over once its escape time comes, and the
    // very tick of escapeTime already counts as over.
    return info.status == static_cast<int>(eRaidBossBattleStatus::Battle) &&
           info.escapeTime.Ticks() > nowTime.Ticks();
}

RecordList<PlayerRaidBossBattleInfo> RaidBossLogic::GetOngoingPlayerRaidBossBattleInfoList(
    engine::DateTime nowTime) {
    // A new list, but its entries share the stored records, so a change made through one is seen
    // everywhere.
    RecordList<PlayerRaidBossBattleInfo> out;
    for (const auto& info : GetPlayerRaidBossBattleInfoList())
        if (info && IsOngoing(*info, nowTime)) out.push_back(info);
    return out;
}

std::shared_ptr<PlayerRaidBossBattleInfo> RaidBossLogic::GetPlayerRaidBossBattleInfo(int userID,
                                                                                     int playerRaidBossID) {
    for (const auto& info : GetPlayerRaidBossBattleInfoList())
        if (info && info->userID == userID && info->playerRaidBossID == playerRaidBossID) return info;
    return nullptr;
}

int RaidBossLogic::GetPlayerRaidBossBattleNum() {
    // Counts every stored entry, finished or escaped ones included; the ongoing count below
    // filters them.
    return static_cast<int>(GetPlayerRaidBossBattleInfoList().size());
}

int RaidBossLogic::GetOngoingPlayerRaidBossBattleNum(engine::DateTime nowTime) {
    return static_cast<int>(GetOngoingPlayerRaidBossBattleInfoList(nowTime).size());
}

bool RaidBossLogic::IsPlayerBattleWithQuestRaidBoss(int userID, int questID, engine::DateTime nowTime) {
    for (const auto& info : GetOngoingPlayerRaidBossBattleInfoList(nowTime)) {
        // Battles found by other users are passed over, even though the list can hold them.
        if (info->userID != userID) continue;
        auto master = GetRaidBossMasterInfo(info->raidBossID);
        // A boss without a master can't be tied to a quest and is skipped.
        if (master && master->questID == questID) return true;
    }
    return false;
}

RecordList<PlayerRaidBossBattleEntryInfo> RaidBossLogic::GetPlayerRaidBossBattleEntryInfoList(
    int encounterUserID, int playerRaidBossID) {
    // Empty if nobody has entered yet, which CalcRaidBossTotalDamage turns into 0.
    RecordList<PlayerRaidBossBattleEntryInfo> out;
    for (const auto& entry : RaidBossDataManager::Instance()->GetPlayerRaidBossBattleEntryInfoList())
        if (entry && entry->encounterUserID == encounterUserID && entry->playerRaidBossID == playerRaidBossID)
            out.push_back(entry);
    return out;
}

int RaidBossLogic::CalcRaidBossTotalDamage(const RecordList<PlayerRaidBossBattleEntryInfo>& entryInfoList) {
    int total = 0;
    for (const auto& entry : entryInfoList)
        if (entry) total += entry->totalDamage;
    return total;
}

int RaidBossLogic::CalcRaidBossBattleBaseBPCost(int battleCount) {
    // The first sortie, with battleCount 0, has a price of its own; all later ones share the
    // other.
    return battleCount == 0 ? RaidBossBattleInitialBPCost : RaidBossBattleBPCost;
}

int RaidBossLogic::CalcPartyCost(
    const std::array<std::shared_ptr<PlayerMonsterInfo>, ConstData::PlayerPartyMemberNum>& partyMemberList) {
    int sum = 0;
    // Empty party slots are null and cost nothing.
    for (const auto& member : partyMemberList)
        if (member) sum += member->cost;
    return sum;
}

int RaidBossLogic::CalcRaidBossBattleBPCost(
    const PlayerInfo& playerInfo,
    const std::array<std::shared_ptr<PlayerMonsterInfo>, ConstData::PlayerPartyMemberNum>& partyMemberList,
    int battleCount) {
    const int base = CalcRaidBossBattleBaseBPCost(battleCount);
    const int excess = CalcPartyCost(partyMemberList) - playerInfo.maxPartyCost;
    // A party at or below the limit pays only the base price, and being under it earns no
    // discount.
    if (excess <= 0) return base;
    // Rounded up, so part of a point costs a whole one. If the penalty were 0.5 per cost, an
    // excess of 3 would add 1.5, charged as 2.
    return base + static_cast<int>(std::ceil(static_cast<float>(excess) *
                                             RaidBossBattleBPCostPenaltyPerExcessMonsterCost));
}

MasterRef<EventMasterInfo> RaidBossLogic::GetOpenRaidBossEventMasterInfo(engine::DateTime nowTime) {
    auto open = EventLogic::GetOpenEventMasterInfoListWithEventType(nowTime, eEventType::RaidBoss);
    // Needs exactly one open event; with several open at once none is picked, and the result is as
    // empty as with none.
    return open.size() == 1 ? open.front() : nullptr;
}

RecordList<PlayerRaidBossBattleInfo> RaidBossLogic::ToBattleInfoList(
    const std::vector<GetRaidBossBattleInfoTransaction::RaidBossEncounterInfo>& encounters) {
    RecordList<PlayerRaidBossBattleInfo> list;
    for (const auto& e : encounters) {
        auto info = std::make_shared<PlayerRaidBossBattleInfo>();
        info->userID = e.encounterUserID;
        info->playerRaidBossID = e.playerRaidBossID;
        auto master = GetRaidBossMasterInfo(e.raidBossID);
        // The encounter carries no event ID, so it is taken from the boss master. Without a master
        // the record is still kept, with event ID 0, so the list has one record per encounter in
        // the same order.
        info->eventID = master ? master->eventID : 0;
        info->raidBossID = e.raidBossID;
        info->level = e.raidBossLevel;
        info->maxHP = e.raidBossMaxHP;
        info->escapeTime = e.escapeTime;
        info->isRequestRescue = e.isRequestRescue;
        info->status = e.status;
        list.push_back(std::move(info));
    }
    return list;
}
