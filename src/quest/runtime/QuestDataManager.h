/*
 * Holds sixteen quest master tables and answers lookups on them by ID, by quest, by object name or
 * by rank. Data arrives through one setter for each table and leaves either as the whole list or
 * as MasterRef rows picked by key. The table of a lookup has to be set before the lookup can find
 * anything. A single-row lookup can come back empty, so callers test the MasterRef before reading
 * through it. Quests, motifs and unlock conditions also have a key index beside their list.
 */
#pragma once

#include <string>
#include <vector>

#include "data/MasterIndex.h"
#include "data/MasterList.h"
#include "quest/runtime/QuestMasterInfo.h"

// The quest masters, held for the whole run. Each setter keeps the very list it is given (none
// stays none) and each getter hands that list back. Both reward tables hold QuestRewardMasterInfo
// rows.
class QuestDataManager {
public:
    // Event code calls through this pointer without a null test, so the manager has to exist
    // before the first quest event runs.
    static QuestDataManager* Instance();

    // Pairs with GetQuestAchievementRewardMasterInfoList; the two names are spelt differently, so
    // a text search for one does not find the other.
    void SetQuestAcievementRewardMasterInfoList(MasterList<QuestRewardMasterInfo> list);
    void SetQuestCharaMasterInfoList(MasterList<QuestCharaMasterInfo> list);
    void SetQuestEventBattleMasterInfoList(MasterList<QuestEventBattleMasterInfo> list);
    // Takes the same row type as the achievement setter, so the compiler does not notice if the
    // two reward lists are swapped at the call.
    void SetQuestFriendRewardMasterInfoList(MasterList<QuestRewardMasterInfo> list);
    void SetQuestMasterInfoList(MasterList<QuestMasterInfo> list);
    void SetQuestScriptMasterInfoList(MasterList<QuestScriptMasterInfo> list);
    void SetQuestMotifMasterInfoList(MasterList<QuestMotifMasterInfo> list);
    void SetQuestRandomBattleMasterInfoList(MasterList<QuestRandomBattleMasterInfo> list);
    void SetQuestRandomRewardMasterInfoList(MasterList<QuestRandomRewardMasterInfo> list);
    void SetQuestSymbolBattleMasterInfoList(MasterList<QuestSymbolBattleMasterInfo> list);
    void SetQuestTreasureMasterInfoList(MasterList<QuestTreasureMasterInfo> list);
    void SetQuestTreasureRewardGroupMasterInfoList(MasterList<QuestTreasureRewardGroupMasterInfo> list);
    void SetQuestTreasureRewardMasterInfoList(MasterList<QuestTreasureRewardMasterInfo> list);
    void SetQuestUnlockConditionMasterInfoList(MasterList<QuestUnlockConditionMasterInfo> list);
    // Pairs with GetQuestPickupRewardMasterInfoList, as the row type shows; the setter's name
    // lacks the word Reward.
    void SetQuestPickupMasterInfoList(MasterList<QuestPickupRewardMasterInfo> list);
    void SetQuestEventPictureMasterInfoList(MasterList<QuestEventPictureMasterInfo> list);

    // The reference is to the member itself, so a caller that keeps it sees the new list after the
    // setter runs again. The same holds for the other whole-list getters below.
    const MasterList<QuestRewardMasterInfo>& GetQuestAchievementRewardMasterInfoList() const {
        return questAchievementRewardMasterInfoList;
    }
    const MasterList<QuestCharaMasterInfo>& GetQuestCharaMasterInfoList() const {
        return questCharaMasterInfoList;
    }
    const MasterList<QuestEventBattleMasterInfo>& GetQuestEventBattleMasterInfoList() const {
        return questEventBattleMasterInfoList;
    }
    const MasterList<QuestRewardMasterInfo>& GetQuestFriendRewardMasterInfoList() const {
        return questFriendRewardMasterInfoList;
    }
    const MasterList<QuestMasterInfo>& GetQuestMasterInfoList() const { return questMasterInfoList; }
    const MasterList<QuestScriptMasterInfo>& GetQuestScriptMasterInfoList() const {
        return questScriptMasterInfoList;
    }
    const MasterList<QuestMotifMasterInfo>& GetQuestMotifMasterInfoList() const {
        return questMotifMasterInfoList;
    }
    const MasterList<QuestRandomBattleMasterInfo>& GetQuestRandomBattleMasterInfoList() const {
        return questRandomBattleMasterInfoList;
    }
    const MasterList<QuestRandomRewardMasterInfo>& GetQuestRandomRewardMasterInfoList() const {
        return questRandomRewardMasterInfoList;
    }
    const MasterList<QuestSymbolBattleMasterInfo>& GetQuestSymbolBattleMasterInfoList() const {
        return questSymbolBattleMasterInfoList;
    }
    const MasterList<QuestTreasureMasterInfo>& GetQuestTreasureMasterInfoList() const {
        return questTreasureMasterInfoList;
    }
    const MasterList<QuestTreasureRewardGroupMasterInfo>& GetQuestTreasureRewardGroupMasterInfoList() const {
        return questTreasureRewardGroupMasterInfoList;
    }
    const MasterList<QuestTreasureRewardMasterInfo>& GetQuestTreasureRewardMasterInfoList() const {
        return questTreasureRewardMasterInfoList;
    }
    const MasterList<QuestUnlockConditionMasterInfo>& GetQuestUnlockConditionMasterInfoList() const {
        return questUnlockConditionMasterInfoList;
    }
    const MasterList<QuestPickupRewardMasterInfo>& GetQuestPickupRewardMasterInfoList() const {
        return questPickupRewardMasterInfoList;
    }
    const MasterList<QuestEventPictureMasterInfo>& GetQuestEventPictureMasterInfoList() const {
        return questEventPictureMasterInfoList;
    }

