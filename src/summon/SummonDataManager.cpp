#include "summon/SummonDataManager.h"

#include "frame/ServiceRegistry.h"

#include <utility>

SummonDataManager* SummonDataManager::Instance() {
    return &ServiceRegistry::Get<SummonDataManager>();
}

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
    m_ShopUnlockConditionIndex.Build(summonShopUnlockConditionMasterInfoList);
}

std::vector<MasterRef<SummonShopUnlockConditionMasterInfo>>
SummonDataManager::GetSummonShopUnlockConditionMasterInfoList(int summonShopID) const {
    return m_ShopUnlockConditionIndex.All(summonShopUnlockConditionMasterInfoList, summonShopID);
}
