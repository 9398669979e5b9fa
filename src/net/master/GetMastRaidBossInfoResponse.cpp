/*
 * Passes the raid boss masters of a reply to RaidBossDataManager. The text is mapped into a
 * record, six lists are read from it and set in turn, and the caller learns from the bool whether
 * the text mapped.
 */
#include "net/master/GetMastRaidBossInfoResponse.h"

#include "events/RaidBossDataManager.h"
#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"

void ApplyMastRaidBossInfo(const GetMastRaidBossInfoResponse& r) {
    using master_apply::Checked;
    RaidBossDataManager* manager = RaidBossDataManager::Instance();
    manager->SetRaidBossMasterInfoList(Checked("raidBossMasterInfoList", r.raidBossMasterInfoList));
    // An absent list does not end the sequence: if only this one is missing, the five other
    // setters still get their lists.
    manager->SetRaidBossEncounterRewardMasterInfoList(
        Checked("raidBossEncounterRewardMasterInfoList", r.raidBossEncounterRewardMasterInfoList));
    manager->SetRaidBossWinRewardMasterInfoList(
        Checked("raidBossWinRewardMasterInfoList", r.raidBossWinRewardMasterInfoList));
    manager->SetRaidBossBattleBonusMasterInfoList(
        Checked("raidBossBattleBonusMasterInfoList", r.raidBossBattleBonusMasterInfoList));
    manager->SetRaidBossMonsterMasterInfoList(
        Checked("raidBossMonsterMasterInfoList", r.raidBossMonsterMasterInfoList));
    manager->SetRaidBossMonsterGrowthMasterInfoList(
        Checked("raidBossMonsterGrowthMasterInfoList", r.raidBossMonsterGrowthMasterInfoList));
}

bool SetMastRaidBossInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastRaidBossInfoResponse>(json);
    // Nothing has been handed over at this point, so a failure leaves no list set by this call.
    if (!response) {
        Debug::LogWarning("GetMastRaidBossInfo: " + response.Error());
        return false;
    }
    ApplyMastRaidBossInfo(*response);
    return true;
}
