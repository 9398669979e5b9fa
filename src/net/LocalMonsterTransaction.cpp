/*
 * Answers the monster requests without looking at their arguments, which is why the parameters
 * have no names. No monster is checked, changed or stored here; a caller must do that itself once
 * the answer arrives. Composing and evolving fill in their own reply types, while the others share
 * one helper.
 */
#include "net/LocalMonsterTransaction.h"

#include "data/MonsterTransactionResponses.h"
#include "frame/JsonWrapper.h"

namespace {

// Sends a default BaseResponse as JSON. A null delegate is allowed and makes the call do nothing.
void AnswerSuccess(const TransactionResponseDelegate& responseDelegate) {
    if (responseDelegate) responseDelegate(JsonWrapper::ToJson(BaseResponse{}));
}

}  // namespace

void LocalMonsterTransaction::ComposeMonster(int, const std::vector<int>&,
                                             TransactionResponseDelegate responseDelegate) {
    ComposeMonsterResponse response;
    // Set explicitly because the outcome of a composition is part of its reply; no chance is
    // rolled, so the same result comes back each time.
    response.resultType = eMonsterCompositionResultType::Success;
    // Creates the optional list with no entries, so the reply has a list although no mission
    // progress is reported.
    response.updatedMissionProgressDataList.emplace();
    if (responseDelegate) responseDelegate(JsonWrapper::ToJson(response));
}

void LocalMonsterTransaction::EvolveMonster(int, int, const std::vector<int>&, const std::vector<int>&,
                                            TransactionResponseDelegate responseDelegate) {
    EvolveMonsterResponse response;
    // Present but empty, as in ComposeMonster.
    response.updatedMissionProgressDataList.emplace();
    if (responseDelegate) responseDelegate(JsonWrapper::ToJson(response));
}

void LocalMonsterTransaction::FeedActiveSkillMonster(int, int, int,
                                                     TransactionResponseDelegate responseDelegate) {
    AnswerSuccess(responseDelegate);
}
void LocalMonsterTransaction::FeedPassiveSkillMonster(int, int, int,
                                                      TransactionResponseDelegate responseDelegate) {
    AnswerSuccess(responseDelegate);
}
void LocalMonsterTransaction::FeedStatusMonster(int, int, int, TransactionResponseDelegate responseDelegate) {
    AnswerSuccess(responseDelegate);
}
void LocalMonsterTransaction::FeedPersonalityMonster(int, int, TransactionResponseDelegate responseDelegate) {
    AnswerSuccess(responseDelegate);
}
// An empty list of monsters is answered like any other.
void LocalMonsterTransaction::LeaveMonster(const std::vector<int>&,
                                           TransactionResponseDelegate responseDelegate) {
    AnswerSuccess(responseDelegate);
}
void LocalMonsterTransaction::ToggleMonsterLock(int, TransactionResponseDelegate responseDelegate) {
    AnswerSuccess(responseDelegate);
}
void LocalMonsterTransaction::RearrangeMonsterActiveSkill(int, const std::vector<int>&,
                                                          TransactionResponseDelegate responseDelegate) {
    AnswerSuccess(responseDelegate);
}
