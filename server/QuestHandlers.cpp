/*
 * Answers the game's requests for borrowing a supporter, starting, resuming and finishing a quest,
 * and continuing a lost battle. StartQuest takes the BP, makes the run's draws and keeps them in
 * state.questRun; ResumeQuest rebuilds an answer from that run, and FinishQuest pays out against
 * it and then removes it. Rewards are thus drawn on the server at the start and matched at the end
 * with what the client reports, after FinishFits has checked the report. The start and finish
 * replies are stored as text, so that a request sent again gets the same answer without paying or
 * granting twice.
 */
#include <algorithm>
#include <map>
#include <set>

#include "battle/engine/BattleDataManager.h"
#include "data/CommonLogic.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "net/ContinueBattleTransaction.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestLogic.h"
#include "quest/runtime/QuestRecordRules.h"
#include "quest/runtime/QuestTransactionRecords.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "server/MissionProgress.h"
#include "server/PlayerDigest.h"
#include "server/QuestGrants.h"
#include "server/RaidBossState.h"

namespace {

using nlohmann::json;
using namespace game_rules;

// Random battles drawn for a run: enough for a long walk; the client takes them in order.
constexpr int kRandomBattlesPerRun = 12;
// Party indexes run from 0 to 4; ReadStartForm refuses others before the index is used to fetch a
// party.
constexpr int kPartyCount = 5;

// A lost battle is continued for the price of the continue service, as the client's offline
// continue takes it; with fewer stones the request is refused with the not-enough code and
// nothing is taken.
std::string ContinueBattle(const ApiRequest& request, Session& session) {
    // The field has to be present, but its value plays no part in the price or the payment.
    if (!feature::IntField(request, "QuestID")) return reply::Error(reply::c_request);
    const int price = ContinueBattleTransaction::Price();
    return reply::Error(ChangePlayer(session, [&](PlayerInfo& player) {
        // The check stands before Pay inside the same change, so the stones compared are the ones
        // paid from. The 0 returned on success goes through reply::Error as well, where code 0 is
        // the plain answer without an error.
        if (player.rm < price) return ContinueBattleTransaction::StoneNotEnoughCode;
        ContinueBattleTransaction::Pay(player);
        return 0;
    }));
}

// Strangers offered besides the friends: other stored players, newest first, looked for among
// this many users.
constexpr int kStrangerCount = 10;
constexpr int kStrangerScan = 40;

// A stored player lending its support monster; none without one.
std::shared_ptr<PlayerQuestSupporterInfo> StoredSupporter(Session& session, int userID, bool isFriend) {
    // A player without a support monster gives null here, so callers can list what they get
    // without looking at monsterInfo again.
    auto supporter = feature::Supporter(session, userID, isFriend);
    return supporter && supporter->monsterInfo ? supporter : nullptr;
}

// The candidates a quest may borrow from: the player's friends, other stored players and the
// fixture's strangers, each user once.
RecordList<PlayerQuestSupporterInfo> SupporterCandidates(Session& session,
                                                         const std::filesystem::path& devData) {
    // session.user must be set when this is called, as it is read without a check.
    const int self = session.user->userID;
    std::vector<int> friends;
    // The friend list is copied out of the read, because the lookups below go to other players'
    // records.
    ReadPlayer(session, self, [&](PlayerInfo&, DevServerState& state) { friends = state.friends; });
    RecordList<PlayerQuestSupporterInfo> list;
    auto listed = [&](int userID) {
        return userID == self ||
               std::any_of(list.begin(), list.end(), [&](const auto& s) { return s->userID == userID; });
    };
    // Friends come first, so a user who is also found among the recent players or in the fixture
    // keeps the entry marked as a friend.
    for (int userID : friends)
        if (auto supporter = StoredSupporter(session, userID, true)) list.push_back(std::move(supporter));
    int strangers = 0;
    // Digests passed over in the loop use up the scan of 40 without counting toward the 10, so
    // fewer than 10 strangers can come out even when more players are stored.
    for (const auto& stranger : RecentDigests(session.db, self, kStrangerScan)) {
        if (strangers >= kStrangerCount) break;
        const int userID = stranger->userID;
        // The friend list is searched as well as the built list: a friend left out above for want
        // of a support monster must not come back as a stranger.
        if (listed(userID) || std::find(friends.begin(), friends.end(), userID) != friends.end()) continue;
        if (!stranger->supportMonster) continue;
        list.push_back(feature::Supporter(*stranger, false));
        ++strangers;
    }
    if (auto fixture = feature::Fixture<GetSupporterInfoResponse>(devData, "Game/Quest/GetSupporterInfo.php"))
        for (auto& stranger : fixture->supporterPlayerInfoList) {
            // Checked against the list as it grows, so a user ID repeated within the fixture is
            // also taken once.
            if (!stranger || listed(stranger->userID)) continue;
            // The fixture names a monster and its level only; a real server sends its status too.
            if (stranger->monsterInfo) PlayerLogic::UpdatePlayerMonsterInfo(*stranger->monsterInfo);
            list.push_back(stranger);
        }
    return list;
}

std::string GetSupporterInfo(const ApiRequest& request, Session& session,
                             const std::filesystem::path& devData) {
    // Both fields must be present, but the candidates do not depend on their values.
    if (!IntField(request, "WorldID") || !IntField(request, "Level")) return reply::Error(reply::c_request);
    GetSupporterInfoResponse answer;
    answer.supporterPlayerInfoList = SupporterCandidates(session, devData);
    return feature::TypedReply(answer);
}

std::string RequestSupporter(const ApiRequest& request, Session& session,
                             const std::filesystem::path& devData) {
    // Nothing is stored for the request: it succeeds with code 0 when the user is among the
    // current candidates and is refused otherwise. The list is built anew, so a player offered
    // earlier may have dropped out of it.
    auto friendID = IntField(request, "FriendID");
    if (!friendID) return reply::Error(reply::c_request);
    for (const auto& candidate : SupporterCandidates(session, devData))
        if (candidate->userID == *friendID) return reply::Error(0);
    return reply::Error(c_invalid);
}

// The numbers a start names. ReadStartForm guarantees that they were sent and that partyIndex is
// in range; whether the quest, area and supporter exist is left to StartQuest.
struct StartForm {
    int worldID, areaID, questID, difficulty, partyIndex, supporterUserID, supporterPlayerMonsterID;
};

std::optional<StartForm> ReadStartForm(const ApiRequest& request) {
    auto object = RequestObject(request);
    if (!object) return std::nullopt;
    StartForm form{};
    // Pairs each JSON key with the member it fills. A new member needs a row here, or it stays 0
    // unnoticed, and a part in StartKey if it tells two starts apart.
    const std::pair<const char*, int*> fields[] = {
        {"worldID", &form.worldID},
        {"areaID", &form.areaID},
        {"questID", &form.questID},
        {"difficulty", &form.difficulty},
        {"partyIndex", &form.partyIndex},
        {"supporterUserID", &form.supporterUserID},
        {"supporterPlayerMonsterID", &form.supporterPlayerMonsterID}};
    for (auto [key, out] : fields) {
        auto value = feature::IntMember(*object, key);
        if (!value) return std::nullopt;
        *out = *value;
    }
    if (form.partyIndex < 0 || form.partyIndex >= kPartyCount) return std::nullopt;
    return form;
}

// Joins the whole form into one text, such as 1/2/30/0/4/77/5, by which StartQuest knows a
// repeated start. The slashes keep neighbours apart: without them 1 and 23 would read the same as
// 12 and 3.
std::string StartKey(const StartForm& f) {
    return std::to_string(f.worldID) + "/" + std::to_string(f.areaID) + "/" + std::to_string(f.questID) +
           "/" + std::to_string(f.difficulty) + "/" + std::to_string(f.partyIndex) + "/" +
           std::to_string(f.supporterUserID) + "/" + std::to_string(f.supporterPlayerMonsterID);
}

// Draws the run's random battles by encounterRate, in encounter order.
std::vector<int> DrawRandomBattles(int questID) {
    auto battles = QuestDataManager::Instance()->GetQuestRandomBattleMasterInfoList(questID);
    long long total = 0;
    // Negative rates count as 0 here and are skipped in the loop below. The two must agree, or d
    // could run past the last battle and leave an encounter without one.
    for (const auto& b : battles) total += std::max(0, b->encounterRate);
    std::vector<int> out;
    // Without a usable rate the list is empty, and DrawRandomRewards then leaves out the slots
    // bound to random battles.
    if (total <= 0) return out;
    for (int i = 0; i < kRandomBattlesPerRun; ++i) {
        // With rates 30 and 70, d lies in 0 to 99. d = 45 is not below 30, becomes 15, and picks
        // the second battle. Each encounter is drawn from the full list again, so a battle can
        // come up several times.
        int d = CommonLogic::RandomRange(0, static_cast<int>(std::min<long long>(total, 0x7fffffff) - 1));
        for (const auto& b : battles) {
            if (b->encounterRate <= 0) continue;
            if (d < b->encounterRate) {
                out.push_back(b->questRandomBattleID);
                break;
            }
            d -= b->encounterRate;
        }
    }
    return out;
}

// A battle's reward row for an enemy party: a group by its dropRate, then a row of the group.
int DrawBattleReward(int enemyPartyID) {
    const auto* battle = BattleDataManager::Instance();
    // The rates are taken off r until it reaches 0 or less. With group rates 0.3 and 0.5, r = 0.6
    // falls to 0.3 and then to -0.2, which picks the second group; r = 0.9 is still above 0 at the
    // end and gives no reward.
    float r = CommonLogic::RandomFloat();
    for (const auto& group : battle->GetEnemyPartyRewardGroupMasterInfoList(enemyPartyID)) {
        r -= group->dropRate;
        if (r > 0.0f) continue;
        float q = CommonLogic::RandomFloat();
        for (const auto& row : battle->GetEnemyPartyRewardMasterInfoList(group->rewardGroupID)) {
            q -= row->dropRate;
            if (q <= 0.0f) return row->enemyPartyRewardID;
        }
        // The chosen group is final: when its rows leave q above 0 there is no reward, and later
        // groups are not tried.
        return 0;
    }
    return 0;
}

// One drawn slot per random reward master of the quest, bound to an event of this run; a slot
// whose draw yields nothing is left out.
std::vector<StartQuestResponse::RewardInfo> DrawRandomRewards(int questID,
                                                              const std::vector<int>& randomBattles) {
    const auto* quests = QuestDataManager::Instance();
    std::vector<StartQuestResponse::RewardInfo> out;
    for (const auto& slot : quests->GetQuestRandomRewardMasterInfoList(questID)) {
        StartQuestResponse::RewardInfo info;
        // The slot's master ID goes with the reward, because GrantFinish looks up the condition
        // type by it and needs that to know what conditionParam and rewardID refer to.
        info.questRandomRewardID = slot->questRandomRewardID;
        info.number = 1;
        switch (slot->conditionType) {
            case eQuestRandomRewardConditionType::RandomBattle: {
                // A continue inside this switch moves on to the next slot, so a quest without a
                // fitting event yields no entry for it.
                if (randomBattles.empty()) continue;
                // n is the 1-based number of an encounter, not an ID: n = 3 binds the reward to
                // the third random battle, and GrantFinish pays it once at least three were
                // fought. The other condition types store the ID of the chosen master instead.
                const int n = CommonLogic::RandomRange(1, static_cast<int>(randomBattles.size()));
                auto master =
                    quests->GetQuestRandomBattleMasterInfo(randomBattles[static_cast<size_t>(n - 1)]);
                info.conditionParam = n;
                info.rewardID = master ? DrawBattleReward(master->enemyPartyID) : 0;
                break;
            }
            case eQuestRandomRewardConditionType::SymbolBattle: {
                auto list = quests->GetQuestSymbolBattleMasterInfoList(questID);
                if (list.empty()) continue;
                const auto& pick =
                    list[static_cast<size_t>(CommonLogic::RandomRange(0, static_cast<int>(list.size()) - 1))];
                info.conditionParam = pick->questSymbolBattleID;
                info.rewardID = DrawBattleReward(pick->enemyPartyID);
                break;
            }
            case eQuestRandomRewardConditionType::EventBattle: {
                auto list = quests->GetQuestEventBattleMasterInfoList(questID);
                if (list.empty()) continue;
                const auto& pick =
                    list[static_cast<size_t>(CommonLogic::RandomRange(0, static_cast<int>(list.size()) - 1))];
                info.conditionParam = pick->questEventBattleID;
                info.rewardID = DrawBattleReward(pick->enemyPartyID);
                break;
            }
            case eQuestRandomRewardConditionType::Treasure: {
                auto list = quests->GetQuestTreasureMasterInfoList(questID);
                if (list.empty()) continue;
                const auto& pick =
                    list[static_cast<size_t>(CommonLogic::RandomRange(0, static_cast<int>(list.size()) - 1))];
                // This ID is from the treasure reward table, while the battle cases store an enemy
                // party reward ID. GrantFinish has to read each from its own table.
                auto reward =
                    QuestLogic::GetRandomTreasureRewardMasterInfoWithTreasureID(pick->questTreasureID);
                info.conditionParam = pick->questTreasureID;
                info.rewardID = reward ? reward->questTreasureRewardID : 0;
                break;
            }
            default:
                continue;
        }
        if (info.rewardID != 0) out.push_back(info);
    }
    return out;
}

// The four values must match in one link row; a quest that exists but belongs to another area or
// difficulty is not selectable through this form.
bool QuestInArea(const StartForm& form) {
    const auto& links = AreaDataManager::Instance()->GetAreaQuestMasterInfoList();
    if (!links) return false;
    for (const auto& link : *links)
        if (link && link->worldID == form.worldID && link->areaID == form.areaID &&
            static_cast<int>(link->difficulty) == form.difficulty && link->questID == form.questID)
            return true;
    return false;
}

std::string StartQuest(const ApiRequest& request, Session& session, const std::filesystem::path& devData) {
    auto form = ReadStartForm(request);
    if (!form) return reply::Error(reply::c_request);
    // Checked before the supporter lookup, which reads session.user.
    if (!session.user) return reply::Error(reply::c_uuid);
    std::shared_ptr<PlayerQuestSupporterInfo> supporter;
    // The supporter is found before the player change begins, as the lookup makes reads of its
    // own. The monster ID must match along with the user, so a supporter who has since changed
    // monsters is not taken. An ID of 0 or less means that the player goes without one.
    if (form->supporterUserID > 0)
        for (auto& candidate : SupporterCandidates(session, devData))
            if (candidate->userID == form->supporterUserID && candidate->monsterInfo &&
                candidate->monsterInfo->playerMonsterID == form->supporterPlayerMonsterID)
                supporter = candidate;

    const std::string startKey = StartKey(*form);
    StartQuestResponse answer;
    std::string repeated;
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        // One run at a time: the start of the standing run, sent again (a double tap, a re-post,
        // a start whose answer was lost), gets that run's answer and pays nothing more.
        if (const auto& standing = state.questRun; standing && player.questID == standing->questID &&
                                                   !standing->startReply.empty() &&
                                                   standing->startKey == startKey) {
            // This comes before the BP test on purpose: the first start has already paid, so a
            // repeat could otherwise be answered with a shortage.
            repeated = standing->startReply;
            return 0;
        }
        auto quest = QuestDataManager::Instance()->GetQuestMasterInfo(form->questID);
        // Filled in before the refusals below, so a refused start also tells the client its
        // current BP. Those refusals return 0 with their reason in answer.result and change
        // nothing in the record.
        answer.bp = player.bp;
        answer.bpRecvSec = SecondsUntilFullBP(player, state);
        if (!quest || !QuestInArea(*form)) {
            answer.result = StartQuestResponse::eResult::Unselectable;
            return 0;
        }
        // A supporter that was asked for but not found refuses the start instead of letting it go
        // on without one.
        if (form->supporterUserID > 0 && !supporter) {
            answer.result = StartQuestResponse::eResult::InvalidSupporter;
            return 0;
        }
        const auto party = player.GetPartyMonsterInfoList(form->partyIndex);
        const int cost = QuestLogic::CalcQuestPlayCost(*quest, player, party);
        if (player.bp < cost) {
            answer.result = StartQuestResponse::eResult::BPShortage;
            return 0;
        }
        // Kept for SecondsUntilFullBPAfterChange at the end, which needs the BP from before the
        // payment.
        const int bpBefore = player.bp;
        player.bp -= cost;

        // Held until the change ends, as the draws for battles, rewards, the friend reward and the
        // raid boss follow one another below.
        auto lock = LockGenerator();
        auto run = std::make_shared<QuestRunState>();
        run->runID = ++state.questRunCount;
        run->questID = form->questID;
        run->worldID = form->worldID;
        run->areaID = form->areaID;
        run->difficulty = form->difficulty;
        run->partyIndex = form->partyIndex;
        run->supporterUserID = supporter ? supporter->userID : 0;
        // A copy of the supporter as it is now. The finish feeds this copy and a resume shows it,
        // whatever its owner does with the monster meanwhile.
        run->supporterJson = supporter ? JsonWrapper::ToJson(*supporter) : std::string();
        run->randomBattleIDs = DrawRandomBattles(form->questID);
        // Drawn after the battles, since a random battle reward is bound to a position in this
        // run's encounter list.
        const auto rewards = DrawRandomRewards(form->questID, run->randomBattleIDs);
        run->randomRewardsJson = JsonWrapper::ToJson(rewards);
        // The achievement reward is kept as the quest's ID, and its row is drawn at the finish.
        // The friend reward differs: its row is drawn just below, at the rank held now, and 0
        // stands for none.
        run->achievementRewardID = quest->achievementRewardID;
        auto friendRow = QuestLogic::GetRandomFriendRewardMasterInfo(quest->friendRewardID, player.rank);
        run->friendRewardID = friendRow ? friendRow->questRewardID : 0;
        answer.raidBossInfo = raid_boss::DrawEncounter(player, state, form->questID);

        answer.result = StartQuestResponse::eResult::Success;
        answer.achievementRewardID = run->achievementRewardID;
        answer.friendRewardID = run->friendRewardID;
        // Despite the field's name these are random battle IDs, the same list FoughtBattles later
        // uses to find the enemy parties.
        answer.randomBattlePartyIDList = run->randomBattleIDs;
        answer.randomRewardInfoList = rewards;
        answer.additionalFeedingRandomNumber =
            CommonLogic::RandomRange(0, QuestLogic::AdditionalFeedingRandomNumberWidth - 1);
        // The rates sent are the ones kept in the run, which GrantFinish uses too, so the client's
        // sums and the server's start from the same numbers.
        answer.questMonsterExpRate = run->monsterExpRate;
        answer.questBuddyExpRate = run->buddyExpRate;
        answer.bp = player.bp;

        StartQuestRequest started;
        started.worldID = form->worldID;
        started.areaID = form->areaID;
        started.questID = form->questID;
        started.difficulty = form->difficulty;
        started.partyIndex = form->partyIndex;
        started.supporterUserID = form->supporterUserID;
        started.supporterPlayerMonsterID = form->supporterPlayerMonsterID;
        // Makes the start's changes to the player record from the request and the answer. It needs
        // the finished draws, so it comes after they are filled in.
        quest_record::ApplyQuestStart(player, started, answer);
        // The reply of the previous run goes away once a new run begins, so it cannot be handed
        // out as the answer to this one.
        state.lastFinishReply.clear();
        // Set after the start was applied and before the reply is turned into text below, or a
        // repeated start would carry the older waiting time.
        answer.bpRecvSec = SecondsUntilFullBPAfterChange(player, state, bpBefore);
        run->startKey = startKey;
        // Stored last, when the answer is complete: a repeat returns this text as it stands, with
        // the BP of the first start.
        run->startReply = feature::TypedReply(answer);
        state.questRun = std::move(run);
        return 0;
    });
    // A code other than 0 means the change itself failed. Refusals such as a BP shortage are
    // normal answers and go out through the last line.
    if (code != 0) return reply::Error(code);
    if (!repeated.empty()) return repeated;
    return feature::TypedReply(answer);
}

