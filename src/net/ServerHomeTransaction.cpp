/*
 * Sends the home screen requests through transaction::Send, each with its own reply type and a
 * Game/Home/ path. Three of them need no input and pass nullptr for the filler; the rest add their
 * fields in a lambda that refers to the parameters and so must run before the method returns.
 */
#include "net/ServerHomeTransaction.h"

#include "net/TransactionFields.h"
#include "net/TransactionPattern.h"

void ServerHomeTransaction::GetHomeMainInfo(TransactionResponseDelegate responseDelegate) {
    transaction::Send<GetHomeMainInfoTransaction::Response>("Game/Home/GetHomeMainInfo.php", nullptr,
                                                            std::move(responseDelegate));
}

// Differs from RecoverPlayerBP in path and reply type, so a delegate that casts the reply must
// match the method called.
void ServerHomeTransaction::AutoRecoverPlayerBP(TransactionResponseDelegate responseDelegate) {
    transaction::Send<AutoRecoverPlayerBPTransaction::Response>("Game/Home/AutoRecoverPlayerBP.php", nullptr,
                                                                std::move(responseDelegate));
}

void ServerHomeTransaction::RecoverPlayerBP(TransactionResponseDelegate responseDelegate) {
    transaction::Send<RecoverPlayerBPTransaction::Response>("Game/Home/RecoverPlayerBP.php", nullptr,
                                                            std::move(responseDelegate));
}

void ServerHomeTransaction::SetTutorialPlayed(int tutorialId, TransactionResponseDelegate responseDelegate) {
    transaction::Send<SetTutorialPlayedTransaction::Response>(
        "Game/Home/SetTutorialPlayed.php", [&](WebAct& web) { web.AddField("ID", tutorialId); },
        std::move(responseDelegate));
}

// The answer goes through AddFlag, so a refusal (false) is reported to the server as well as an
// approval.
void ServerHomeTransaction::SetReviewReqDone(bool approve, TransactionResponseDelegate responseDelegate) {
    transaction::Send<SetReviewReqDoneTransaction::Response>(
        "Game/Home/SetReviewReqDone.php", [&](WebAct& web) { transaction::AddFlag(web, "Val", approve); },
        std::move(responseDelegate));
}

void ServerHomeTransaction::UpdateLocation(const engine::LocationInfo& info,
                                           TransactionResponseDelegate responseDelegate) {
    // Both coordinates are turned into text by CoordinateText, so latitude and longitude share one
    // format.
    transaction::Send<UpdateLocationTransaction::Response>(
        "Game/Home/UpdateLocation.php",
        [&](WebAct& web) {
            web.AddField("lati", transaction::CoordinateText(info.latitude));
            web.AddField("longi", transaction::CoordinateText(info.longitude));
        },
        std::move(responseDelegate));
}
