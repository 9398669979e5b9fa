/*
 * Looks up, merges, counts and changes the entries of a player's record, and holds no state of its
 * own. The id lookups go through FindBy and return shared pointers to the listed entries, so a
 * write through a result changes the player's data; the setters for items, tickets, quests and
 * arena events rely on this to update in place. Item amounts change by two routes: directly on a
 * bare item list, with the limits applied here, or through PlayerInfo's own AddItem and RemoveItem
 * for sales and quest results.
 */
#include "data/PlayerLogic.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "data/ItemLogic.h"
#include "frame/ConstData.h"
#include "frame/GlobalMgr.h"

namespace {

// Linear search that returns the first record satisfying key, so with duplicates the earliest in
// the list wins. Null entries are skipped before key runs, which lets the lambdas take a plain
// reference. The result is null when nothing matches, and callers must test it.
template <class T, class Key>
std::shared_ptr<T> FindBy(const RecordList<T>& list, Key key) {
    for (const auto& record : list)
        if (record && key(*record)) return record;
    return nullptr;
}

}  // namespace

// --- Lookups ---

std::shared_ptr<PlayerMonsterInfo> PlayerLogic::GetPlayerMonsterInfo(const PlayerInfo& playerInfo,
                                                                     int playerMonsterID) {
    // Matches playerMonsterID, which identifies one held monster. Several held monsters can share
    // a monsterID, the field GetObjectNum counts by.
    return FindBy(playerInfo.monsterList, [playerMonsterID](const PlayerMonsterInfo& m) {
        return m.playerMonsterID == playerMonsterID;
    });
}

std::shared_ptr<PlayerItemInfo> PlayerLogic::GetPlayerItemInfo(const PlayerInfo& playerInfo, int itemID) {
    return FindBy(playerInfo.itemList, [itemID](const PlayerItemInfo& i) { return i.itemID == itemID; });
}

std::shared_ptr<PlayerBonusTicketInfo> PlayerLogic::GetPlayerBonusTicketInfo(const PlayerInfo& playerInfo,
                                                                             int itemID) {
    return FindBy(playerInfo.bonusTicketList,
                  [itemID](const PlayerBonusTicketInfo& t) { return t.itemID == itemID; });
}

std::shared_ptr<PlayerQuestInfo> PlayerLogic::GetPlayerQuestInfo(const PlayerInfo& playerInfo, int questID) {
    return FindBy(playerInfo.questList, [questID](const PlayerQuestInfo& q) { return q.questID == questID; });
}

std::shared_ptr<PlayerArenaEventInfo> PlayerLogic::GetPlayerArenaEventInfo(const PlayerInfo& playerInfo,
                                                                           int arenaEventID) {
    return FindBy(playerInfo.arenaEventList,
                  [arenaEventID](const PlayerArenaEventInfo& a) { return a.arenaEventID == arenaEventID; });
}

// --- Replacements ---

void PlayerLogic::SetPlayerMonsterInfo(PlayerInfo& playerInfo,
                                       std::shared_ptr<PlayerMonsterInfo> newMonsterInfo) {
    // Unlike the item, ticket, quest and arena setters, this swaps the whole record, so pointers
    // to the old one stop following the player's data. Passing the record already listed also
    // works: the by-value parameter keeps it alive through the erase, and it only moves to the
    // end.
    if (!newMonsterInfo) return;
    auto& list = playerInfo.monsterList;
    const int id = newMonsterInfo->playerMonsterID;
    // Uses find_if and not GetPlayerMonsterInfo because erase needs an iterator. Null entries in
    // the list are stepped over.
    auto it =
        std::find_if(list.begin(), list.end(), [id](const auto& m) { return m && m->playerMonsterID == id; });
    if (it != list.end()) list.erase(it);
    list.push_back(std::move(newMonsterInfo));
}

void PlayerLogic::SetPlayerItemInfo(PlayerInfo& playerInfo, std::shared_ptr<PlayerItemInfo> newItemInfo) {
    // When the item is listed, only num is copied and the passed record is otherwise ignored. When
    // it is not, the passed pointer itself joins the list, so a caller that keeps a copy shares
    // the record with the player.
    if (!newItemInfo) return;
    if (auto listed = GetPlayerItemInfo(playerInfo, newItemInfo->itemID))
        listed->num = newItemInfo->num;
    else
        playerInfo.itemList.push_back(std::move(newItemInfo));
}