std::string ResumeQuest(const ApiRequest&, Session& session) {
    if (!session.user) return reply::Error(reply::c_uuid);
    ResumeQuestResponse answer;
    // Stands unless the read finds a run, so a player without one gets a normal answer saying that
    // nothing can be resumed.
    answer.result = ResumeQuestResponse::eResult::Unselectable;
    auto read = ReadPlayer(session, session.user->userID, [&](PlayerInfo& player, DevServerState& state) {
        const auto& run = state.questRun;
        // The run and the player record must name the same quest; a run the record no longer
        // points to is not offered.
        if (!run || player.questID != run->questID) return;
        answer.result = ResumeQuestResponse::eResult::Success;
        // An empty text means the run has no supporter. A text that cannot be read back also
        // leaves the field unset, and the resume still succeeds.
        if (!run->supporterJson.empty())
            if (auto supporter = JsonWrapper::ToObject<PlayerQuestSupporterInfo>(run->supporterJson))
                answer.supporterInfo = std::make_shared<PlayerQuestSupporterInfo>(std::move(*supporter));
        answer.randomBattlePartyIDList = run->randomBattleIDs;
        if (auto rewards =
                JsonWrapper::ToObject<std::vector<StartQuestResponse::RewardInfo>>(run->randomRewardsJson))
            answer.randomRewardInfoList = std::move(*rewards);
        // The raid boss comes from the player's state and not from the run, so its fields are
        // copied one by one into the form a start answer uses.
        if (const auto& met = state.raidMet) {
            answer.raidBossInfo = std::make_shared<StartQuestResponse::RaidBossInfo>();
            answer.raidBossInfo->playerRaidBossID = met->playerRaidBossID;
            answer.raidBossInfo->raidBossID = met->raidBossID;
            answer.raidBossInfo->level = met->level;
            answer.raidBossInfo->maxHP = met->maxHP;
        }
    });
    // An empty result means there was no player to read, which is told apart from a read that
    // ended with an error code.
    if (!read) return reply::Error(reply::c_uuid);
    if (*read != 0) return reply::Error(*read);
    return feature::TypedReply(answer);
}

