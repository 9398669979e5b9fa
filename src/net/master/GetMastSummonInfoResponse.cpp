/*
 * Fills SummonDataManager from the summon master reply. The text is mapped as a whole before the
 * first setter runs, so a reply that does not map cannot leave some of the five lists new and
 * others old.
 */
#include "net/master/GetMastSummonInfoResponse.h"

#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"
#include "summon/SummonDataManager.h"

void ApplyMastSummonInfo(const GetMastSummonInfoResponse& r) {
    using master_apply::Checked;
    SummonDataManager* manager = SummonDataManager::Instance();
    // The quoted key serves only the warning text, so a renamed member needs its string changed by
    // hand.
    manager->SetSummonMasterInfoList(Checked("summonMasterInfoList", r.summonMasterInfoList));
    manager->SetSummonPrizeMasterInfoList(Checked("summonPrizeMasterInfoList", r.summonPrizeMasterInfoList));
    manager->SetSummonMonsterMasterInfoList(
        Checked("summonMonsterMasterInfoList", r.summonMonsterMasterInfoList));
    manager->SetSummonShopMasterInfoList(Checked("summonShopMasterInfoList", r.summonShopMasterInfoList));
    manager->SetSummonShopUnlockConditionMasterInfoList(
        Checked("summonShopUnlockConditionMasterInfoList", r.summonShopUnlockConditionMasterInfoList));
}

bool SetMastSummonInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastSummonInfoResponse>(json);
    if (!response) {
        Debug::LogWarning("GetMastSummonInfo: " + response.Error());
        return false;
    }
    ApplyMastSummonInfo(*response);
    return true;
}
