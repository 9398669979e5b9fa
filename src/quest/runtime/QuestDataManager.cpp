/*
 * Keeps the quest master tables in memory and answers lookups on them. Setters take over a
 * complete list and replace the previous one; getters then pick rows by id, by quest or by another
 * key. Quests, motifs and unlock conditions go through an index that is rebuilt with its list,
 * while the other tables are searched with a predicate on each call. A table has to be set before
 * its getters can find anything in it.
 */
#include "quest/runtime/QuestDataManager.h"

#include "frame/ServiceRegistry.h"

#include <utility>

// The registry owns the manager and hands out a reference, so the pointer is not null and callers
// must not delete it.
QuestDataManager* QuestDataManager::Instance() {
    return &ServiceRegistry::Get<QuestDataManager>();
}

// Moves the list in, so the rows of an earlier call are replaced and not merged. This table has no
// index, which is why nothing needs rebuilding here.
void QuestDataManager::SetQuestAcievementRewardMasterInfoList(MasterList<QuestRewardMasterInfo> list) {
    questAchievementRewardMasterInfoList = std::move(list);
}

void QuestDataManager::SetQuestCharaMasterInfoList(MasterList<QuestCharaMasterInfo> list) {
    questCharaMasterInfoList = std::move(list);
}

void QuestDataManager::SetQuestEventBattleMasterInfoList(MasterList<QuestEventBattleMasterInfo> list) {
    questEventBattleMasterInfoList = std::move(list);
}

// Uses the same record type as the achievement rewards but a separate list, so the two kinds must
// not be passed to each other's setter; the compiler would not notice.
void QuestDataManager::SetQuestFriendRewardMasterInfoList(MasterList<QuestRewardMasterInfo> list) {
    questFriendRewardMasterInfoList = std::move(list);
}

// The index has to be built from the member after the move, since the parameter no longer holds
// the rows. Replacing the list without rebuilding would leave lookups working with an index made
// for the old rows.
void QuestDataManager::SetQuestMasterInfoList(MasterList<QuestMasterInfo> list) {
    questMasterInfoList = std::move(list);
    m_QuestIndex.Build(questMasterInfoList);
}

void QuestDataManager::SetQuestScriptMasterInfoList(MasterList<QuestScriptMasterInfo> list) {
    questScriptMasterInfoList = std::move(list);
}

// Rebuilds its index for the same reason as the quest list; here the lookup key is the motif enum.
void QuestDataManager::SetQuestMotifMasterInfoList(MasterList<QuestMotifMasterInfo> list) {
    questMotifMasterInfoList = std::move(list);
    m_MotifIndex.Build(questMotifMasterInfoList);
}

void QuestDataManager::SetQuestRandomBattleMasterInfoList(MasterList<QuestRandomBattleMasterInfo> list) {
    questRandomBattleMasterInfoList = std::move(list);
}

void QuestDataManager::SetQuestRandomRewardMasterInfoList(MasterList<QuestRandomRewardMasterInfo> list) {
    questRandomRewardMasterInfoList = std::move(list);
}

void QuestDataManager::SetQuestSymbolBattleMasterInfoList(MasterList<QuestSymbolBattleMasterInfo> list) {
    questSymbolBattleMasterInfoList = std::move(list);
}

void QuestDataManager::SetQuestTreasureMasterInfoList(MasterList<QuestTreasureMasterInfo> list) {
    questTreasureMasterInfoList = std::move(list);
}

// The middle link of the treasure tables: a group row names its treasure through questTreasureID,
// and reward rows are in turn selected by rewardGroupID.
void QuestDataManager::SetQuestTreasureRewardGroupMasterInfoList(
    MasterList<QuestTreasureRewardGroupMasterInfo> list) {
    questTreasureRewardGroupMasterInfoList = std::move(list);
}

void QuestDataManager::SetQuestTreasureRewardMasterInfoList(MasterList<QuestTreasureRewardMasterInfo> list) {
    questTreasureRewardMasterInfoList = std::move(list);
}

// List and index are replaced together, because the getter passes both to one lookup.
void QuestDataManager::SetQuestUnlockConditionMasterInfoList(
    MasterList<QuestUnlockConditionMasterInfo> list) {
    questUnlockConditionMasterInfoList = std::move(list);
    m_UnlockConditionIndex.Build(questUnlockConditionMasterInfoList);
}