// Monsters a single reward row may give; a larger number in the masters is cut to it.
constexpr int kMonstersPerReward = 10;

// The reward of a drawn slot the run really earned, granted to the record; new monsters are
// appended to `added`.
void GrantObject(PlayerInfo& player, eObjectType type, int id, int num,
                 RecordList<PlayerMonsterInfo>& added) {
    // Besides the drawn slots this pays the achievement and friend rewards and the manure. Types
    // not named here give nothing.
    switch (type) {
        case eObjectType::Item:
            if (id > 0 && num > 0) player.AddItem(id, num);
            break;
        case eObjectType::Monster:
            // A num of 0 or less runs no turn, and a monster that could not be made is skipped, so
            // added holds real monsters.
            for (int i = 0; i < std::min(num, kMonstersPerReward); ++i)
                if (auto monster = AddNewMonster(player, id)) added.push_back(std::move(monster));
            break;
        case eObjectType::GM:
            player.gm += num;
            break;
        case eObjectType::RM:
            player.AddRM(num);
            break;
        case eObjectType::Ring:
            player.ring += num;
            break;
        default:
            break;
    }
}

// The request names only what this quest holds and the player carries; else it is refused.
bool FinishFits(const FinishQuestRequest& finish, const PlayerInfo& player, int questID) {
    const auto* quests = QuestDataManager::Instance();
    std::set<int> seen;
    // A negative count would become a huge one when FoughtBattles casts it; the upper bound limits
    // the number of battles a request can make the server work through.
    if (finish.randomBattleCount < 0 || finish.randomBattleCount > 10000) return false;
    if (finish.symbolBattleInfoList)
        for (const auto& b : *finish.symbolBattleInfoList) {
            auto master = quests->GetQuestSymbolBattleMasterInfo(b.symbolBattleID);
            // The insert fails for an ID already seen, so the same battle cannot be reported twice
            // to be paid twice.
            if (!master || master->questID != questID || !seen.insert(b.symbolBattleID).second) return false;
        }
    // Cleared between the lists, because a symbol battle, an event battle and a treasure may share
    // a number without being the same thing.
    seen.clear();
    if (finish.eventBattleInfoList)
        for (const auto& b : *finish.eventBattleInfoList) {
            auto master = quests->GetQuestEventBattleMasterInfo(b.eventBattleID);
            if (!master || master->questID != questID || !seen.insert(b.eventBattleID).second) return false;
        }
    seen.clear();
    if (finish.treasureIDList)
        for (int id : *finish.treasureIDList) {
            auto master = quests->GetQuestTreasureMasterInfo(id);
            if (!master || master->questID != questID || !seen.insert(id).second) return false;
        }
    // Used and fed items are added up per item before the stock is compared. With 3 owned, using 2
    // and feeding 2 would each pass alone, but the sum of 4 is refused.
    std::map<int, int> needed;
    if (finish.useItemList)
        for (const auto& used : *finish.useItemList) {
            // A negative number would lower the sum and hide other uses of the same item.
            if (used.itemNum < 0) return false;
            needed[used.itemID] += used.itemNum;
        }
    if (finish.feedItemIDListList) {
        if (finish.feedItemIDListList->size() > static_cast<size_t>(QuestLogic::FeedingCountMax))
            return false;
        for (const auto& slots : *finish.feedItemIDListList) {
            if (slots.size() > static_cast<size_t>(QuestLogic::FeedItemNum)) return false;
            for (int id : slots)
                if (id != QuestLogic::GoodJobFeedItemID) ++needed[id];
        }
    }
    for (const auto& [id, num] : needed) {
        // An item listed with a total of 0 need not be owned.
        if (num == 0) continue;
        auto owned = PlayerLogic::GetPlayerItemInfo(player, id);
        if (!owned || owned->num < num) return false;
    }
    return true;
}

