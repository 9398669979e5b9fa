/*
 * Looks up paid services by type in the list held by PayServiceDataManager; the price getters go
 * through PriceOf, which shares that lookup.
 */
#include "data/PayServiceLogic.h"

#include "data/PayServiceDataManager.h"

namespace {

int PriceOf(ePayServiceType type) {
    MasterRef<PayServiceMasterInfo> service = PayServiceLogic::GetPayServiceMasterInfo(type);
    // Returning -1 keeps a missing record apart from a service whose price is 0.
    return service ? service->price : -1;
}

}  // namespace

MasterRef<PayServiceMasterInfo> PayServiceLogic::GetPayServiceMasterInfo(ePayServiceType payServiceType) {
    return master::FindFirst(
        PayServiceDataManager::Instance()->GetPayServiceMasterInfoList(),
        [payServiceType](const PayServiceMasterInfo& s) { return s.payServiceType == payServiceType; });
}

int PayServiceLogic::GetBPRecoverPrice() {
    return PriceOf(ePayServiceType::BPRecover);
}

int PayServiceLogic::GetContinuePrice() {
    return PriceOf(ePayServiceType::BattleContinue);
}
