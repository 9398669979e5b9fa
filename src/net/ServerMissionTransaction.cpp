/*
 * Sends the mission requests through transaction::Send, one under Game/Mission/ and one under
 * Test/.
 */
#include "net/ServerMissionTransaction.h"

#include "net/TransactionFields.h"
#include "net/TransactionPattern.h"

void ServerMissionTransaction::AchieveMission(int missionID, TransactionResponseDelegate responseDelegate) {
    // The id is made into text before it is added, so mission 15 goes as the string "15".
    transaction::Send<AchieveMissionTransaction::Response>(
        "Game/Mission/AchieveMission.php",
        [&](WebAct& web) { web.AddField("MissionID", std::to_string(missionID)); },
        std::move(responseDelegate));
}

void ServerMissionTransaction::TestMission(TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>("Test/Mission/TestMission.php", nullptr, std::move(responseDelegate));
}