void PlayerLogic::SetPlayerBonusTicketInfo(PlayerInfo& playerInfo,
                                           std::shared_ptr<PlayerBonusTicketInfo> newBonusTicketInfo) {
    // The new end time replaces the stored one even when it is earlier; times are neither added
    // nor compared.
    if (!newBonusTicketInfo) return;
    if (auto listed = GetPlayerBonusTicketInfo(playerInfo, newBonusTicketInfo->itemID))
        listed->endTime = newBonusTicketInfo->endTime;
    else
        playerInfo.bonusTicketList.push_back(std::move(newBonusTicketInfo));
}

void PlayerLogic::SetPlayerQuestInfo(PlayerInfo& playerInfo, std::shared_ptr<PlayerQuestInfo> questInfo) {
    // A listed quest record is overwritten field by field so that pointers already handed out by
    // the lookup stay current. The counts are taken as totals: a stored clearCount of 4 and a new
    // one of 5 give 5, not 9.
    if (!questInfo) return;
    if (auto listed = GetPlayerQuestInfo(playerInfo, questInfo->questID)) {
        listed->playCount = questInfo->playCount;
        listed->clearCount = questInfo->clearCount;
        listed->clearTime = questInfo->clearTime;
    } else {
        playerInfo.questList.push_back(std::move(questInfo));
    }
}

void PlayerLogic::SetPlayerArenaEventInfo(PlayerInfo& playerInfo,
                                          std::shared_ptr<PlayerArenaEventInfo> arenaEventInfo) {
    // Same update in place as for quests. A field added to the arena record must also be copied
    // here, or updates to listed events will drop it.
    if (!arenaEventInfo) return;
    if (auto listed = GetPlayerArenaEventInfo(playerInfo, arenaEventInfo->arenaEventID)) {
        listed->arenaPoint = arenaEventInfo->arenaPoint;
        listed->arenaGrade = arenaEventInfo->arenaGrade;
        listed->arenaRanking = arenaEventInfo->arenaRanking;
        listed->opponentUserID = arenaEventInfo->opponentUserID;
        listed->arenaBattleState = arenaEventInfo->arenaBattleState;
        listed->chainBattleCount = arenaEventInfo->chainBattleCount;
    } else {
        playerInfo.arenaEventList.push_back(std::move(arenaEventInfo));
    }
}

void PlayerLogic::SetUpdatedPlayerMonsterInfoList(
    PlayerInfo& playerInfo, const RecordList<PlayerMonsterInfo>& updatedMonsterInfoList) {
    // Entries apply in order, so the later of two with the same id wins, and null entries are
    // ignored by the setter. The updated list must not be the player's own monsterList, since the
    // setter erases from and appends to that during the loop.
    for (const auto& monster : updatedMonsterInfoList) SetPlayerMonsterInfo(playerInfo, monster);
}

void PlayerLogic::SetUpdatedPlayerItemInfoList(PlayerInfo& playerInfo,
                                               const RecordList<PlayerItemInfo>& updatedItemInfoList) {
    for (const auto& item : updatedItemInfoList) SetPlayerItemInfo(playerInfo, item);
}

// --- Lists and counts ---

RecordList<PlayerMonsterInfo> PlayerLogic::GetPlayerMonsterInfoListWithPlayerMonsterIDList(
    const PlayerInfo& playerInfo, const std::vector<int>& playerMonsterIDList) {
    RecordList<PlayerMonsterInfo> found;
    // An id given twice returns the same record twice.
    for (int id : playerMonsterIDList)
        if (auto monster = GetPlayerMonsterInfo(playerInfo, id)) found.push_back(std::move(monster));
    return found;
}

RecordList<PlayerMonsterInfo> PlayerLogic::GetPlayerMonsterInfoListWithPartyIndex(
    const PlayerInfo& playerInfo, int partyIndex) {
    RecordList<PlayerMonsterInfo> members;
    // Empty places are dropped, so a position in the result need not be the position in the party:
    // {A, null, B} becomes {A, B}.
    for (const auto& monster : playerInfo.GetPartyMonsterInfoList(partyIndex))
        if (monster) members.push_back(monster);
    return members;
}

int PlayerLogic::GetObjectNum(const PlayerInfo& playerInfo, eObjectType objectType, int objectID) {
    // objectID is an itemID for items and a monsterID for monsters, where every held monster of
    // that kind counts as one. The currency cases ignore it, and types not listed here count as 0.
    switch (objectType) {
        case eObjectType::Item: {
            auto item = GetPlayerItemInfo(playerInfo, objectID);
            return item ? item->num : 0;
        }
        case eObjectType::Monster:
            return static_cast<int>(
                std::count_if(playerInfo.monsterList.begin(), playerInfo.monsterList.end(),
                              [objectID](const auto& m) { return m && m->monsterID == objectID; }));
        case eObjectType::GM:
            return playerInfo.gm;
        case eObjectType::RM:
            return playerInfo.rm;
        case eObjectType::Ring:
            return playerInfo.ring;
        default:
            return 0;
    }
}

