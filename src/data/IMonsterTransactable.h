/*
 * Abstract interface for requests about monsters: composing, evolving, feeding, leaving, locking
 * and reordering skills. No method returns a value; each takes a response delegate, through which
 * an implementation can report the outcome. A concrete class has to override them all.
 */
#pragma once

#include <vector>

#include "net/BaseResponse.h"

// The monster requests, in slot order.
class IMonsterTransactable : public ITransactable {
public:
    virtual void ComposeMonster(int basePlayerMonsterID, const std::vector<int>& feedPlayerMonsterIDList,
                                TransactionResponseDelegate responseDelegate) = 0;
    // Active and passive skills travel in separate lists of the same type, so the compiler cannot
    // catch a swap of the two.
    virtual void EvolveMonster(int basePlayerMonsterID, int monsterEvolutionID,
                               const std::vector<int>& activeSkillIDList,
                               const std::vector<int>& passiveSkillIDList,
                               TransactionResponseDelegate responseDelegate) = 0;
    // Takes a slot index and no amount, unlike FeedStatusMonster, which takes feedItemNum and no
    // slot.
    virtual void FeedActiveSkillMonster(int basePlayerMonsterID, int feedItemID, int skillSlotIndex,
                                        TransactionResponseDelegate responseDelegate) = 0;
    virtual void FeedPassiveSkillMonster(int basePlayerMonsterID, int feedItemID, int skillSlotIndex,
                                         TransactionResponseDelegate responseDelegate) = 0;
    virtual void FeedStatusMonster(int basePlayerMonsterID, int feedItemID, int feedItemNum,
                                   TransactionResponseDelegate responseDelegate) = 0;
    virtual void FeedPersonalityMonster(int basePlayerMonsterID, int feedItemID,
                                        TransactionResponseDelegate responseDelegate) = 0;
    virtual void LeaveMonster(const std::vector<int>& leavePlayerMonsterIDList,
                              TransactionResponseDelegate responseDelegate) = 0;
    // Just the monster's ID is passed, not a wanted lock state.
    virtual void ToggleMonsterLock(int playerMonsterID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void RearrangeMonsterActiveSkill(int playerMonsterID, const std::vector<int>& skillIndexList,
                                             TransactionResponseDelegate responseDelegate) = 0;
};
