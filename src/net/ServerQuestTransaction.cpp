/*
 * Sends the quest calls to the game server's PHP endpoints through transaction::Send, whose
 * template argument picks the response type of the call. Simple arguments go as separate form
 * fields, while starting and finishing a quest put the whole request object as JSON into one
 * field, Request. The field callbacks capture by reference, so they have to run before Send
 * returns.
 */
#include "net/ServerQuestTransaction.h"

#include "net/TransactionPattern.h"

void ServerQuestTransaction::GetSupporterInfo(int worldID, int level,
                                              TransactionResponseDelegate responseDelegate) {
    // These go as two plain fields, not as JSON: world 3 at level 10 is added as WorldID 3 and
    // Level 10.
    transaction::Send<GetSupporterInfoResponse>(
        "Game/Quest/GetSupporterInfo.php",
        [&](WebAct& web) {
            web.AddField("WorldID", worldID);
            web.AddField("Level", level);
        },
        std::move(responseDelegate));
}

// The supporter's ID is sent under the key FriendID, and the response type is the plain
// BaseResponse.
void ServerQuestTransaction::ReqSupporter(int supporterID, TransactionResponseDelegate responseDelegate) {
    // The supporter request is the friend feature's path.
    transaction::Send<BaseResponse>(
        "Game/Friend/FriendSupportRequest.php", [&](WebAct& web) { web.AddField("FriendID", supporterID); },
        std::move(responseDelegate));
}

void ServerQuestTransaction::StartQuest(const StartQuestRequest& request,
                                        TransactionResponseDelegate responseDelegate) {
    // Kept in a named local because the callback below refers to it; the string has to outlive the
    // callback's use.
    std::string json = JsonWrapper::ToJson(request);
    transaction::Send<StartQuestResponse>(
        "Game/Quest/StartQuest.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

void ServerQuestTransaction::ResumeQuest(TransactionResponseDelegate responseDelegate) {
    // nullptr takes the place of the field callback, since a resume has no arguments of its own to
    // add.
    transaction::Send<ResumeQuestResponse>("Game/Quest/ResumeQuest.php", nullptr,
                                           std::move(responseDelegate));
}

void ServerQuestTransaction::FinishQuest(const FinishQuestRequest& request,
                                         TransactionResponseDelegate responseDelegate) {
    // Same steps as StartQuest; the endpoint and the response type are what differ.
    std::string json = JsonWrapper::ToJson(request);
    transaction::Send<FinishQuestResponse>(
        "Game/Quest/FinishQuest.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}