// Needs a standing run and a request that passed FinishFits, with the generator's lock held for
// the draws. It changes the player directly while filling the answer, then applies that answer to
// the record. The run is held by reference, so state.questRun must stay set until this returns.
FinishQuestResponse GrantFinish(PlayerInfo& player, DevServerState& state, const FinishQuestRequest& finish) {
    const QuestRunState& run = *state.questRun;
    const auto* quests = QuestDataManager::Instance();
    FinishQuestResponse answer;
    // Item IDs whose number changed, by use or by reward. Being a set, it lists an item once
    // however often it was touched.
    std::set<int> touchedItems;
    auto use = [&](int id, int num) {
        if (num <= 0) return;
        player.RemoveItem(id, num);
        touchedItems.insert(id);
    };
    if (finish.useItemList)
        for (const auto& used : *finish.useItemList) use(used.itemID, used.itemNum);
    if (finish.feedItemIDListList)
        for (const auto& slots : *finish.feedItemIDListList)
            for (int id : slots)
                if (id != QuestLogic::GoodJobFeedItemID) use(id, 1);

    auto quest = quests->GetQuestMasterInfo(run.questID);
    auto questInfo = player.GetQuestInfo(run.questID);
    int rankExp = player.rankExp;
    bool recountRank = false;
    RecordList<PlayerMonsterInfo> addedMonsters;
    std::vector<std::shared_ptr<PlayerMonsterInfo>> members;
    // The members as text before any grant. Comparing with it at the end shows which of them
    // changed, whether through battles or feeding.
    std::vector<std::string> membersBefore;
    for (auto& member : player.GetPartyMonsterInfoList(run.partyIndex))
        if (member) {
            // These pointers are what GrantBattleExp and Feed write through, so both work on the
            // same objects and the second sees the gains of the first.
            members.push_back(member);
            membersBefore.push_back(JsonWrapper::ToJson(*member));
        }

    // The party keeps what it won in battle. A run that ends without its goal ended on a lost
    // battle, which gives nothing, when it won fewer battles than it fought; a give-up after a
    // won battle keeps that battle. A finish that does not count its wins is taken as lost.
    auto battles = quest_grants::FoughtBattles(finish, run.randomBattleIDs);
    const int won = finish.battleMissionData ? finish.battleMissionData->battleCount : 0;
    // With three battles fought and two won, a run without a clear loses the third; with three won
    // it keeps them all. The lost battle is the last one, which is why the order from
    // FoughtBattles matters here.
    if (!finish.isClear && !battles.empty() && won < static_cast<int>(battles.size())) battles.pop_back();
    quest_grants::GrantBattleExp(members, battles, run.monsterExpRate);
    // Drawn rewards, the quest's own rewards, the clear count and the feedings belong to a cleared
    // quest; battle experience above does not depend on it.
    if (finish.isClear && quest) {
        auto rewards =
            JsonWrapper::ToObject<std::vector<StartQuestResponse::RewardInfo>>(run.randomRewardsJson);
        auto grant = [&](eObjectType type, int id, int num) {
            GrantObject(player, type, id, num, addedMonsters);
            if (type == eObjectType::Item) touchedItems.insert(id);
        };
        if (rewards)
            for (const auto& slot : *rewards) {
                auto master = quests->GetQuestRandomRewardMasterInfo(slot.questRandomRewardID);
                if (!master) continue;
                bool earned = false;
                switch (master->conditionType) {
                    case eQuestRandomRewardConditionType::RandomBattle:
                        // The parameter is an encounter number: a slot bound to encounter 3 is
                        // unpaid when two random battles were fought.
                        earned = slot.conditionParam <= finish.randomBattleCount;
                        break;
                    case eQuestRandomRewardConditionType::SymbolBattle:
                        earned = finish.symbolBattleInfoList &&
                                 std::any_of(
                                     finish.symbolBattleInfoList->begin(), finish.symbolBattleInfoList->end(),
                                     [&](const auto& b) { return b.symbolBattleID == slot.conditionParam; });
                        break;
                    case eQuestRandomRewardConditionType::EventBattle:
                        earned = finish.eventBattleInfoList &&
                                 std::any_of(
                                     finish.eventBattleInfoList->begin(), finish.eventBattleInfoList->end(),
                                     [&](const auto& b) { return b.eventBattleID == slot.conditionParam; });
                        break;
                    case eQuestRandomRewardConditionType::Treasure:
                        // Treasures are paid right here from their own table and then skip the
                        // lookup below, which reads battle rewards.
                        if (finish.treasureIDList &&
                            std::count(finish.treasureIDList->begin(), finish.treasureIDList->end(),
                                       slot.conditionParam))
                            if (auto row = quests->GetQuestTreasureRewardMasterInfo(slot.rewardID))
                                grant(row->rewardType, row->rewardID, row->rewardNum);
                        continue;
                    default:
                        continue;
                }
                if (earned)
                    if (auto row =
                            BattleDataManager::Instance()->GetEnemyPartyRewardMasterInfo(slot.rewardID))
                        grant(row->rewardType, row->rewardID, row->rewardNum);
            }
        // The rank is still the one from before this quest's experience, as the rise is worked out
        // further down.
        if (auto row = QuestLogic::GetRandomAchievementRewardMasterInfo(run.achievementRewardID, player.rank))
            grant(row->objectType, row->objectID, row->objectNum);
        if (run.supporterUserID > 0)
            if (auto row = quests->GetQuestFriendRewardMasterInfo(run.friendRewardID))
                grant(row->objectType, row->objectID, row->objectNum);

        player.gm += quest->rewardGM;
        // The gm above went straight into the record, but rank experience is gathered beside it,
        // so that the rank step can compare the old rank with the new one.
        rankExp += quest->rewardRankExp;
        recountRank = true;
        ++questInfo->clearCount;
        questInfo->clearTime = Now();
        std::shared_ptr<PlayerQuestSupporterInfo> supporter;
        if (!run.supporterJson.empty())
            if (auto read = JsonWrapper::ToObject<PlayerQuestSupporterInfo>(run.supporterJson))
                supporter = std::make_shared<PlayerQuestSupporterInfo>(std::move(*read));
        answer.dropManureInfoListList = quest_grants::Feed(
            members, supporter ? supporter->monsterInfo.get() : nullptr,
            finish.feedItemIDListList.value_or(std::vector<std::vector<int>>{}), run.buddyExpRate);
        // The supporter's drops are in these lists too and go to this player, like those of the
        // party.
        for (const auto& drops : *answer.dropManureInfoListList)
            for (const auto& drop : drops) grant(eObjectType::Item, drop.itemID, drop.itemNum);
    }
    // A copy made after the clear was counted, so the client receives the new count and time.
    answer.updatedPlayerQuestInfo = std::make_shared<PlayerQuestInfo>(*questInfo);
    // The rank the experience reaches, worked out beside the record: the record takes it, and the
    // BP refill of a rise, through the client's own finish step below.
    PlayerInfo ranked;
    ranked.rank = player.rank;
    ranked.rankExp = rankExp;
    ranked.maxPartyCost = player.maxPartyCost;
    ranked.expandPartyCost = player.expandPartyCost;
    if (recountRank) PlayerLogic::UpdatePlayerRank(ranked);
    // Built after the last grant: these are final totals, not gains, and anything granted later
    // would be missing from the answer.
    auto updated = std::make_shared<FinishQuestResponse::PlayerUpdatedInfo>();
    updated->rank = ranked.rank;
    updated->rankExp = ranked.rankExp;
    updated->gm = player.gm;
    updated->rm = player.rm;
    updated->ring = player.ring;
    updated->maxPartyCost = ranked.maxPartyCost;
    answer.playerUpdatedInfo = std::move(updated);
    for (int id : touchedItems) {
        auto item = PlayerLogic::GetPlayerItemInfo(player, id);
        auto entry = std::make_shared<PlayerItemInfo>();
        entry->itemID = id;
        // The number owned now; 0 tells the client that the last one is gone.
        entry->num = item ? item->num : 0;
        answer.updatedPlayerItemInfoList.push_back(std::move(entry));
    }
    // Members with the same text as before are left out, so the answer does not make the client
    // move or rewrite monsters that did not change.
    for (size_t i = 0; i < members.size(); ++i)
        if (JsonWrapper::ToJson(*members[i]) != membersBefore[i])
            answer.updatedPlayerMonsterInfoList.push_back(members[i]);
    for (auto& monster : addedMonsters) answer.updatedPlayerMonsterInfoList.push_back(std::move(monster));
    // A supporter who is already a friend is not offered again, and neither is one from a run that
    // was not cleared.
    answer.isSupporterFriendCandidate =
        finish.isClear && run.supporterUserID > 0 &&
        std::find(state.friends.begin(), state.friends.end(), run.supporterUserID) == state.friends.end();

    // Stored as the client applies the answer (a listed monster moves to the end, the run ends, a
    // rank rise refills BP), so both hold the same record.
    quest_record::ApplyQuestFinish(player, finish, answer);
    return answer;
}

