/*
 * Brings the quest masters from reply text into QuestDataManager. Text that does not map ends the
 * run with a warning; otherwise the record's sixteen lists go through check and setter one after
 * another, in the order the record declares them.
 */
#include "net/master/GetMastQuestInfoResponse.h"

#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"
#include "quest/runtime/QuestDataManager.h"

void ApplyMastQuestInfo(const GetMastQuestInfoResponse& r) {
    using master_apply::Checked;
    QuestDataManager* manager = QuestDataManager::Instance();
    // Setter and member differ in spelling here ("Acievement" and "Achievement"), so a text search
    // for one does not find the other.
    manager->SetQuestAcievementRewardMasterInfoList(
        Checked("questAchievementRewardMasterInfoList", r.questAchievementRewardMasterInfoList));
    manager->SetQuestCharaMasterInfoList(Checked("questCharaMasterInfoList", r.questCharaMasterInfoList));
    manager->SetQuestEventBattleMasterInfoList(
        Checked("questEventBattleMasterInfoList", r.questEventBattleMasterInfoList));
    // This list has the same element type as the achievement reward list, QuestRewardMasterInfo,
    // so the type does not show which one is being passed; the names must be kept paired.
    manager->SetQuestFriendRewardMasterInfoList(
        Checked("questFriendRewardMasterInfoList", r.questFriendRewardMasterInfoList));
    manager->SetQuestMasterInfoList(Checked("questMasterInfoList", r.questMasterInfoList));
    manager->SetQuestScriptMasterInfoList(Checked("questScriptMasterInfoList", r.questScriptMasterInfoList));
    manager->SetQuestMotifMasterInfoList(Checked("questMotifMasterInfoList", r.questMotifMasterInfoList));
    manager->SetQuestRandomBattleMasterInfoList(
        Checked("questRandomBattleMasterInfoList", r.questRandomBattleMasterInfoList));
    manager->SetQuestRandomRewardMasterInfoList(
        Checked("questRandomRewardMasterInfoList", r.questRandomRewardMasterInfoList));
    manager->SetQuestSymbolBattleMasterInfoList(
        Checked("questSymbolBattleMasterInfoList", r.questSymbolBattleMasterInfoList));
    manager->SetQuestTreasureMasterInfoList(
        Checked("questTreasureMasterInfoList", r.questTreasureMasterInfoList));
    manager->SetQuestTreasureRewardGroupMasterInfoList(
        Checked("questTreasureRewardGroupMasterInfoList", r.questTreasureRewardGroupMasterInfoList));
    manager->SetQuestTreasureRewardMasterInfoList(
        Checked("questTreasureRewardMasterInfoList", r.questTreasureRewardMasterInfoList));
    manager->SetQuestUnlockConditionMasterInfoList(
        Checked("questUnlockConditionMasterInfoList", r.questUnlockConditionMasterInfoList));
    // The setter name lacks the "Reward" that key and member carry; the key follows the member, so
    // the warning names the field of the reply record.
    manager->SetQuestPickupMasterInfoList(
        Checked("questPickupRewardMasterInfoList", r.questPickupRewardMasterInfoList));
    manager->SetQuestEventPictureMasterInfoList(
        Checked("questEventPictureMasterInfoList", r.questEventPictureMasterInfoList));
}

bool SetMastQuestInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastQuestInfoResponse>(json);
    if (!response) {
        Debug::LogWarning("GetMastQuestInfo: " + response.Error());
        return false;
    }
    ApplyMastQuestInfo(*response);
    return true;
}