    // The first record of the key, or none.
    MasterRef<QuestMasterInfo> GetQuestMasterInfo(int questID) const;
    // The key is the enum and not an int, so a raw number from a script or a table has to be cast
    // before the call.
    MasterRef<QuestMotifMasterInfo> GetQuestMotifMasterInfo(eQuestMotifID questMotifID) const;
    // The unlock rows of the quest, in master order.
    std::vector<MasterRef<QuestUnlockConditionMasterInfo>> GetQuestUnlockConditionMasterInfoList(
        int questID) const;

    // Like the other single-row lookups, this can return none for an unknown ID; test the result
    // before using it.
    MasterRef<QuestScriptMasterInfo> GetQuestScriptMasterInfo(int questScriptID) const;
    MasterRef<QuestRewardMasterInfo> GetQuestAchievementRewardMasterInfo(int questRewardID) const;
    // Shares its name with the getter of the whole table. The argument decides: without one the
    // caller gets a reference to the stored list, with one it gets a vector of its own that it may
    // sort or filter.
    std::vector<MasterRef<QuestRewardMasterInfo>> GetQuestAchievementRewardMasterInfoList(int rewardID) const;
    // The rows of the group valid at the rank (rankMin <= rank <= rankMax).
    std::vector<MasterRef<QuestRewardMasterInfo>> GetQuestAchievementRewardMasterInfoList(int rewardID,
                                                                                          int rank) const;
    MasterRef<QuestRewardMasterInfo> GetQuestFriendRewardMasterInfo(int questRewardID) const;
    std::vector<MasterRef<QuestRewardMasterInfo>> GetQuestFriendRewardMasterInfoList(int rewardID) const;
    // The rank narrows the group as in the achievement overload above. Both ends of a row's range
    // count, so a row with rankMin 5 and rankMax 10 is valid at 5 and at 10 but not at 11.
    std::vector<MasterRef<QuestRewardMasterInfo>> GetQuestFriendRewardMasterInfoList(int rewardID,
                                                                                     int rank) const;
    MasterRef<QuestRandomRewardMasterInfo> GetQuestRandomRewardMasterInfo(int questRandomRewardID) const;
    std::vector<MasterRef<QuestRandomRewardMasterInfo>> GetQuestRandomRewardMasterInfoList(int questID) const;
    // The battle_random command passes the ID from its script parameter here, with 0 standing in
    // for an unreadable one, and gives up the battle when no row comes back.
    MasterRef<QuestRandomBattleMasterInfo> GetQuestRandomBattleMasterInfo(int questRandomBattleID) const;
    std::vector<MasterRef<QuestRandomBattleMasterInfo>> GetQuestRandomBattleMasterInfoList(int questID) const;
    // Takes the ID of the battle row itself, while the overload below takes a quest ID and a name.
    // Both start with an int, so check which ID is in hand.
    MasterRef<QuestSymbolBattleMasterInfo> GetQuestSymbolBattleMasterInfo(int questSymbolBattleID) const;
    // Both must match; the name exactly, letter case included.
    MasterRef<QuestSymbolBattleMasterInfo> GetQuestSymbolBattleMasterInfo(
        int questID, const std::string& symbolName) const;
    // Here the int is a quest ID, not the battle ID that the single-row lookup takes.
    std::vector<MasterRef<QuestSymbolBattleMasterInfo>> GetQuestSymbolBattleMasterInfoList(int questID) const;
    MasterRef<QuestEventBattleMasterInfo> GetQuestEventBattleMasterInfo(int questEventBattleID) const;
    std::vector<MasterRef<QuestEventBattleMasterInfo>> GetQuestEventBattleMasterInfoList(int questID) const;
    MasterRef<QuestTreasureMasterInfo> GetQuestTreasureMasterInfo(int questTreasureID) const;
    // The event code passes the name of the map object that runs the event, so renaming the object
    // on the map or in the master breaks the link between them.
    MasterRef<QuestTreasureMasterInfo> GetQuestTreasureMasterInfo(int questID,
                                                                  const std::string& symbolName) const;
    std::vector<MasterRef<QuestTreasureMasterInfo>> GetQuestTreasureMasterInfoList(int questID) const;
    MasterRef<QuestTreasureRewardGroupMasterInfo> GetQuestTreasureRewardGroupMasterInfo(
        int questTreasureRewardGroupID) const;
    std::vector<MasterRef<QuestTreasureRewardGroupMasterInfo>> GetQuestTreasureRewardGroupMasterInfoList(
        int questTreasureID) const;
    MasterRef<QuestTreasureRewardMasterInfo> GetQuestTreasureRewardMasterInfo(
        int questTreasureRewardID) const;
    std::vector<MasterRef<QuestTreasureRewardMasterInfo>> GetQuestTreasureRewardMasterInfoList(
        int rewardGroupID) const;
    MasterRef<QuestCharaMasterInfo> GetQuestCharaMasterInfo(int charaID) const;
    // Overload for a text key. A string literal picks this one, an integer the one above.
    MasterRef<QuestCharaMasterInfo> GetQuestCharaMasterInfo(const std::string& key) const;
    MasterRef<QuestPickupRewardMasterInfo> GetQuestPickupRewardMasterInfo(int pickupID) const;
    MasterRef<QuestEventPictureMasterInfo> GetQuestEventPictureMasterInfo(int picID) const;

private:
    // Private, so that only the class itself and its friend ServiceRegistry can create a manager;
    // other code has to go through Instance.
    QuestDataManager() = default;
    friend class ServiceRegistry;

