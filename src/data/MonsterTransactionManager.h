#pragma once

#include <vector>

#include "data/IMonsterTransactable.h"
#include "data/MonsterTransactionResponses.h"
#include "net/TransactionPattern.h"

// The monster requests of the monster screens. A successful reply is applied to the current
// player record with the same rules the server used; a failed one changes nothing. Every reply
// reaches the callback.
class MonsterTransactionManager : public TransactionManager<MonsterTransactionManager, IMonsterTransactable> {
public:
    static std::unique_ptr<IMonsterTransactable> MakeServer();
    static std::unique_ptr<IMonsterTransactable> MakeLocal();

    // Empty entries (0) of the feed list are not sent.
    void ComposeMonster(int basePlayerMonsterID, const std::vector<int>& feedPlayerMonsterIDList,
                        ComposeMonsterResponseDelegate responseDelegate);
    void EvolveMonster(int basePlayerMonsterID, int monsterEvolutionID,
                       const std::vector<int>& activeSkillIDList, const std::vector<int>& passiveSkillIDList,
                       EvolveMonsterResponseDelegate responseDelegate);
    void FeedActiveSkillMonster(int basePlayerMonsterID, int feedItemID, int skillSlotIndex,
                                BaseResponseDelegate responseDelegate);
    void FeedPassiveSkillMonster(int basePlayerMonsterID, int feedItemID, int skillSlotIndex,
                                 BaseResponseDelegate responseDelegate);
    void FeedStatusMonster(int basePlayerMonsterID, int feedItemID, int feedItemNum,
                           BaseResponseDelegate responseDelegate);
    void FeedPersonalityMonster(int basePlayerMonsterID, int feedItemID,
                                BaseResponseDelegate responseDelegate);
    void LeaveMonster(const std::vector<int>& leavePlayerMonsterIDList,
                      BaseResponseDelegate responseDelegate);
    void ToggleMonsterLock(int playerMonsterID, BaseResponseDelegate responseDelegate);
    // skillIndexList[i] is the old slot whose skill moves to slot i, -1 for an empty slot.
    void RearrangeMonsterActiveSkill(int playerMonsterID, const std::vector<int>& skillIndexList,
                                     BaseResponseDelegate responseDelegate);
};