std::shared_ptr<PlayerBonusTicketInfo> PlayerLogic::GetPlayerBonusTicketInfoInEffect(
    const PlayerInfo& playerInfo, engine::DateTime nowTime) {
    // The comparison is strict, so a ticket ending exactly at nowTime no longer counts. With
    // several running tickets the list order decides, not the latest end.
    return FindBy(playerInfo.bonusTicketList,
                  [nowTime](const PlayerBonusTicketInfo& t) { return t.endTime > nowTime; });
}

// --- Items ---

void PlayerLogic::UpdatePlayerItemInfoWithItemObject(int userID,
                                                     const std::vector<ObjectInfo>* addItemObjectList,
                                                     const std::vector<ObjectInfo>* subItemObjectList,
                                                     RecordList<PlayerItemInfo>& playerItemInfoList,
                                                     RecordList<PlayerItemInfo>& updatedPlayerItemInfoList) {
    // Shares its records with playerItemInfoList, so the final clamp on this list also corrects
    // the player's list.
    RecordList<PlayerItemInfo> touched;
    // Keeps one entry per itemID, so an item both added and subtracted is returned once.
    auto touch = [&touched](const std::shared_ptr<PlayerItemInfo>& item) {
        for (const auto& t : touched)
            if (t->itemID == item->itemID) return;
        touched.push_back(item);
    };
    auto find = [&playerItemInfoList](int itemID) {
        return FindBy(playerItemInfoList, [itemID](const PlayerItemInfo& i) { return i.itemID == itemID; });
    };
    // Additions run before subtractions, so an item first gained here can also be spent here.
    // Either list pointer may be null, meaning no change of that kind.
    if (addItemObjectList) {
        for (const ObjectInfo& object : *addItemObjectList) {
            auto item = find(object.objectID);
            if (!item) {
                item = std::make_shared<PlayerItemInfo>();
                item->playerID = userID;
                item->itemID = object.objectID;
                playerItemInfoList.push_back(item);
            }
            // The sum is made in 64 bits and held to the int range, so a large amount stops at the
            // limit and does not overflow.
            item->num = static_cast<int>(std::clamp<std::int64_t>(
                static_cast<std::int64_t>(item->num) + object.objectNum, INT32_MIN, INT32_MAX));
            touch(item);
        }
    }
    if (subItemObjectList) {
        for (const ObjectInfo& object : *subItemObjectList) {
            auto item = find(object.objectID);
            if (!item) continue;
            item->num = static_cast<int>(std::clamp<std::int64_t>(
                static_cast<std::int64_t>(item->num) - object.objectNum, INT32_MIN, INT32_MAX));
            touch(item);
        }
    }
    // The limits apply only after both passes. With 95 held, a maxNum of 99, 10 added and 8
    // subtracted, the count goes 95, 105, 97; clamping after the addition would give 91. An item
    // without a master gets a maximum of 0 and so ends at 0. Records that reach 0 stay in the
    // list.
    for (const auto& item : touched) {
        auto itemMast = ItemLogic::GetItemMasterInfo(item->itemID);
        int maxNum = itemMast ? itemMast->maxNum : 0;
        item->num = std::max(0, std::min(item->num, maxNum));
    }
    // Replaces whatever the caller's output list held before.
    updatedPlayerItemInfoList = std::move(touched);
}

void PlayerLogic::SellItem(PlayerInfo& playerInfo, int itemID, int num) {
    auto itemMast = ItemLogic::GetItemMasterInfo(itemID);
    auto held = GetPlayerItemInfo(playerInfo, itemID);
    // Leaves before anything is removed, since without a master no price can be worked out.
    if (!itemMast || !held) return;
    // Copied as a number because held points to the live record, whose count the removal may
    // change.
    const int before = held->num;
    playerInfo.RemoveItem(itemID, num);
    // Looked up again so that a record no longer listed after the removal counts as 0 left.
    auto left = GetPlayerItemInfo(playerInfo, itemID);
    const int after = left ? left->num : 0;
    // Payment follows the actual drop in the count, not num: 5 before and 2 after sells 3, which
    // at a price of 100 pays 300. A count that did not fall pays nothing.
    const std::int64_t sold = std::max(before - after, 0);
    const std::int64_t gold = sold * ItemLogic::CalcItemSellPrice(*itemMast, GlobalMgr::GetNow());
    // The cap is applied while the amount is still 64 bits wide, so the narrowing to int cannot
    // wrap a large product.
    playerInfo.AddGM(static_cast<int>(std::min<std::int64_t>(gold, ConstData::PlayerGMMax)));
}

