/*
 * Sends the home requests through the current transaction object and turns its general replies
 * into typed ones. Each request logs its name, then hands the transaction a Reply built from that
 * name, an optional step that applies the response to the game's data, and the caller's delegate,
 * which is moved in. MakeServer and MakeLocal supply the two implementations behind the same
 * interface.
 */
#include "home/HomeTransactionManager.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "device/QZ3LocalNotification.h"
#include "home/HomeMainInfoApply.h"
#include "home/HomeRecordRules.h"
#include "net/LocalHomeTransaction.h"
#include "net/ServerHomeTransaction.h"

std::unique_ptr<IHomeTransactable> HomeTransactionManager::MakeServer() {
    return std::make_unique<ServerHomeTransaction>();
}

std::unique_ptr<IHomeTransactable> HomeTransactionManager::MakeLocal() {
    return std::make_unique<LocalHomeTransaction>();
}

void HomeTransactionManager::GetHomeMainInfo(GetHomeMainInfoTransaction::ResponseDelegate responseDelegate) {
    LogCall("GetHomeMainInfo");
    // ApplyHomeMainInfo carries the response into the game's data from here, so callers need not
    // do it in their own delegates.
    transaction->GetHomeMainInfo(transaction::Reply<GetHomeMainInfoTransaction::Response>(
        "GetHomeMainInfo", [](auto& response) { ApplyHomeMainInfo(response); }, std::move(responseDelegate)));
}

void HomeTransactionManager::AutoRecoverPlayerBP(
    AutoRecoverPlayerBPTransaction::ResponseDelegate responseDelegate) {
    LogCall("AutoRecoverPlayerBP");
    // With nullptr in place of an apply step, the manager itself does nothing with bp and second;
    // using them is up to the caller's delegate.
    transaction->AutoRecoverPlayerBP(transaction::Reply<AutoRecoverPlayerBPTransaction::Response>(
        "AutoRecoverPlayerBP", nullptr, std::move(responseDelegate)));
}

void HomeTransactionManager::RecoverPlayerBP(RecoverPlayerBPTransaction::ResponseDelegate responseDelegate) {
    LogCall("RecoverPlayerBP");
    transaction->RecoverPlayerBP(transaction::Reply<RecoverPlayerBPTransaction::Response>(
        "RecoverPlayerBP",
        [](auto& response) {
            // The player record can be absent. Just the update depends on it: the cancel below is
            // outside the condition and runs either way.
            if (const auto& player = PlayerDataManager::Instance()->GetPlayerInfo())
                home_record::ApplyRecoverPlayerBP(*player, response);
            // The pending BP notice was timed for the old BP value, so it is dropped once BP has
            // been recovered.
            QZ3LocalNotification::CancelBP();
        },
        std::move(responseDelegate)));
}

void HomeTransactionManager::SetTutorialPlayed(
    int tutorialId, SetTutorialPlayedTransaction::ResponseDelegate responseDelegate) {
    // The request is logged and named "UpdateTutorialInfo", not after the method; search the log
    // for that name, and keep both uses the same.
    LogCall("UpdateTutorialInfo");
    transaction->SetTutorialPlayed(
        tutorialId, transaction::Reply<SetTutorialPlayedTransaction::Response>("UpdateTutorialInfo", nullptr,
                                                                               std::move(responseDelegate)));
}

void HomeTransactionManager::SetReviewReqDone(
    bool approve, SetReviewReqDoneTransaction::ResponseDelegate responseDelegate) {
    // Here too the logged name differs from the method's: "ReviewReqDone".
    LogCall("ReviewReqDone");
    transaction->SetReviewReqDone(approve, transaction::Reply<SetReviewReqDoneTransaction::Response>(
                                               "ReviewReqDone", nullptr, std::move(responseDelegate)));
}

void HomeTransactionManager::UpdateLocation(const engine::LocationInfo& info,
                                            UpdateLocationTransaction::ResponseDelegate responseDelegate) {
    LogCall("UpdateLocation");
    transaction->UpdateLocation(info, transaction::Reply<UpdateLocationTransaction::Response>(
                                          "UpdateLocation", nullptr, std::move(responseDelegate)));
}
