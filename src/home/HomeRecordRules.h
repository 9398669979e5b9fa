#pragma once

#include "home/HomeTransactionRecords.h"
#include "home/PresentBoxTransactionRecords.h"

class PlayerInfo;

// What the home's answers change in the record, for the client's record and the devserver's alike.
namespace home_record {

// A bought BP recovery: BP and stones as the answer holds them.
void ApplyRecoverPlayerBP(PlayerInfo& player, const RecoverPlayerBPTransaction::Response& response);
// Received presents: currencies, items and new monsters.
void ApplyReceivePresent(PlayerInfo& player, const ReceivePresentTransaction::Response& response);

}  // namespace home_record
