/*
 * Sends the monster requests. Each public method packs its arguments into a request struct and
 * gives it to SendRequest, which turns it into JSON and posts it as the single form field Request.
 * Lists of monsters to be used up or released first pass through WithoutEmpty, while skill lists
 * go unchanged. The methods keep no state between calls, and the outcome reaches the caller
 * through the delegate.
 */
#include "net/ServerMonsterTransaction.h"

#include <algorithm>

#include "data/MonsterTransactionResponses.h"
#include "frame/ConstData.h"
#include "net/TransactionPattern.h"

namespace {

// TResponse comes first because it can't be deduced: callers name it alone, and TRequest follows
// from the struct they pass.
template <class TResponse, class TRequest>
void SendRequest(const char* path, const TRequest& request, TransactionResponseDelegate responseDelegate) {
    // The text is a local that the lambda below refers to, so the lambda must run before this
    // function returns.
    std::string json = JsonWrapper::ToJson(request);
    transaction::Send<TResponse>(
        path, [&json](WebAct& web) { web.AddField("Request", json); }, std::move(responseDelegate));
}

// Drops the entries that mark an empty slot and keeps the rest in order, duplicates included. With
// 12, InvalidPlayerMonsterID, 7 the result is 12, 7; a list of empty slots alone gives an empty
// list.
std::vector<int> WithoutEmpty(const std::vector<int>& ids) {
    std::vector<int> out;
    // The output starts empty, so back_inserter is needed to grow it; writing through out.begin()
    // would run past its end.
    std::copy_if(ids.begin(), ids.end(), std::back_inserter(out),
                 [](int id) { return id != ConstData::InvalidPlayerMonsterID; });
    return out;
}

}  // namespace

// The feed list may come straight from a selection with gaps, as empty slots are removed here. If
// nothing remains, the request is still sent with an empty list.
void ServerMonsterTransaction::ComposeMonster(int basePlayerMonsterID,
                                              const std::vector<int>& feedPlayerMonsterIDList,
                                              TransactionResponseDelegate responseDelegate) {
    SendRequest<ComposeMonsterResponse>(
        "Game/Monster/ComposeMonster.php",
        ComposeMonsterRequest{basePlayerMonsterID, WithoutEmpty(feedPlayerMonsterIDList)},
        std::move(responseDelegate));
}

// Both skill lists go in the caller's order and with every entry, so any placeholder in them
// reaches the server.
void ServerMonsterTransaction::EvolveMonster(int basePlayerMonsterID, int monsterEvolutionID,
                                             const std::vector<int>& activeSkillIDList,
                                             const std::vector<int>& passiveSkillIDList,
                                             TransactionResponseDelegate responseDelegate) {
    SendRequest<EvolveMonsterResponse>(
        "Game/Monster/EvolveMonster.php",
        EvolveMonsterRequest{basePlayerMonsterID, monsterEvolutionID, activeSkillIDList, passiveSkillIDList},
        std::move(responseDelegate));
}

// Shares FeedSkillMonsterRequest with FeedPassiveSkillMonster; the path alone tells the server
// which kind of skill the slot index refers to.
void ServerMonsterTransaction::FeedActiveSkillMonster(int basePlayerMonsterID, int feedItemID,
                                                      int skillSlotIndex,
                                                      TransactionResponseDelegate responseDelegate) {
    SendRequest<BaseResponse>("Game/Monster/FeedActiveSkillMonster.php",
                              FeedSkillMonsterRequest{basePlayerMonsterID, feedItemID, skillSlotIndex},
                              std::move(responseDelegate));
}

void ServerMonsterTransaction::FeedPassiveSkillMonster(int basePlayerMonsterID, int feedItemID,
                                                       int skillSlotIndex,
                                                       TransactionResponseDelegate responseDelegate) {
    SendRequest<BaseResponse>("Game/Monster/FeedPassiveSkillMonster.php",
                              FeedSkillMonsterRequest{basePlayerMonsterID, feedItemID, skillSlotIndex},
                              std::move(responseDelegate));
}

// The struct is filled by position with three ints, so swapping item id and amount would still
// compile and send wrong values.
void ServerMonsterTransaction::FeedStatusMonster(int basePlayerMonsterID, int feedItemID, int feedItemNum,
                                                 TransactionResponseDelegate responseDelegate) {
    SendRequest<BaseResponse>("Game/Monster/FeedStatusMonster.php",
                              FeedStatusMonsterRequest{basePlayerMonsterID, feedItemID, feedItemNum},
                              std::move(responseDelegate));
}

void ServerMonsterTransaction::FeedPersonalityMonster(int basePlayerMonsterID, int feedItemID,
                                                      TransactionResponseDelegate responseDelegate) {
    SendRequest<BaseResponse>("Game/Monster/FeedPersonalityMonster.php",
                              FeedPersonalityMonsterRequest{basePlayerMonsterID, feedItemID},
                              std::move(responseDelegate));
}

// Empty slots are removed as in ComposeMonster, so the server gets real monster ids only.
void ServerMonsterTransaction::LeaveMonster(const std::vector<int>& leavePlayerMonsterIDList,
                                            TransactionResponseDelegate responseDelegate) {
    SendRequest<BaseResponse>("Game/Monster/LeaveMonster.php",
                              LeaveMonsterRequest{WithoutEmpty(leavePlayerMonsterIDList)},
                              std::move(responseDelegate));
}

// Sends the id without the wanted lock state, so the request can't say whether the monster should
// end up locked or unlocked.
void ServerMonsterTransaction::ToggleMonsterLock(int playerMonsterID,
                                                 TransactionResponseDelegate responseDelegate) {
    SendRequest<BaseResponse>("Game/Monster/ToggleMonsterLock.php", ToggleMonsterLockRequest{playerMonsterID},
                              std::move(responseDelegate));
}

// The list bypasses WithoutEmpty on purpose: its entries are positions, and dropping one would
// shift those after it.
void ServerMonsterTransaction::RearrangeMonsterActiveSkill(int playerMonsterID,
                                                           const std::vector<int>& skillIndexList,
                                                           TransactionResponseDelegate responseDelegate) {
    SendRequest<BaseResponse>("Game/Monster/RearrangeMonsterActiveSkill.php",
                              RearrangeMonsterActiveSkillRequest{playerMonsterID, skillIndexList},
                              std::move(responseDelegate));
}
