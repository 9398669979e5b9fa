#pragma once

#include "home/HomeTransactionRecords.h"

// What the home requests answer without a game server: the stored player record as it stands.
namespace HomeOfflineAnswers {

// The record's BP, missions and tutorials, empty server-side lists and the device time.
GetHomeMainInfoTransaction::Response GetHomeMainInfo();
// The record's BP; nothing recovers over time offline.
AutoRecoverPlayerBPTransaction::Response AutoRecoverPlayerBP();
// The record's BP and stones: a paid recovery needs the game server.
RecoverPlayerBPTransaction::Response RecoverPlayerBP();

}  // namespace HomeOfflineAnswers
