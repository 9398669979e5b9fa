#pragma once

#include "battle/scene/IBattleTransactable.h"

// Offline: the continue is paid from the stored player record.
class LocalBattleTransaction : public IBattleTransactable {
public:
    void ContinueBattle(int questID, TransactionResponseDelegate responseDelegate) override;
};