// The quest's acts counted for the missions; the home information brings the new values.
void CountQuestMissions(PlayerInfo& player, const FinishQuestRequest& finish, int questID) {
    using V = eMissionTargetValue;
    // Passed with each count, so that it is tied to this quest.
    const mission_progress::Where where{eMissionTargetRange::Quest, questID};
    if (finish.isClear) mission_progress::Count(player, V::QuestClearCount, 1, where);
    mission_progress::Count(player, V::BattleWinCount, finish.battleCountTotal(), where);
    // Without battle data the detailed counts are left alone, and just the clear and the number of
    // battles are counted.
    if (const auto& b = finish.battleMissionData) {
        const std::pair<V, int> counts[] = {{V::ItemUseCount, b->itemUseCount},
                                            {V::AttackDodgeCount, b->attackDodgeCount},
                                            {V::AttackCriticalCount, b->attackCriticalCount},
                                            {V::PoisonDamageCount, b->poisonDamageCount},
                                            {V::BleedingDamageCount, b->bleedingDamageCount},
                                            {V::CounterAttackCount, b->counterAttackCount},
                                            {V::BarrierCount, b->barrierCount},
                                            {V::BarrierBreakCount, b->barrierBreakCount},
                                            {V::SkillBoostCount, b->skillBoostCount}};
        for (auto [value, amount] : counts) mission_progress::Count(player, value, amount, where);
    }
}

