#pragma once

#include <memory>

#include "battle/scene/IBattleTransactable.h"
#include "net/TransactionPattern.h"

// The battle request facade: the continue after a lost battle.
class BattleTransactionManager : public TransactionManager<BattleTransactionManager, IBattleTransactable> {
public:
    static std::unique_ptr<IBattleTransactable> MakeServer();
    static std::unique_ptr<IBattleTransactable> MakeLocal();

    void ContinueBattle(int questID, BaseResponseDelegate responseDelegate);
};