// Fills the table that GetQuestPickupRewardMasterInfo searches, although the setter's name leaves
// out the word Reward.
void QuestDataManager::SetQuestPickupMasterInfoList(MasterList<QuestPickupRewardMasterInfo> list) {
    questPickupRewardMasterInfoList = std::move(list);
}

void QuestDataManager::SetQuestEventPictureMasterInfoList(MasterList<QuestEventPictureMasterInfo> list) {
    questEventPictureMasterInfoList = std::move(list);
}

// Looks up through the index instead of scanning, and hands it the list again, so both must come
// from the same setter call.
MasterRef<QuestMasterInfo> QuestDataManager::GetQuestMasterInfo(int questID) const {
    return m_QuestIndex.First(questMasterInfoList, questID);
}

MasterRef<QuestMotifMasterInfo> QuestDataManager::GetQuestMotifMasterInfo(eQuestMotifID questMotifID) const {
    return m_MotifIndex.First(questMotifMasterInfoList, questMotifID);
}

std::vector<MasterRef<QuestUnlockConditionMasterInfo>>
QuestDataManager::GetQuestUnlockConditionMasterInfoList(int questID) const {
    // Asks for all matches and not just the first, because one quest can have several unlock
    // conditions.
    return m_UnlockConditionIndex.All(questUnlockConditionMasterInfoList, questID);
}

MasterRef<QuestScriptMasterInfo> QuestDataManager::GetQuestScriptMasterInfo(int questScriptID) const {
    return master::FindFirst(questScriptMasterInfoList, [&](const QuestScriptMasterInfo& r) {
        return r.questScriptID == questScriptID;
    });
}

namespace {

// Shared by the achievement and friend rewards, which differ only in the list passed in. It
// matches questRewardID, the id of a single row.
MasterRef<QuestRewardMasterInfo> RewardRow(const MasterList<QuestRewardMasterInfo>& list, int questRewardID) {
    return master::FindFirst(
        list, [&](const QuestRewardMasterInfo& r) { return r.questRewardID == questRewardID; });
}

// Matches rewardID, which several rows may share, and not questRewardID. Mixing up the two ints
// compiles but selects different rows.
std::vector<MasterRef<QuestRewardMasterInfo>> RewardGroup(const MasterList<QuestRewardMasterInfo>& list,
                                                          int rewardID) {
    return master::FindAll(list, [&](const QuestRewardMasterInfo& r) { return r.rewardID == rewardID; });
}

// Narrows a reward group to the rows whose rank range contains the rank, with both ends included:
// a row for ranks 3 to 5 matches 3 and 5 but not 6. Overlapping ranges yield several rows, and a
// rank in a gap yields none.
std::vector<MasterRef<QuestRewardMasterInfo>> RewardGroupAtRank(const MasterList<QuestRewardMasterInfo>& list,
                                                                int rewardID, int rank) {
    return master::FindAll(list, [&](const QuestRewardMasterInfo& r) {
        return r.rewardID == rewardID && r.rankMin <= rank && rank <= r.rankMax;
    });
}

}  // namespace

MasterRef<QuestRewardMasterInfo> QuestDataManager::GetQuestAchievementRewardMasterInfo(
    int questRewardID) const {
    return RewardRow(questAchievementRewardMasterInfoList, questRewardID);
}

// Takes a rewardID and ignores rank, so it returns the group's rows for every rank range. Use the
// overload with a rank to get what applies to one player.
std::vector<MasterRef<QuestRewardMasterInfo>> QuestDataManager::GetQuestAchievementRewardMasterInfoList(
    int rewardID) const {
    return RewardGroup(questAchievementRewardMasterInfoList, rewardID);
}

// Adds the rank filter to the group lookup; the two int arguments are easily swapped, and rewardID
// comes first.
std::vector<MasterRef<QuestRewardMasterInfo>> QuestDataManager::GetQuestAchievementRewardMasterInfoList(
    int rewardID, int rank) const {
    return RewardGroupAtRank(questAchievementRewardMasterInfoList, rewardID, rank);
}

// Searches the friend list alone; an id from the achievement table means nothing here.
MasterRef<QuestRewardMasterInfo> QuestDataManager::GetQuestFriendRewardMasterInfo(int questRewardID) const {
    return RewardRow(questFriendRewardMasterInfoList, questRewardID);
}