std::string FinishQuest(const ApiRequest& request, Session& session) {
    const std::string* text = request.form.Last("Request");
    if (!text) return reply::Error(reply::c_request);
    auto finish = JsonWrapper::ToObject<FinishQuestRequest>(*text);
    if (!finish) return reply::Error(reply::c_request);
    std::string out;
    // The whole finish is one change of the player: the check, the grants, the mission counts and
    // the end of the run.
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        if (!state.questRun) {
            // The client retries a finish whose answer it lost: the same answer, nothing granted.
            if (state.lastFinishReply.empty()) return c_invalid;
            out = state.lastFinishReply;
            return 0;
        }
        if (!FinishFits(*finish, player, state.questRun->questID)) return c_invalid;
        auto lock = LockGenerator();
        // Must stand before the run is cleared below, and before GrantFinish applies the finish to
        // the record.
        if (finish->isEncounterRaidBoss) raid_boss::RecordEncounter(player, state);
        out = feature::TypedReply(GrantFinish(player, state, *finish));
        // Reads the quest ID from the run, so it has to come before the run is dropped on the next
        // line.
        CountQuestMissions(player, *finish, state.questRun->questID);
        state.questRun = nullptr;
        // With the run gone, this text is what a retry receives; it stays until the next start
        // clears it.
        state.lastFinishReply = out;
        return 0;
    });
    if (code != 0) return reply::Error(code);
    return out;
}

}  // namespace

