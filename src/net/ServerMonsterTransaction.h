/*
 * Sends the monster requests to the game server behind the IMonsterTransactable interface. Every
 * method takes the delegate last and returns nothing, so callers learn the result through it.
 */
#pragma once

#include "data/IMonsterTransactable.h"

// The monster requests as form POSTs under "Game/Monster/", each with one "Request" field.
class ServerMonsterTransaction : public IMonsterTransactable {
public:
    // The feed list may hold empty slots; they are taken out before sending.
    void ComposeMonster(int basePlayerMonsterID, const std::vector<int>& feedPlayerMonsterIDList,
                        TransactionResponseDelegate responseDelegate) override;
    // Unlike the feed list, these two skill lists are sent exactly as given.
    void EvolveMonster(int basePlayerMonsterID, int monsterEvolutionID,
                       const std::vector<int>& activeSkillIDList, const std::vector<int>& passiveSkillIDList,
                       TransactionResponseDelegate responseDelegate) override;
    // The slot index goes to the server unchanged, so it must already use the server's numbering.
    void FeedActiveSkillMonster(int basePlayerMonsterID, int feedItemID, int skillSlotIndex,
                                TransactionResponseDelegate responseDelegate) override;
    void FeedPassiveSkillMonster(int basePlayerMonsterID, int feedItemID, int skillSlotIndex,
                                 TransactionResponseDelegate responseDelegate) override;
    void FeedStatusMonster(int basePlayerMonsterID, int feedItemID, int feedItemNum,
                           TransactionResponseDelegate responseDelegate) override;
    void FeedPersonalityMonster(int basePlayerMonsterID, int feedItemID,
                                TransactionResponseDelegate responseDelegate) override;
    // Empty slots in the list are dropped, as for ComposeMonster.
    void LeaveMonster(const std::vector<int>& leavePlayerMonsterIDList,
                      TransactionResponseDelegate responseDelegate) override;
    // The request doesn't carry the wanted state, so calling it twice sends two identical toggles.
    void ToggleMonsterLock(int playerMonsterID, TransactionResponseDelegate responseDelegate) override;
    // The index list goes as given, -1 entries included, so the server applies what the client does.
    void RearrangeMonsterActiveSkill(int playerMonsterID, const std::vector<int>& skillIndexList,
                                     TransactionResponseDelegate responseDelegate) override;
};