std::vector<MasterRef<QuestRewardMasterInfo>> QuestDataManager::GetQuestFriendRewardMasterInfoList(
    int rewardID) const {
    return RewardGroup(questFriendRewardMasterInfoList, rewardID);
}

// Same inclusive rank rule as for the achievement rewards, applied to the friend list.
std::vector<MasterRef<QuestRewardMasterInfo>> QuestDataManager::GetQuestFriendRewardMasterInfoList(
    int rewardID, int rank) const {
    return RewardGroupAtRank(questFriendRewardMasterInfoList, rewardID, rank);
}

// Takes the id that PlayerQuestRandomRewardInfo stores as questRandomRewardID, leading from a
// drawn reward back to its master row.
MasterRef<QuestRandomRewardMasterInfo> QuestDataManager::GetQuestRandomRewardMasterInfo(
    int questRandomRewardID) const {
    return master::FindFirst(questRandomRewardMasterInfoList, [&](const QuestRandomRewardMasterInfo& r) {
        return r.questRandomRewardID == questRandomRewardID;
    });
}

// Returns the quest's rows as they are; no draw takes place here.
std::vector<MasterRef<QuestRandomRewardMasterInfo>> QuestDataManager::GetQuestRandomRewardMasterInfoList(
    int questID) const {
    return master::FindAll(questRandomRewardMasterInfoList,
                           [&](const QuestRandomRewardMasterInfo& r) { return r.questID == questID; });
}

// Finds one row by its own id, whereas the list getter below goes by quest.
MasterRef<QuestRandomBattleMasterInfo> QuestDataManager::GetQuestRandomBattleMasterInfo(
    int questRandomBattleID) const {
    return master::FindFirst(questRandomBattleMasterInfoList, [&](const QuestRandomBattleMasterInfo& r) {
        return r.questRandomBattleID == questRandomBattleID;
    });
}

// Selects by questID without drawing among the rows, so choosing a battle is left to the caller.
std::vector<MasterRef<QuestRandomBattleMasterInfo>> QuestDataManager::GetQuestRandomBattleMasterInfoList(
    int questID) const {
    return master::FindAll(questRandomBattleMasterInfoList,
                           [&](const QuestRandomBattleMasterInfo& r) { return r.questID == questID; });
}

// For callers that already hold the battle's id; the overload below starts from a symbol in the
// quest instead.
MasterRef<QuestSymbolBattleMasterInfo> QuestDataManager::GetQuestSymbolBattleMasterInfo(
    int questSymbolBattleID) const {
    return master::FindFirst(questSymbolBattleMasterInfoList, [&](const QuestSymbolBattleMasterInfo& r) {
        return r.questSymbolBattleID == questSymbolBattleID;
    });
}

// Both parts of the key are needed: the same symbol name may be used in more than one quest. The
// name must match exactly.
MasterRef<QuestSymbolBattleMasterInfo> QuestDataManager::GetQuestSymbolBattleMasterInfo(
    int questID, const std::string& symbolName) const {
    return master::FindFirst(questSymbolBattleMasterInfoList, [&](const QuestSymbolBattleMasterInfo& r) {
        return r.questID == questID && r.symbolName == symbolName;
    });
}

std::vector<MasterRef<QuestSymbolBattleMasterInfo>> QuestDataManager::GetQuestSymbolBattleMasterInfoList(
    int questID) const {
    return master::FindAll(questSymbolBattleMasterInfoList,
                           [&](const QuestSymbolBattleMasterInfo& r) { return r.questID == questID; });
}

MasterRef<QuestEventBattleMasterInfo> QuestDataManager::GetQuestEventBattleMasterInfo(
    int questEventBattleID) const {
    return master::FindFirst(questEventBattleMasterInfoList, [&](const QuestEventBattleMasterInfo& r) {
        return r.questEventBattleID == questEventBattleID;
    });
}

// A quest without event battles gives an empty vector, which callers can loop over without a
// check.
std::vector<MasterRef<QuestEventBattleMasterInfo>> QuestDataManager::GetQuestEventBattleMasterInfoList(
    int questID) const {
    return master::FindAll(questEventBattleMasterInfoList,
                           [&](const QuestEventBattleMasterInfo& r) { return r.questID == questID; });
}

