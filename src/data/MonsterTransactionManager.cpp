/*
 * Sends monster requests through the current transaction and carries their outcome into the player
 * record. Each request method takes the same path: log the call, pass the arguments on, and hand
 * over a reply object built from a name, an apply step and the caller's callback. The apply step
 * keeps its own copies of the arguments and runs the matching monster_request rule through
 * ApplyToPlayer on the one record held by PlayerDataManager. The transaction call and the rule
 * must stand for the same action with the same arguments, or the record in memory would drift from
 * the server's.
 */
#include "data/MonsterTransactionManager.h"

#include "data/MonsterRequestRules.h"
#include "data/OfflineRecord.h"
#include "data/PlayerDataManager.h"
#include "net/LocalMonsterTransaction.h"
#include "net/ServerMonsterTransaction.h"

namespace {

// Runs `change` on the current record, if there is one, and stores it when offline.
template <class Change>
void ApplyToPlayer(Change&& change) {
    // A reference to the manager's own pointer, so the change works on the live record and not on
    // a copy.
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    // A reply may come while no record is installed; then there is nothing to change and nothing
    // to store.
    if (!player) return;
    change(*player);
    // Storing has to follow the change, or the old state would be written. It runs even when a
    // rule refused, because the rules' true or false answers are not passed back to this point.
    offline_record::StoreIfOffline();
}

// Gives log text only. The switch has no default, so a compiler that checks enum switches can
// point out a result type added later without a case here.
std::string ResultTypeText(eMonsterCompositionResultType type) {
    switch (type) {
        case eMonsterCompositionResultType::Success:
            return "Success";
        case eMonsterCompositionResultType::GreatSuccess:
            return "GreatSuccess";
        case eMonsterCompositionResultType::SuperSuccess:
            return "SuperSuccess";
        case eMonsterCompositionResultType::GodSuccess:
            return "GodSuccess";
    }
    // A value without a case leaves the switch and is written as its number, so the log still
    // shows what arrived: 12 without a case gives "12".
    return std::to_string(static_cast<int>(type));
}

}  // namespace

// Both factories return a new object under the interface type, owned by the receiver, so the
// request methods are written once for either kind.
std::unique_ptr<IMonsterTransactable> MonsterTransactionManager::MakeServer() {
    return std::make_unique<ServerMonsterTransaction>();
}

std::unique_ptr<IMonsterTransactable> MonsterTransactionManager::MakeLocal() {
    return std::make_unique<LocalMonsterTransaction>();
}

// The feed list goes to the transaction, and later to the rule, just as the caller gave it; zeros
// are not filtered out in this method.
void MonsterTransactionManager::ComposeMonster(int basePlayerMonsterID,
                                               const std::vector<int>& feedPlayerMonsterIDList,
                                               ComposeMonsterResponseDelegate responseDelegate) {
    LogCall("ComposeMonster");
    transaction->ComposeMonster(
        basePlayerMonsterID, feedPlayerMonsterIDList,
        transaction::Reply<ComposeMonsterResponse>(
            "ComposeMonster",
            [basePlayerMonsterID, feedPlayerMonsterIDList](ComposeMonsterResponse& response) {
                // This inner lambda may capture by reference because ApplyToPlayer runs it before
                // returning. The outer one must copy, since it is kept inside the reply object and
                // the caller's vector may be gone when it runs.
                ApplyToPlayer([&](PlayerInfo& player) {
                    // The grade of success comes from the reply and is not worked out here, so the
                    // rule reaches the same outcome as the server.
                    monster_request::ComposeMonster(player, basePlayerMonsterID, feedPlayerMonsterIDList,
                                                    response.resultType);
                    // Mission progress is set inside the same change as the composition, so one
                    // store covers both and no half-applied record is saved between them.
                    monster_request::ApplyMissionProgress(player, response.updatedMissionProgressDataList);
                });
            },
            std::move(responseDelegate),
            [](const ComposeMonsterResponse& r) {
                // Adds the grade to the reply's log text; a GreatSuccess gives "
                // resultType:GreatSuccess".
                std::string extra = " resultType:";
                extra += ResultTypeText(r.resultType);
                return extra;
            }));
}

// The reply brings back only mission progress, so the evolved monster is worked out by the rule
// from the evolution and the skill lists that were requested.
void MonsterTransactionManager::EvolveMonster(int basePlayerMonsterID, int monsterEvolutionID,
                                              const std::vector<int>& activeSkillIDList,
                                              const std::vector<int>& passiveSkillIDList,
                                              EvolveMonsterResponseDelegate responseDelegate) {
    LogCall("EvolveMonster");
    transaction->EvolveMonster(
        basePlayerMonsterID, monsterEvolutionID, activeSkillIDList, passiveSkillIDList,
        transaction::Reply<EvolveMonsterResponse>(
            "EvolveMonster",
            [=](EvolveMonsterResponse& response) {
                ApplyToPlayer([&](PlayerInfo& player) {
                    monster_request::EvolveMonster(player, basePlayerMonsterID, monsterEvolutionID,
                                                   activeSkillIDList, passiveSkillIDList);
                    monster_request::ApplyMissionProgress(player, response.updatedMissionProgressDataList);
                });
            },
            std::move(responseDelegate)));
}

