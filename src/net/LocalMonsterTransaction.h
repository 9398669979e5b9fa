#pragma once

#include "data/IMonsterTransactable.h"

// The monster requests without a server: every one succeeds at once (a composition as a plain
// Success); the facade then applies it to the record on the device.
class LocalMonsterTransaction : public IMonsterTransactable {
public:
    void ComposeMonster(int, const std::vector<int>&, TransactionResponseDelegate responseDelegate) override;
    void EvolveMonster(int, int, const std::vector<int>&, const std::vector<int>&,
                       TransactionResponseDelegate responseDelegate) override;
    void FeedActiveSkillMonster(int, int, int, TransactionResponseDelegate responseDelegate) override;
    void FeedPassiveSkillMonster(int, int, int, TransactionResponseDelegate responseDelegate) override;
    void FeedStatusMonster(int, int, int, TransactionResponseDelegate responseDelegate) override;
    void FeedPersonalityMonster(int, int, TransactionResponseDelegate responseDelegate) override;
    void LeaveMonster(const std::vector<int>&, TransactionResponseDelegate responseDelegate) override;
    void ToggleMonsterLock(int, TransactionResponseDelegate responseDelegate) override;
    void RearrangeMonsterActiveSkill(int, const std::vector<int>&,
                                     TransactionResponseDelegate responseDelegate) override;
};
