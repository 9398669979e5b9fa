#pragma once

#include <vector>

#include "data/MasterIndex.h"
#include "data/MasterList.h"
#include "summon/SummonMasterInfo.h"

// The summon and summon shop masters, held for the whole run. Each setter keeps the very
// list it is given (none stays none) and each getter hands that list back.
class SummonDataManager {
public:
    static SummonDataManager* Instance();

    void SetSummonMasterInfoList(MasterList<SummonMasterInfo> list);
    void SetSummonPrizeMasterInfoList(MasterList<SummonPrizeMasterInfo> list);
    void SetSummonMonsterMasterInfoList(MasterList<SummonMonsterMasterInfo> list);
    void SetSummonShopMasterInfoList(MasterList<SummonShopMasterInfo> list);
    void SetSummonShopUnlockConditionMasterInfoList(MasterList<SummonShopUnlockConditionMasterInfo> list);

    const MasterList<SummonMasterInfo>& GetSummonMasterInfoList() const { return summonMasterInfoList; }
    const MasterList<SummonPrizeMasterInfo>& GetSummonPrizeMasterInfoList() const {
        return summonPrizeMasterInfoList;
    }
    const MasterList<SummonMonsterMasterInfo>& GetSummonMonsterMasterInfoList() const {
        return summonMonsterMasterInfoList;
    }
    const MasterList<SummonShopMasterInfo>& GetSummonShopMasterInfoList() const {
        return summonShopMasterInfoList;
    }
    const MasterList<SummonShopUnlockConditionMasterInfo>& GetSummonShopUnlockConditionMasterInfoList()
        const {
        return summonShopUnlockConditionMasterInfoList;
    }

    // The unlock rows of the shop, in master order.
    std::vector<MasterRef<SummonShopUnlockConditionMasterInfo>> GetSummonShopUnlockConditionMasterInfoList(
        int summonShopID) const;

private:
    SummonDataManager() = default;
    friend class ServiceRegistry;

    MasterList<SummonMasterInfo> summonMasterInfoList;
    MasterList<SummonPrizeMasterInfo> summonPrizeMasterInfoList;
    MasterList<SummonMonsterMasterInfo> summonMonsterMasterInfoList;
    MasterList<SummonShopMasterInfo> summonShopMasterInfoList;
    MasterList<SummonShopUnlockConditionMasterInfo> summonShopUnlockConditionMasterInfoList;

    MasterIndex<SummonShopUnlockConditionMasterInfo, int> m_ShopUnlockConditionIndex{
        [](const SummonShopUnlockConditionMasterInfo& r) { return r.summonShopID; }};
};
