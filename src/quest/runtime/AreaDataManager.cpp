/*
 * Stores the area master lists and answers lookups on them. Each setter replaces a whole list, and
 * the lookups read whatever list is held at that moment. Areas by world go through an index built
 * along with the area list, while the other lookups scan their list from the start, so the first
 * match or the list order decides the answer. The quests of an area also need QuestDataManager,
 * which turns the linked IDs into quest records.
 */
#include "quest/runtime/AreaDataManager.h"

#include "frame/ServiceRegistry.h"
#include "quest/runtime/QuestDataManager.h"

#include <utility>

AreaDataManager* AreaDataManager::Instance() {
    // The registry hands out a reference, so the pointer is never null.
    return &ServiceRegistry::Get<AreaDataManager>();
}

void AreaDataManager::SetAreaMasterInfoList(MasterList<AreaMasterInfo> list) {
    areaMasterInfoList = std::move(list);
    // The index is built from the stored list and has to follow each replacement; otherwise the
    // lookup by world would pair the new list with the old index.
    m_AreaWorldIndex.Build(areaMasterInfoList);
}

void AreaDataManager::SetAreaQuestMasterInfoList(MasterList<AreaQuestMasterInfo> list) {
    areaQuestMasterInfoList = std::move(list);
}

void AreaDataManager::SetAreaUnlockConditionMasterInfoList(MasterList<AreaUnlockConditionMasterInfo> list) {
    areaUnlockConditionMasterInfoList = std::move(list);
}

void AreaDataManager::SetAreaWorldMasterInfoList(MasterList<AreaWorldMasterInfo> list) {
    areaWorldMasterInfoList = std::move(list);
}

void AreaDataManager::SetWorldUnlockConditionMasterInfoList(MasterList<WorldUnlockConditionMasterInfo> list) {
    worldUnlockConditionMasterInfoList = std::move(list);
}

std::vector<MasterRef<AreaMasterInfo>> AreaDataManager::GetAreaMasterInfoList(int worldID) const {
    // The index is given the list again at lookup, so it must be the same list that Build
    // received.
    return m_AreaWorldIndex.All(areaMasterInfoList, worldID);
}

std::vector<MasterRef<AreaUnlockConditionMasterInfo>> AreaDataManager::GetAreaUnlockConditionMasterInfoList(
    int worldID, int areaID, eQuestDifficulty difficulty) const {
    // All three keys must match, so conditions for another difficulty of the same area are left
    // out. An empty answer means that none is recorded.
    return master::FindAll(areaUnlockConditionMasterInfoList, [&](const AreaUnlockConditionMasterInfo& r) {
        return r.worldID == worldID && r.areaID == areaID && r.difficulty == difficulty;
    });
}

std::vector<MasterRef<WorldUnlockConditionMasterInfo>> AreaDataManager::GetWorldUnlockConditionMasterInfoList(
    int worldID, eQuestDifficulty difficulty) const {
    return master::FindAll(worldUnlockConditionMasterInfoList, [&](const WorldUnlockConditionMasterInfo& r) {
        return r.worldID == worldID && r.difficulty == difficulty;
    });
}

MasterRef<AreaMasterInfo> AreaDataManager::GetAreaMasterInfo(int worldID, int areaID) const {
    return master::FindFirst(areaMasterInfoList, [&](const AreaMasterInfo& r) {
        return r.worldID == worldID && r.areaID == areaID;
    });
}

std::vector<MasterRef<QuestMasterInfo>> AreaDataManager::GetQuestMasterInfoListOfArea(
    int worldID, int areaID, eQuestDifficulty difficulty) const {
    std::vector<MasterRef<QuestMasterInfo>> out;
    // Before any links are set the answer is an empty list.
    if (!areaQuestMasterInfoList) return out;
    const QuestDataManager* quests = QuestDataManager::Instance();
    for (const auto& link : *areaQuestMasterInfoList) {
        if (!link || link->worldID != worldID || link->areaID != areaID || link->difficulty != difficulty)
            continue;
        // The answer depends on the quest records held at the time of the call. Repeated links are
        // kept: links to quests 12, 15 and 12 give three entries if both quests have records.
        if (auto quest = quests->GetQuestMasterInfo(link->questID)) out.push_back(std::move(quest));
    }
    return out;
}

MasterRef<AreaQuestMasterInfo> AreaDataManager::GetAreaOfQuestInfo(int worldID, int questID) const {
    // Neither area nor difficulty is compared, so for a quest linked several times in the world
    // the earliest link wins.
    return master::FindFirst(areaQuestMasterInfoList, [&](const AreaQuestMasterInfo& r) {
        return r.worldID == worldID && r.questID == questID;
    });
}

MasterRef<AreaQuestMasterInfo> AreaDataManager::GetAreaQuestMasterInfo(int questID) const {
    // Use the overload-like lookup with a world ID when the world matters: this one may return a
    // link from a different world if the quest is linked in several.
    return master::FindFirst(areaQuestMasterInfoList,
                             [&](const AreaQuestMasterInfo& r) { return r.questID == questID; });
}

MasterRef<AreaWorldMasterInfo> AreaDataManager::GetAreaWorldMasterInfo(int worldID) const {
    return master::FindFirst(areaWorldMasterInfoList,
                             [&](const AreaWorldMasterInfo& r) { return r.worldID == worldID; });
}
