/*
 * Parses the item master reply and distributes its ten lists to ItemDataManager through one setter
 * each. Parsing and applying are separate functions, and the parse result gates the apply, so a
 * reply that fails to map reaches none of the setters.
 */
#include "net/master/GetMastItemInfoResponse.h"

#include "data/ItemDataManager.h"
#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"

void ApplyMastItemInfo(const GetMastItemInfoResponse& r) {
    using master_apply::Checked;
    ItemDataManager* items = ItemDataManager::Instance();
    // The key is a hand-written copy of the member name; it has to follow a rename, or the "is
    // null." warning would name the wrong list.
    items->SetFeedEffectMasterInfoList(Checked("feedEffectMasterInfoList", r.feedEffectMasterInfoList));
    items->SetFeedMasterInfoList(Checked("feedMasterInfoList", r.feedMasterInfoList));
    items->SetFeedStatusMasterInfoList(Checked("feedStatusMasterInfoList", r.feedStatusMasterInfoList));
    items->SetItemMasterInfoList(Checked("itemMasterInfoList", r.itemMasterInfoList));
    items->SetManureMasterInfoList(Checked("manureMasterInfoList", r.manureMasterInfoList));
    items->SetManureRankMasterInfoList(Checked("manureRankMasterInfoList", r.manureRankMasterInfoList));
    items->SetOthersItemEffectMasterInfoList(
        Checked("othersItemEffectMasterInfoList", r.othersItemEffectMasterInfoList));
    items->SetOthersItemMasterInfoList(Checked("othersItemMasterInfoList", r.othersItemMasterInfoList));
    items->SetSpecialItemMasterInfoList(Checked("specialItemMasterInfoList", r.specialItemMasterInfoList));
    items->SetBonusTicketMasterInfoList(Checked("bonusTicketMasterInfoList", r.bonusTicketMasterInfoList));
}

bool SetMastItemInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastItemInfoResponse>(json);
    if (!response) {
        Debug::LogWarning("GetMastItemInfo: " + response.Error());
        return false;
    }
    ApplyMastItemInfo(*response);
    // True means the text mapped, not that all ten lists were present.
    return true;
}
