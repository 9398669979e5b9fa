#pragma once

#include "summon/SummonTransactionRecords.h"

class PlayerInfo;

// What a draw's answer changes in the record, for the client's record and the devserver's alike.
namespace summon_record {

// A successful draw: the new monsters, linked to their masters (an owned id is kept as it is),
// and for the box its items. Stones come with the balance request that follows.
void ApplySummon(PlayerInfo& player, const SummonResponse& response);
void ApplyDrawBoxSummon(PlayerInfo& player, const DrawBoxSummonResponse& response);

}  // namespace summon_record