// Takes the same arguments as FeedPassiveSkillMonster, so the compiler would not notice if the two
// were mixed up; the transaction call and the rule must both be the active one.
void MonsterTransactionManager::FeedActiveSkillMonster(int basePlayerMonsterID, int feedItemID,
                                                       int skillSlotIndex,
                                                       BaseResponseDelegate responseDelegate) {
    LogCall("FeedActiveSkillMonster");
    transaction->FeedActiveSkillMonster(basePlayerMonsterID, feedItemID, skillSlotIndex,
                                        transaction::Reply<BaseResponse>(
                                            "FeedActiveSkillMonster",
                                            [=](BaseResponse&) {
                                                // The reply's content is not needed: the rule
                                                // derives the new skill state from the request's
                                                // arguments alone, and there is no mission progress
                                                // to apply.
                                                ApplyToPlayer([&](PlayerInfo& player) {
                                                    monster_request::FeedActiveSkillMonster(
                                                        player, basePlayerMonsterID, feedItemID,
                                                        skillSlotIndex);
                                                });
                                            },
                                            std::move(responseDelegate)));
}

// The passive twin of FeedActiveSkillMonster; here skillSlotIndex counts within the passive
// skills.
void MonsterTransactionManager::FeedPassiveSkillMonster(int basePlayerMonsterID, int feedItemID,
                                                        int skillSlotIndex,
                                                        BaseResponseDelegate responseDelegate) {
    LogCall("FeedPassiveSkillMonster");
    transaction->FeedPassiveSkillMonster(basePlayerMonsterID, feedItemID, skillSlotIndex,
                                         transaction::Reply<BaseResponse>(
                                             "FeedPassiveSkillMonster",
                                             [=](BaseResponse&) {
                                                 ApplyToPlayer([&](PlayerInfo& player) {
                                                     monster_request::FeedPassiveSkillMonster(
                                                         player, basePlayerMonsterID, feedItemID,
                                                         skillSlotIndex);
                                                 });
                                             },
                                             std::move(responseDelegate)));
}

void MonsterTransactionManager::FeedStatusMonster(int basePlayerMonsterID, int feedItemID, int feedItemNum,
                                                  BaseResponseDelegate responseDelegate) {
    LogCall("FeedStatusMonster");
    // The same feedItemNum is sent and later applied, so the record is charged for the count that
    // was asked for, in a single step.
    transaction->FeedStatusMonster(basePlayerMonsterID, feedItemID, feedItemNum,
                                   transaction::Reply<BaseResponse>(
                                       "FeedStatusMonster",
                                       [=](BaseResponse&) {
                                           ApplyToPlayer([&](PlayerInfo& player) {
                                               monster_request::FeedStatusMonster(player, basePlayerMonsterID,
                                                                                  feedItemID, feedItemNum);
                                           });
                                       },
                                       std::move(responseDelegate)));
}

// Has neither slot nor count, as this feed acts on the monster as a whole.
void MonsterTransactionManager::FeedPersonalityMonster(int basePlayerMonsterID, int feedItemID,
                                                       BaseResponseDelegate responseDelegate) {
    LogCall("FeedPersonalityMonster");
    transaction->FeedPersonalityMonster(basePlayerMonsterID, feedItemID,
                                        transaction::Reply<BaseResponse>(
                                            "FeedPersonalityMonster",
                                            [=](BaseResponse&) {
                                                ApplyToPlayer([&](PlayerInfo& player) {
                                                    monster_request::FeedPersonalityMonster(
                                                        player, basePlayerMonsterID, feedItemID);
                                                });
                                            },
                                            std::move(responseDelegate)));
}

void MonsterTransactionManager::LeaveMonster(const std::vector<int>& leavePlayerMonsterIDList,
                                             BaseResponseDelegate responseDelegate) {
    LogCall("LeaveMonster");
    transaction->LeaveMonster(leavePlayerMonsterIDList, transaction::Reply<BaseResponse>(
                                                            "LeaveMonster",
                                                            [=](BaseResponse&) {
                                                                // The monsters leave the record only here, after the
                                                                // reply, so until then the screens still find them
                                                                // in it.
                                                                ApplyToPlayer([&](PlayerInfo& player) {
                                                                    monster_request::LeaveMonster(
                                                                        player, leavePlayerMonsterIDList);
                                                                });
                                                            },
                                                            std::move(responseDelegate)));
}

void MonsterTransactionManager::ToggleMonsterLock(int playerMonsterID,
                                                  BaseResponseDelegate responseDelegate) {
    LogCall("ToggleMonsterLock");
    // The request says "toggle" and not which state is wanted, so the rule must run once for each
    // accepted request; a second run would undo the first.
    transaction->ToggleMonsterLock(playerMonsterID, transaction::Reply<BaseResponse>(
                                                        "ToggleMonsterLock",
                                                        [=](BaseResponse&) {
                                                            ApplyToPlayer([&](PlayerInfo& player) {
                                                                monster_request::ToggleMonsterLock(
                                                                    player, playerMonsterID);
                                                            });
                                                        },
                                                        std::move(responseDelegate)));
}

// The indices refer to the slots as they stand before the move. With {2, 0, -1}, slot 0 gets the
// skill of old slot 2, slot 1 that of old slot 0, and slot 2 becomes empty. Applying the same list
// again would shuffle the skills once more.
void MonsterTransactionManager::RearrangeMonsterActiveSkill(int playerMonsterID,
                                                            const std::vector<int>& skillIndexList,
                                                            BaseResponseDelegate responseDelegate) {
    LogCall("RearrangeMonsterActiveSkill");
    transaction->RearrangeMonsterActiveSkill(playerMonsterID, skillIndexList,
                                             transaction::Reply<BaseResponse>(
                                                 "RearrangeMonsterActiveSkill",
                                                 [=](BaseResponse&) {
                                                     ApplyToPlayer([&](PlayerInfo& player) {
                                                         monster_request::RearrangeMonsterActiveSkill(
                                                             player, playerMonsterID, skillIndexList);
                                                     });
                                                 },
                                                 std::move(responseDelegate)));
}
