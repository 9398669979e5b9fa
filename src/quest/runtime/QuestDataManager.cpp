#include "quest/runtime/QuestDataManager.h"

#include "frame/ServiceRegistry.h"

#include <utility>

QuestDataManager* QuestDataManager::Instance() {
    return &ServiceRegistry::Get<QuestDataManager>();
}

void QuestDataManager::SetQuestAcievementRewardMasterInfoList(MasterList<QuestRewardMasterInfo> list) {
    questAchievementRewardMasterInfoList = std::move(list);
}

void QuestDataManager::SetQuestCharaMasterInfoList(MasterList<QuestCharaMasterInfo> list) {
    questCharaMasterInfoList = std::move(list);
}

void QuestDataManager::SetQuestEventBattleMasterInfoList(MasterList<QuestEventBattleMasterInfo> list) {
    questEventBattleMasterInfoList = std::move(list);
}

void QuestDataManager::SetQuestFriendRewardMasterInfoList(MasterList<QuestRewardMasterInfo> list) {
    questFriendRewardMasterInfoList = std::move(list);
}

void QuestDataManager::SetQuestMasterInfoList(MasterList<QuestMasterInfo> list) {
    questMasterInfoList = std::move(list);
    m_QuestIndex.Build(questMasterInfoList);
}

void QuestDataManager::SetQuestScriptMasterInfoList(MasterList<QuestScriptMasterInfo> list) {
    questScriptMasterInfoList = std::move(list);
}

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

void QuestDataManager::SetQuestTreasureRewardGroupMasterInfoList(
    MasterList<QuestTreasureRewardGroupMasterInfo> list) {
    questTreasureRewardGroupMasterInfoList = std::move(list);
}

void QuestDataManager::SetQuestTreasureRewardMasterInfoList(MasterList<QuestTreasureRewardMasterInfo> list) {
    questTreasureRewardMasterInfoList = std::move(list);
}

void QuestDataManager::SetQuestUnlockConditionMasterInfoList(
    MasterList<QuestUnlockConditionMasterInfo> list) {
    questUnlockConditionMasterInfoList = std::move(list);
    m_UnlockConditionIndex.Build(questUnlockConditionMasterInfoList);
}

void QuestDataManager::SetQuestPickupMasterInfoList(MasterList<QuestPickupRewardMasterInfo> list) {
    questPickupRewardMasterInfoList = std::move(list);
}

void QuestDataManager::SetQuestEventPictureMasterInfoList(MasterList<QuestEventPictureMasterInfo> list) {
    questEventPictureMasterInfoList = std::move(list);
}

MasterRef<QuestMasterInfo> QuestDataManager::GetQuestMasterInfo(int questID) const {
    return m_QuestIndex.First(questMasterInfoList, questID);
}

MasterRef<QuestMotifMasterInfo> QuestDataManager::GetQuestMotifMasterInfo(eQuestMotifID questMotifID) const {
    return m_MotifIndex.First(questMotifMasterInfoList, questMotifID);
}

std::vector<MasterRef<QuestUnlockConditionMasterInfo>>
QuestDataManager::GetQuestUnlockConditionMasterInfoList(int questID) const {
    return m_UnlockConditionIndex.All(questUnlockConditionMasterInfoList, questID);
}
