#pragma once

#include <vector>

#include "data/MasterList.h"
#include "engine/text/DateTime.h"
#include "summon/SummonMasterInfo.h"

// Questions about summons, answered from the summon data manager and the event masters at the
// time the caller passes (the server-corrected GlobalMgr::GetNow).
class SummonLogic {
public:
    // A summon with eventID 0 is always open; otherwise while its enabled event is.
    static bool IsSummonOpen(const SummonMasterInfo& summonMast, engine::DateTime nowTime);

    static std::vector<MasterRef<SummonMasterInfo>> GetOpenSummonMasterInfoList(engine::DateTime nowTime);
    static MasterRef<SummonMasterInfo> GetOpenSummonMasterInfo(int summonID, engine::DateTime nowTime);
    static MasterRef<SummonMasterInfo> GetOpenSummonMasterInfoOfShop(int summonShopID,
                                                                     engine::DateTime nowTime);

    static MasterRef<SummonPickUpPrizeMasterInfo> GetSummonPickUpPrizeMasterInfo(int summonPickUpPrizeID);
    // The stored pick-ups hold only the current set, so no week is filtered.
    static std::vector<MasterRef<SummonPickUpPrizeMasterInfo>> GetCurrentSummonPickUpPrizeMasterInfoList(
        int summonID);

    // The price row's price; 0 when the shop has no row for the count (the server then refuses).
    static int GetSummonPrice(int summonShopID, int summonCount);
};
