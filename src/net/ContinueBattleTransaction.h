#pragma once

#include "net/BaseResponse.h"

class PlayerInfo;

// The continue of a lost battle without a server: the price of the continue service off the
// stored record, answered at once; 40007 when the record holds fewer stones, UUID (101) when no
// record is stored.
class ContinueBattleTransaction {
public:
    static constexpr int StoneNotEnoughCode = 40007;

    // The price of the continue service; 0 when the masters hold none.
    static int Price();
    // A granted continue on the record: its price off the stones (the client's copy, the stored
    // record offline and the devserver's alike).
    static void Pay(PlayerInfo& player);
    static void Start(const BaseResponseDelegate& responseDelegate);
};
