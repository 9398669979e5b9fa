#pragma once

#include "net/BaseResponse.h"

// The continue of a lost battle without a server: 10 stones off the stored record (never below
// 0), answered at once; UUID (101) when no record is stored.
class ContinueBattleTransaction {
public:
    static constexpr int ContinueStoneNum = 10;

    static void Start(const BaseResponseDelegate& responseDelegate);
};
