/*
 * Implements the battle interface by a server call, without own state.
 */
#pragma once

#include "battle/scene/IBattleTransactable.h"

class ServerBattleTransaction : public IBattleTransactable {
public:
    void ContinueBattle(int questID, TransactionResponseDelegate responseDelegate) override;
};