MasterRef<QuestTreasureMasterInfo> QuestDataManager::GetQuestTreasureMasterInfo(int questTreasureID) const {
    return master::FindFirst(questTreasureMasterInfoList, [&](const QuestTreasureMasterInfo& r) {
        return r.questTreasureID == questTreasureID;
    });
}

// Finds a treasure by its symbol within one quest, with the same two-part key as the symbol
// battles. The row's questTreasureID then leads on to its reward groups.
MasterRef<QuestTreasureMasterInfo> QuestDataManager::GetQuestTreasureMasterInfo(
    int questID, const std::string& symbolName) const {
    return master::FindFirst(questTreasureMasterInfoList, [&](const QuestTreasureMasterInfo& r) {
        return r.questID == questID && r.symbolName == symbolName;
    });
}

std::vector<MasterRef<QuestTreasureMasterInfo>> QuestDataManager::GetQuestTreasureMasterInfoList(
    int questID) const {
    return master::FindAll(questTreasureMasterInfoList,
                           [&](const QuestTreasureMasterInfo& r) { return r.questID == questID; });
}

// Searches by the group's own id, not by the treasure it belongs to.
MasterRef<QuestTreasureRewardGroupMasterInfo> QuestDataManager::GetQuestTreasureRewardGroupMasterInfo(
    int questTreasureRewardGroupID) const {
    return master::FindFirst(questTreasureRewardGroupMasterInfoList,
                             [&](const QuestTreasureRewardGroupMasterInfo& r) {
                                 return r.questTreasureRewardGroupID == questTreasureRewardGroupID;
                             });
}

// Goes from a treasure to its reward groups, so the argument is a questTreasureID and not a group
// id.
std::vector<MasterRef<QuestTreasureRewardGroupMasterInfo>>
QuestDataManager::GetQuestTreasureRewardGroupMasterInfoList(int questTreasureID) const {
    return master::FindAll(
        questTreasureRewardGroupMasterInfoList,
        [&](const QuestTreasureRewardGroupMasterInfo& r) { return r.questTreasureID == questTreasureID; });
}

MasterRef<QuestTreasureRewardMasterInfo> QuestDataManager::GetQuestTreasureRewardMasterInfo(
    int questTreasureRewardID) const {
    return master::FindFirst(questTreasureRewardMasterInfoList, [&](const QuestTreasureRewardMasterInfo& r) {
        return r.questTreasureRewardID == questTreasureRewardID;
    });
}

// Last step of the treasure lookup: collects the rows that carry the given rewardGroupID. The
// single-row getter above compares questTreasureRewardID instead, so the two take different ids.
std::vector<MasterRef<QuestTreasureRewardMasterInfo>> QuestDataManager::GetQuestTreasureRewardMasterInfoList(
    int rewardGroupID) const {
    return master::FindAll(questTreasureRewardMasterInfoList, [&](const QuestTreasureRewardMasterInfo& r) {
        return r.rewardGroupID == rewardGroupID;
    });
}

// The same table can be searched by number here or by text key in the overload below.
MasterRef<QuestCharaMasterInfo> QuestDataManager::GetQuestCharaMasterInfo(int charaID) const {
    return master::FindFirst(questCharaMasterInfoList,
                             [&](const QuestCharaMasterInfo& r) { return r.charaID == charaID; });
}

// Compares the whole key, so a partial key finds nothing.
MasterRef<QuestCharaMasterInfo> QuestDataManager::GetQuestCharaMasterInfo(const std::string& key) const {
    return master::FindFirst(questCharaMasterInfoList,
                             [&](const QuestCharaMasterInfo& r) { return r.key == key; });
}

MasterRef<QuestPickupRewardMasterInfo> QuestDataManager::GetQuestPickupRewardMasterInfo(int pickupID) const {
    return master::FindFirst(questPickupRewardMasterInfoList,
                             [&](const QuestPickupRewardMasterInfo& r) { return r.pickupID == pickupID; });
}

// The row's own id field is called ID in this table, and picID is compared with that.
MasterRef<QuestEventPictureMasterInfo> QuestDataManager::GetQuestEventPictureMasterInfo(int picID) const {
    return master::FindFirst(questEventPictureMasterInfoList,
                             [&](const QuestEventPictureMasterInfo& r) { return r.ID == picID; });
}