void PlayerLogic::UpdatePlayerItemInfoWithQuestResult(PlayerInfo& playerInfo, bool isClear,
                                                      const std::vector<int>& addItemIDList,
                                                      const std::vector<int>& addItemNumList,
                                                      const std::vector<int>& removeItemIDList,
                                                      const std::vector<int>& removeItemNumList) {
    // Without a clear, neither the additions nor the removals happen.
    if (!isClear) return;
    // Ids and amounts pair up by index, and the shorter list sets the end: ids {7, 8} with amounts
    // {2} add only item 7. The removals below pair up the same way.
    for (std::size_t i = 0; i < addItemIDList.size() && i < addItemNumList.size(); ++i)
        playerInfo.AddItem(addItemIDList[i], addItemNumList[i]);
    for (std::size_t i = 0; i < removeItemIDList.size() && i < removeItemNumList.size(); ++i)
        playerInfo.RemoveItem(removeItemIDList[i], removeItemNumList[i]);
}

void PlayerLogic::UpdatePlayerQuestInfoWithQuestResult(PlayerInfo& playerInfo, int questID, bool isClear) {
    if (!isClear) return;
    // Relies on GetQuestInfo to supply a record. GetPlayerQuestInfo returns null for a quest
    // without one, so it could not take its place without a check.
    auto quest = playerInfo.GetQuestInfo(questID);
    quest->clearCount += 1;
    // Each clear overwrites the time, so it holds the latest clear. playCount is not touched here.
    quest->clearTime = GlobalMgr::GetNow();
}

RecordList<PlayerQuestRandomBattleInfo>& PlayerLogic::GetPlayerQuestRandomBattleInfoList(
    PlayerInfo& playerInfo) {
    // Returns the player's own list, not a copy: edits by the caller take effect at once, and the
    // reference is valid only as long as playerInfo.
    return playerInfo.questRandomBattleList;
}

void PlayerLogic::SetPlayerQuestRandomBattleInfoList(PlayerInfo& playerInfo,
                                                     const RecordList<PlayerQuestRandomBattleInfo>& list) {
    playerInfo.questRandomBattleList = list;
}

void PlayerLogic::ClearPlayerQuestRandomBattleInfoList(PlayerInfo& playerInfo) {
    // Empties the list in place, so a reference from the getter stays valid and then sees no
    // entries.
    playerInfo.questRandomBattleList = {};
}

RecordList<PlayerQuestRandomRewardInfo>& PlayerLogic::GetPlayerQuestRandomRewardInfoList(
    PlayerInfo& playerInfo) {
    // Also a reference to the live list, under the same lifetime rule as the random battles.
    return playerInfo.questRandomRewardList;
}

void PlayerLogic::SetPlayerQuestRandomRewardInfoList(PlayerInfo& playerInfo,
                                                     const RecordList<PlayerQuestRandomRewardInfo>& list) {
    playerInfo.questRandomRewardList = list;
}

void PlayerLogic::ClearPlayerQuestRandomRewardInfoList(PlayerInfo& playerInfo) {
    playerInfo.questRandomRewardList = {};
}

// --- Skills ---

void PlayerLogic::RearrangeMonsterActiveSkill(PlayerMonsterInfo& monsterInfo,
                                              const std::vector<int>& skillIndexList) {
    // The result has exactly slotNum entries in both lists, whatever their lengths were before.
    // With skills {11, 12, 13} and indexes {2, 0}, slot 0 gets 13, slot 1 gets 11 and the rest are
    // empty, so 12 is lost. An index given twice puts its skill in both slots.
    const std::size_t slotNum = ConstData::MonsterActiveSkillNum;
    std::vector<int> ids(slotNum, 0);
    std::vector<int> levels(slotNum, 1);
    for (std::size_t i = 0; i < slotNum && i < skillIndexList.size(); ++i) {
        int from = skillIndexList[i];
        if (from < 0) continue;
        auto source = static_cast<std::size_t>(from);
        // Both lists are checked because an id and its level are read at the same index and the
        // lists may differ in length.
        if (source >= monsterInfo.activeSkillIDList.size() ||
            source >= monsterInfo.activeSkillLevelList.size())
            continue;
        ids[i] = monsterInfo.activeSkillIDList[source];
        levels[i] = monsterInfo.activeSkillLevelList[source];
    }
    // Stored only after the loop, since every slot must read the old arrangement; writing in place
    // would make a swap such as {1, 0} read a slot already overwritten.
    monsterInfo.activeSkillIDList = std::move(ids);
    monsterInfo.activeSkillLevelList = std::move(levels);
}
