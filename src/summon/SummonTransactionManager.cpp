/*
 * Passes each summon request to the current transaction object and wraps the caller's delegate in
 * a Reply. Beside the delegate, a Reply can carry a step that works on the reply record; here
 * those steps write the results into the shared player and summon data. Screens that read
 * SummonDataManager or the player info therefore depend on these requests having been answered.
 */
#include "summon/SummonTransactionManager.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "data/VCMng.h"
#include "engine/text/Format.h"
#include "frame/DebugMgr.h"
#include "net/LocalSummonTransaction.h"
#include "net/ServerSummonTransaction.h"
#include "summon/SummonDataManager.h"
#include "summon/SummonRecordRules.h"

// Both factories return the same interface and hand over ownership, so the request methods below
// need not know which one is in use.
std::unique_ptr<ISummonTransactable> SummonTransactionManager::MakeServer() {
    return std::make_unique<ServerSummonTransaction>();
}

std::unique_ptr<ISummonTransactable> SummonTransactionManager::MakeLocal() {
    return std::make_unique<LocalSummonTransaction>();
}

void SummonTransactionManager::Summon(int summonID, int summonCount, int weekIndex,
                                      SummonResponseDelegate responseDelegate) {
    DebugMgr::Log(">> Summon summonID:" + std::to_string(summonID) +
                  " summonCount:" + std::to_string(summonCount) + " weekIndex:" + std::to_string(weekIndex));
    transaction->Summon(summonID, summonCount, weekIndex,
                        transaction::Reply<SummonResponse>(
                            "Summon",
                            [](SummonResponse& r) {
                                // Any other result, such as PickUpPrizeChanged or EventClosed,
                                // leaves the player's records alone and requests no stones.
                                if (r.result != static_cast<int>(SummonResponse::eResult::Success)) return;
                                // Without player info the won prizes are not applied, but the
                                // stone request below still goes out.
                                if (auto player = PlayerDataManager::Instance()->GetPlayerInfo())
                                    summon_record::ApplySummon(*player, r);
                                VCMng::ReqStone();
                            },
                            std::move(responseDelegate)));
}

void SummonTransactionManager::PickUpList(SummonPickUpResponseDelegate responseDelegate) {
    DebugMgr::Log(">> PickUpList ");
    transaction->PickUpList(
        transaction::Reply<SummonPickUpResponse>("PickUpList", nullptr, std::move(responseDelegate)));
}

void SummonTransactionManager::GetSummonMast(SummonMastResponseDelegate responseDelegate) {
    DebugMgr::Log(">> GetSummonMast ");
    transaction->GetSummonMast(transaction::Reply<SummonMastResponse>(
        "GetSummonMast",
        [](SummonMastResponse& r) {
            SummonDataManager* data = SummonDataManager::Instance();
            // Masters, prices and the open box come from the same reply and are stored together,
            // so a price lookup matches the summons on offer.
            data->SetSummonMasterInfoList(r.summonMastInfo);
            data->SetSummonPriceMasterInfoList(r.summonPriceMastInfo);
            // The pointer is empty while no box summon is open, and it is passed on as it is.
            data->SetOpenBoxSummonData(r.openBoxSummonData);
        },
        std::move(responseDelegate)));
}

void SummonTransactionManager::DrawBoxSummon(int boxSummonID, bool requestsMultipleSummon,
                                             DrawBoxSummonResponseDelegate responseDelegate) {
    DebugMgr::Log(engine::Format(">> DrawBoxSummon boxSummonID:{0} requestsMultipleSummon:{1}", boxSummonID,
                                 requestsMultipleSummon ? "True" : "False"));
    transaction->DrawBoxSummon(
        boxSummonID, requestsMultipleSummon,
        transaction::Reply<DrawBoxSummonResponse>(
            "DrawBoxSummon",
            [](DrawBoxSummonResponse& r) {
                // Stored before the result is checked, so an EventClosed answer also replaces the
                // box state. Moving it below the check would keep the old box after the event has
                // ended.
                SummonDataManager::Instance()->SetOpenBoxSummonData(r.openBoxSummonData);
                if (r.result != static_cast<int>(DrawBoxSummonResponse::eResult::Success)) return;
                if (auto player = PlayerDataManager::Instance()->GetPlayerInfo())
                    summon_record::ApplyDrawBoxSummon(*player, r);
                VCMng::ReqStone();
            },
            std::move(responseDelegate)));
}

void SummonTransactionManager::ResetBoxSummonPrize(int boxSummonID,
                                                   ResetBoxSummonPrizeResponseDelegate responseDelegate) {
    DebugMgr::Log(">> ResetBoxSummonPrize");
    transaction->ResetBoxSummonPrize(
        boxSummonID, transaction::Reply<ResetBoxSummonPrizeResponse>(
                         "ResetBoxSummonPrize",
                         [](ResetBoxSummonPrizeResponse& r) {
                             // The box data is stored whatever the result says; callers learn the
                             // result through their delegate.
                             SummonDataManager::Instance()->SetOpenBoxSummonData(r.openBoxSummonData);
                         },
                         std::move(responseDelegate)));
}
