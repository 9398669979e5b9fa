/*
 * Answers which summons are open at a given time and looks up their pick-up prizes and prices in
 * the tables of SummonDataManager. The open queries share IsSummonOpen as their one test, so they
 * agree with each other for the same time. The time comes from the caller, and nothing is stored
 * here.
 */
#include "summon/SummonLogic.h"

#include "social/EventLogic.h"
#include "summon/SummonDataManager.h"

// Event ID 0 marks a summon tied to no event, which is open at any time. Otherwise the event
// decides, and a summon whose event is not found counts as closed.
bool SummonLogic::IsSummonOpen(const SummonMasterInfo& summonMast, engine::DateTime nowTime) {
    if (summonMast.eventID == 0) return true;
    auto eventMast = EventLogic::GetEventMasterInfo(summonMast.eventID);
    return eventMast && EventLogic::IsEventOpen(*eventMast, nowTime);
}

std::vector<MasterRef<SummonMasterInfo>> SummonLogic::GetOpenSummonMasterInfoList(engine::DateTime nowTime) {
    return master::FindAll(SummonDataManager::Instance()->GetSummonMasterInfoList(),
                           [&](const SummonMasterInfo& s) { return IsSummonOpen(s, nowTime); });
}

// The ID alone is not enough: a summon that exists but is closed gives the same empty result as an
// unknown ID, so callers must check the reference.
MasterRef<SummonMasterInfo> SummonLogic::GetOpenSummonMasterInfo(int summonID, engine::DateTime nowTime) {
    return master::FindFirst(
        SummonDataManager::Instance()->GetSummonMasterInfoList(),
        [&](const SummonMasterInfo& s) { return s.summonID == summonID && IsSummonOpen(s, nowTime); });
}

// Several summons may belong to one shop, for instance one per event. The open test is part of the
// search condition, so a closed one is passed over and the search goes on to the next.
MasterRef<SummonMasterInfo> SummonLogic::GetOpenSummonMasterInfoOfShop(int summonShopID,
                                                                       engine::DateTime nowTime) {
    return master::FindFirst(SummonDataManager::Instance()->GetSummonMasterInfoList(),
                             [&](const SummonMasterInfo& s) {
                                 return s.summonShopID == summonShopID && IsSummonOpen(s, nowTime);
                             });
}

// Searches by the prize's own ID and does not ask whether its summon is open.
MasterRef<SummonPickUpPrizeMasterInfo> SummonLogic::GetSummonPickUpPrizeMasterInfo(int summonPickUpPrizeID) {
    return master::FindFirst(
        SummonDataManager::Instance()->GetSummonPickUpPrizeMasterInfoList(),
        [&](const SummonPickUpPrizeMasterInfo& p) { return p.summonPickUpPrizeID == summonPickUpPrizeID; });
}

// The filtering by summon is left to the data manager. No time is involved, so callers that need
// an open summon have to test that first.
std::vector<MasterRef<SummonPickUpPrizeMasterInfo>> SummonLogic::GetCurrentSummonPickUpPrizeMasterInfoList(
    int summonID) {
    return SummonDataManager::Instance()->GetSummonPickUpPrizeMasterInfoList(summonID);
}

// The row is found by shop and count together, and its price is returned as it stands, without
// multiplying by the count. A result of 0 is also what a pair without a row gives.
int SummonLogic::GetSummonPrice(int summonShopID, int summonCount) {
    auto row = SummonDataManager::Instance()->GetSummonPriceMasterInfo(summonShopID, summonCount);
    return row ? row->price : 0;
}
