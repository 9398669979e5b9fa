/*
 * Loads the battle effect, enemy and enemy party masters from a reply text into BattleDataManager,
 * mapping the full record before any setter is called.
 */
#include "net/master/GetMastBattleInfoResponse.h"

#include "battle/engine/BattleDataManager.h"
#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"

// The string given to Checked is the key named in the log when a member is absent, so it has to be
// kept equal to the member's name by hand.
void ApplyMastBattleInfo(const GetMastBattleInfoResponse& r) {
    using master_apply::Checked;
    BattleDataManager* manager = BattleDataManager::Instance();
    manager->SetBattleEffectMasterInfoList(
        Checked("battleEffectMasterInfoList", r.battleEffectMasterInfoList));
    manager->SetEnemyMasterInfoList(Checked("enemyMasterInfoList", r.enemyMasterInfoList));
    manager->SetEnemyPartyMasterInfoList(Checked("enemyPartyMasterInfoList", r.enemyPartyMasterInfoList));
    manager->SetEnemyPartyRewardGroupMasterInfoList(
        Checked("enemyPartyRewardGroupMasterInfoList", r.enemyPartyRewardGroupMasterInfoList));
    manager->SetEnemyPartyRewardMasterInfoList(
        Checked("enemyPartyRewardMasterInfoList", r.enemyPartyRewardMasterInfoList));
}

bool SetMastBattleInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastBattleInfoResponse>(json);
    if (!response) {
        Debug::LogWarning("GetMastBattleInfo: " + response.Error());
        return false;
    }
    ApplyMastBattleInfo(*response);
    return true;
}
