/*
 * Declares the shared store of summon data. Code reaches it through Instance(), fills it with the
 * setters, and then reads whole lists, single records by key or filtered rows. Answers come from
 * the list set last, so a setter has to run before the lookups that depend on it. The open box
 * summon is kept beside the masters as one shared record that may be null.
 */
#pragma once

#include <memory>
#include <vector>

#include "data/MasterIndex.h"
#include "data/MasterList.h"
#include "summon/SummonMasterInfo.h"

// The summon and summon shop masters, held for the whole run. Each setter keeps the very
// list it is given (none stays none) and each getter hands that list back. Lookups answer the
// first record in list order; filters a new list in list order.
class SummonDataManager {
public:
    // The instance is held by ServiceRegistry, and the caller does not own it.
    static SummonDataManager* Instance();

    void SetSummonMasterInfoList(MasterList<SummonMasterInfo> list);
    void SetSummonPrizeMasterInfoList(MasterList<SummonPrizeMasterInfo> list);
    void SetSummonMonsterMasterInfoList(MasterList<SummonMonsterMasterInfo> list);
    void SetSummonShopMasterInfoList(MasterList<SummonShopMasterInfo> list);
    // Also rebuilds the shop index, which GetSummonShopUnlockConditionMasterInfoList(int) depends
    // on.
    void SetSummonShopUnlockConditionMasterInfoList(MasterList<SummonShopUnlockConditionMasterInfo> list);
    void SetSummonPickUpPrizeMasterInfoList(MasterList<SummonPickUpPrizeMasterInfo> list);
    void SetSummonPriceMasterInfoList(MasterList<SummonPriceMasterInfo> list);
    // Takes a mutable record but stores it as const, so readers cannot change it through the
    // getter. Passing null marks the box summon as ended, which SummonBoxFlow answers with a
    // notice.
    void SetOpenBoxSummonData(std::shared_ptr<BoxSummonData> data);

    // The reference is to the member itself, so it shows the new list after the next set. Copy the
    // MasterList to hold on to the present one.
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
    const MasterList<SummonPickUpPrizeMasterInfo>& GetSummonPickUpPrizeMasterInfoList() const {
        return summonPickUpPrizeMasterInfoList;
    }
    const MasterList<SummonPriceMasterInfo>& GetSummonPriceMasterInfoList() const {
        return summonPriceMasterInfoList;
    }
    // Returned by value, unlike the master lists: the caller shares ownership and its record
    // outlives a later set. It does not follow that set, so a caller has to ask again to see new
    // data.
    std::shared_ptr<const BoxSummonData> GetOpenBoxSummonData() const { return openBoxSummonData; }

    MasterRef<SummonMasterInfo> GetSummonMasterInfo(int summonID) const;
    MasterRef<SummonShopMasterInfo> GetSummonShopMasterInfo(int summonShopID) const;
    MasterRef<SummonMonsterMasterInfo> GetSummonMonsterMasterInfo(int monsterID) const;
    MasterRef<SummonPrizeMasterInfo> GetSummonPrizeMasterInfo(int summonPrizeID) const;
    // Prices are kept per shop and draw count, so the shop ID alone does not pick a row.
    MasterRef<SummonPriceMasterInfo> GetSummonPriceMasterInfo(int summonShopID, int summonCount) const;

    // The unlock rows of the shop, in master order.
    std::vector<MasterRef<SummonShopUnlockConditionMasterInfo>> GetSummonShopUnlockConditionMasterInfoList(
        int summonShopID) const;
    // Expects a prizeGroupID, not the summonPrizeID that GetSummonPrizeMasterInfo takes.
    std::vector<MasterRef<SummonPrizeMasterInfo>> GetSummonPrizeMasterInfoList(int prizeGroupID) const;
    std::vector<MasterRef<SummonPickUpPrizeMasterInfo>> GetSummonPickUpPrizeMasterInfoList(
        int summonID) const;

private:
    // Private, with ServiceRegistry as a friend, so other code cannot construct a second store.
    SummonDataManager() = default;
    friend class ServiceRegistry;

    MasterList<SummonMasterInfo> summonMasterInfoList;
    MasterList<SummonShopMasterInfo> summonShopMasterInfoList;
    MasterList<SummonMonsterMasterInfo> summonMonsterMasterInfoList;
    // Belongs with m_ShopUnlockConditionIndex; assigning it without rebuilding the index would
    // leave the two out of step.
    MasterList<SummonShopUnlockConditionMasterInfo> summonShopUnlockConditionMasterInfoList;
    MasterList<SummonPrizeMasterInfo> summonPrizeMasterInfoList;
    MasterList<SummonPickUpPrizeMasterInfo> summonPickUpPrizeMasterInfoList;
    MasterList<SummonPriceMasterInfo> summonPriceMasterInfoList;
    std::shared_ptr<const BoxSummonData> openBoxSummonData;

    // Groups the unlock rows by the summonShopID that the lambda extracts; one shop may have
    // several rows. The key function is set here, so the setter only has to pass the list to
    // Build.
    MasterIndex<SummonShopUnlockConditionMasterInfo, int> m_ShopUnlockConditionIndex{
        [](const SummonShopUnlockConditionMasterInfo& r) { return r.summonShopID; }};
};