    MasterList<QuestRewardMasterInfo> questAchievementRewardMasterInfoList;
    MasterList<QuestCharaMasterInfo> questCharaMasterInfoList;
    MasterList<QuestEventBattleMasterInfo> questEventBattleMasterInfoList;
    // Same type as questAchievementRewardMasterInfoList. Only the member name keeps the two tables
    // apart, so take care when copying a lookup from one to the other.
    MasterList<QuestRewardMasterInfo> questFriendRewardMasterInfoList;
    MasterList<QuestMasterInfo> questMasterInfoList;
    MasterList<QuestScriptMasterInfo> questScriptMasterInfoList;
    MasterList<QuestMotifMasterInfo> questMotifMasterInfoList;
    MasterList<QuestRandomBattleMasterInfo> questRandomBattleMasterInfoList;
    MasterList<QuestRandomRewardMasterInfo> questRandomRewardMasterInfoList;
    MasterList<QuestSymbolBattleMasterInfo> questSymbolBattleMasterInfoList;
    MasterList<QuestTreasureMasterInfo> questTreasureMasterInfoList;
    MasterList<QuestTreasureRewardGroupMasterInfo> questTreasureRewardGroupMasterInfoList;
    MasterList<QuestTreasureRewardMasterInfo> questTreasureRewardMasterInfoList;
    MasterList<QuestUnlockConditionMasterInfo> questUnlockConditionMasterInfoList;
    MasterList<QuestPickupRewardMasterInfo> questPickupRewardMasterInfoList;
    MasterList<QuestEventPictureMasterInfo> questEventPictureMasterInfoList;

    // The function tells the index which field of a row is its key. It captures nothing, so it
    // holds no pointer back to the manager. The indexes are declared after the lists and are
    // therefore destroyed before them.
    MasterIndex<QuestMasterInfo, int> m_QuestIndex{[](const QuestMasterInfo& r) { return r.questID; }};
    MasterIndex<QuestMotifMasterInfo, eQuestMotifID> m_MotifIndex{
        [](const QuestMotifMasterInfo& r) { return r.questMotifID; }};
    // Keyed by the quest the row belongs to, not by an ID of the row. Several rows may share one
    // questID, and the lookup has to return them all in master order, so this key must not be
    // treated as unique.
    MasterIndex<QuestUnlockConditionMasterInfo, int> m_UnlockConditionIndex{
        [](const QuestUnlockConditionMasterInfo& r) { return r.questID; }};
};