// Opens the candidate list to other handlers, so they offer the same supporters that StartQuest
// accepts.
RecordList<PlayerQuestSupporterInfo> feature::QuestSupporterCandidates(Session& session,
                                                                       const std::filesystem::path& devData) {
    return SupporterCandidates(session, devData);
}

void RegisterQuestHandlers(Router& router, const std::filesystem::path& devData) {
    // devData is captured by value, because the handlers are called after this function has
    // returned and a reference to its argument could be dead by then.
    router.Register("Game/Quest/GetSupporterInfo.php", Router::eFields::Common,
                    [devData](const ApiRequest& request, Session& session) {
                        return GetSupporterInfo(request, session, devData);
                    });
    router.Register("Game/Friend/FriendSupportRequest.php", Router::eFields::Common,
                    [devData](const ApiRequest& request, Session& session) {
                        return RequestSupporter(request, session, devData);
                    });
    router.Register("Game/Quest/StartQuest.php", Router::eFields::Common,
                    [devData](const ApiRequest& request, Session& session) {
                        return StartQuest(request, session, devData);
                    });
    // These handlers use no fixture, so they are registered directly without a lambda to pass the
    // folder.
    router.Register("Game/Quest/ResumeQuest.php", Router::eFields::Common, ResumeQuest);
    router.Register("Game/Quest/FinishQuest.php", Router::eFields::Common, FinishQuest);
    router.Register("Game/Battle/ContinueBattle.php", Router::eFields::Common, ContinueBattle);
}
