/*
 * Forwards an achieved mission to AchieveMissionTransaction and passes its reply on; the test
 * request gets a plain default reply.
 */
#include "net/LocalMissionTransaction.h"

#include "net/TransactionFields.h"

void LocalMissionTransaction::AchieveMission(int missionID, TransactionResponseDelegate responseDelegate) {
    // Captures the delegate by reference, so the callback must run before this function returns.
    AchieveMissionTransaction::Start(missionID, [&](const AchieveMissionTransaction::Response& response) {
        transaction::Answer(response, responseDelegate);
    });
}

void LocalMissionTransaction::TestMission(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(BaseResponse{}, responseDelegate);
}
