/*
 * Keeps the summon masters and the open box summon, and answers queries on them. Setters replace a
 * list as a whole, and most lookups run a key test over it through master::FindFirst or
 * master::FindAll. The unlock conditions differ: their setter also builds an index by shop ID,
 * which the matching query uses together with the list. The open box data is a single shared
 * record outside these lists.
 */
#include "summon/SummonDataManager.h"

#include "frame/Debug.h"
#include "frame/ServiceRegistry.h"

#include <utility>

// Get yields a reference, so the pointer is not null. The object belongs to the registry and
// callers must not delete it.
SummonDataManager* SummonDataManager::Instance() {
    return &ServiceRegistry::Get<SummonDataManager>();
}

// Taken by value and moved into the member, so a caller can hand over its list without another
// copy. The other master setters work the same way.
void SummonDataManager::SetSummonMasterInfoList(MasterList<SummonMasterInfo> list) {
    summonMasterInfoList = std::move(list);
}

void SummonDataManager::SetSummonPrizeMasterInfoList(MasterList<SummonPrizeMasterInfo> list) {
    summonPrizeMasterInfoList = std::move(list);
}

void SummonDataManager::SetSummonMonsterMasterInfoList(MasterList<SummonMonsterMasterInfo> list) {
    summonMonsterMasterInfoList = std::move(list);
}

void SummonDataManager::SetSummonShopMasterInfoList(MasterList<SummonShopMasterInfo> list) {
    summonShopMasterInfoList = std::move(list);
}

void SummonDataManager::SetSummonShopUnlockConditionMasterInfoList(
    MasterList<SummonShopUnlockConditionMasterInfo> list) {
    summonShopUnlockConditionMasterInfoList = std::move(list);
    // Builds from the member because list has been moved from by now. The index has to be rebuilt
    // with each new list, or it would describe the previous one.
    m_ShopUnlockConditionIndex.Build(summonShopUnlockConditionMasterInfoList);
}

void SummonDataManager::SetSummonPickUpPrizeMasterInfoList(MasterList<SummonPickUpPrizeMasterInfo> list) {
    // Tested before the move, while list still tells whether there is anything to store.
    if (list) Debug::Log("pick uplist");
    summonPickUpPrizeMasterInfoList = std::move(list);
}

void SummonDataManager::SetSummonPriceMasterInfoList(MasterList<SummonPriceMasterInfo> list) {
    summonPriceMasterInfoList = std::move(list);
}

// Replaces the pointer, not the record, so a holder of the earlier one keeps its data unchanged.
// Null stands for no open box summon.
void SummonDataManager::SetOpenBoxSummonData(std::shared_ptr<BoxSummonData> data) {
    openBoxSummonData = std::move(data);
}

MasterRef<SummonMasterInfo> SummonDataManager::GetSummonMasterInfo(int summonID) const {
    return master::FindFirst(summonMasterInfoList, [&](const auto& r) { return r.summonID == summonID; });
}

MasterRef<SummonShopMasterInfo> SummonDataManager::GetSummonShopMasterInfo(int summonShopID) const {
    return master::FindFirst(summonShopMasterInfoList,
                             [&](const auto& r) { return r.summonShopID == summonShopID; });
}

MasterRef<SummonMonsterMasterInfo> SummonDataManager::GetSummonMonsterMasterInfo(int monsterID) const {
    return master::FindFirst(summonMonsterMasterInfoList,
                             [&](const auto& r) { return r.monsterID == monsterID; });
}

MasterRef<SummonPrizeMasterInfo> SummonDataManager::GetSummonPrizeMasterInfo(int summonPrizeID) const {
    return master::FindFirst(summonPrizeMasterInfoList,
                             [&](const auto& r) { return r.summonPrizeID == summonPrizeID; });
}

// Both keys have to match. A row for shop 3 with a summonCount of 10 does not answer a request for
// shop 3 with a count of 1, and no price is worked out from another row.
MasterRef<SummonPriceMasterInfo> SummonDataManager::GetSummonPriceMasterInfo(int summonShopID,
                                                                             int summonCount) const {
    return master::FindFirst(summonPriceMasterInfoList, [&](const auto& r) {
        return r.summonShopID == summonShopID && r.summonCount == summonCount;
    });
}

std::vector<MasterRef<SummonShopUnlockConditionMasterInfo>>
SummonDataManager::GetSummonShopUnlockConditionMasterInfoList(int summonShopID) const {
    // The index is used along with the list it was built from, so the two must stem from the same
    // setter call.
    return m_ShopUnlockConditionIndex.All(summonShopUnlockConditionMasterInfoList, summonShopID);
}

// Selects by group, so one call can give several prizes, while GetSummonPrizeMasterInfo looks for
// one summonPrizeID.
std::vector<MasterRef<SummonPrizeMasterInfo>> SummonDataManager::GetSummonPrizeMasterInfoList(
    int prizeGroupID) const {
    return master::FindAll(summonPrizeMasterInfoList,
                           [&](const auto& r) { return r.prizeGroupID == prizeGroupID; });
}

// One summon can have several pick-up rows, hence a filter instead of a first match.
std::vector<MasterRef<SummonPickUpPrizeMasterInfo>> SummonDataManager::GetSummonPickUpPrizeMasterInfoList(
    int summonID) const {
    return master::FindAll(summonPickUpPrizeMasterInfoList,
                           [&](const auto& r) { return r.summonID == summonID; });
}
