/*
 * Answers the monster requests, which all take the same path: read the fields from the request
 * object, work on the player inside ChangePlayer, and turn the returned code into a reply. Missing
 * or malformed fields are answered with c_request before the player is touched. Inside the
 * callback the checks come first and the monster_request call that makes the change comes last,
 * with zero meaning success. Compose and Evolve go one step further and count mission progress,
 * but only once the change has succeeded.
 */
#include "server/MonsterHandlers.h"

#include <algorithm>
#include <set>

#include "data/CommonLogic.h"
#include "data/ItemLogic.h"
#include "data/MonsterLogic.h"
#include "data/MonsterRequestRules.h"
#include "data/PlayerLogic.h"
#include "frame/ConstData.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "server/MissionProgress.h"
#include "server/Reply.h"

namespace {

using nlohmann::json;
using namespace game_rules;

std::optional<int> Int(const json& object, const char* key) {
    return feature::IntMember(object, key);
}

// All or nothing: a missing key, a value that is no array, too many entries or one bad entry gives
// nullopt. An empty array is a valid empty list, so callers that need at least one id test for
// that themselves.
std::optional<std::vector<int>> Ints(const json& object, const char* key, size_t maxSize) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->size() > maxSize) return std::nullopt;
    std::vector<int> out;
    for (const json& entry : *it) {
        if (!entry.is_number_integer()) return std::nullopt;
        // Read as 64 bits so that a number such as 3000000000 fails the range test instead of
        // being changed by the cast to int.
        auto value = entry.get<long long>();
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        out.push_back(static_cast<int>(value));
    }
    return out;
}

// Every id names an owned monster, once.
bool AllOwnedOnce(const PlayerInfo& player, const std::vector<int>& ids) {
    // The insert reports false for an id already seen, so the list 5, 5 fails even when monster 5
    // is owned. An empty list passes.
    std::set<int> seen;
    for (int id : ids)
        if (!seen.insert(id).second || !PlayerLogic::GetPlayerMonsterInfo(player, id)) return false;
    return true;
}

// The body is left out when code is not zero, so handlers can build it without looking at the
// outcome first.
std::string Answer(int code, json body = json::object()) {
    reply::Json out{{"Error", code}};
    if (code == 0)
        for (auto& [key, value] : body.items()) out[key] = value;
    return reply::Text(out);
}

// The server's draw of the result: each row weighs by its happenRate.
eMonsterCompositionResultType DrawResult() {
    // Weighted pick: with rates 70, 25 and 5 the total is 100. A random 0.8 gives pick 80, the
    // first row takes off 70, and the remaining 10 is below 25, so the second row wins. The rates
    // need not add up to any fixed sum.
    const auto& rows = MonsterDataManager::Instance()->GetMonsterCompositionResultMasterInfoList();
    float total = 0.0f;
    if (rows)
        for (const auto& row : *rows)
            if (row && row->happenRate > 0.0f) total += row->happenRate;
    // With no rows or no positive rate there is nothing to weigh, so the draw falls back to
    // Success.
    if (!rows || total <= 0.0f) return eMonsterCompositionResultType::Success;
    float pick = CommonLogic::RandomFloat() * total;
    for (const auto& row : *rows) {
        if (!row || row->happenRate <= 0.0f) continue;
        if (pick < row->happenRate) return row->resultType;
        pick -= row->happenRate;
    }
    // Reached when pick outlasts every row, which float rounding can cause. A total above zero has
    // already shown that the list is not empty, so back() is valid here.
    return rows->back() ? rows->back()->resultType : eMonsterCompositionResultType::Success;
}

std::string Compose(const ApiRequest& request, Session& session) {
    auto object = RequestObject(request);
    if (!object) return reply::Error(reply::c_request);
    auto base = Int(*object, "basePlayerMonsterID");
    auto feeds = Ints(*object, "feedPlayerMonsterIDList", ConstData::MonsterCompositionFeedNum);
    if (!base || !feeds || feeds->empty()) return reply::Error(reply::c_request);
    eMonsterCompositionResultType result = eMonsterCompositionResultType::Success;
    // result and moved live outside the callback because it can return only a code; the reply
    // reads them after ChangePlayer is done.
    std::vector<MissionProgressData> moved;
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        auto baseMonster = PlayerLogic::GetPlayerMonsterInfo(player, *base);
        // Three conditions in one: the base is owned, the base is not among its own feeds, and
        // each feed is owned and listed once.
        if (!baseMonster || std::count(feeds->begin(), feeds->end(), *base) || !AllOwnedOnce(player, *feeds))
            return c_invalid;
        auto rarity = MonsterLogic::RarityOf(*baseMonster);
        if (!rarity) return c_refused;
        // The price is checked before the draw, so a player short of gold never causes one.
        auto feedMonsters = PlayerLogic::GetPlayerMonsterInfoListWithPlayerMonsterIDList(player, *feeds);
        if (player.gm < MonsterLogic::CalcMonsterCompositionPrice(*baseMonster, *rarity, feedMonsters))
            return c_shortGold;
        {
            // The inner block releases the generator lock right after the draw, before the
            // composition is applied.
            auto lock = LockGenerator();
            result = DrawResult();
        }
        // Kept to measure the growth: 1 before and 3 after means two limit overs to count. This
        // relies on baseMonster pointing at the record that ComposeMonster updates.
        const int limitOverBefore = baseMonster->limitOverCount;
        if (!monster_request::ComposeMonster(player, *base, *feeds, result)) return c_refused;
        const int limitOvers = baseMonster->limitOverCount - limitOverBefore;
        // One composition counts as one, however many monsters were fed.
        moved = mission_progress::Count(player, eMissionTargetValue::MonsterComposeCount, 1);
        if (limitOvers > 0) {
            auto more =
                mission_progress::Count(player, eMissionTargetValue::MonsterLimitOverCount, limitOvers);
            // A target has a single targetValue, so it cannot match both counts, and the two lists
            // can simply be joined.
            moved.insert(moved.end(), more.begin(), more.end());
        }
        return 0;
    });
    return Answer(code, {{"resultType", static_cast<int>(result)},
                         {"updatedMissionProgressDataList", mission_progress::ReplyList(moved)}});
}

std::string Evolve(const ApiRequest& request, Session& session) {
    auto object = RequestObject(request);
    if (!object) return reply::Error(reply::c_request);
    auto base = Int(*object, "basePlayerMonsterID");
    auto evolutionID = Int(*object, "monsterEvolutionID");
    auto active = Ints(*object, "activeSkillIDList", ConstData::MonsterActiveSkillNum);
    auto passive = Ints(*object, "passiveSkillIDList", ConstData::MonsterPassiveSkillNum);
    if (!base || !evolutionID || !active || !passive) return reply::Error(reply::c_request);
    std::vector<MissionProgressData> moved;
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        auto monster = PlayerLogic::GetPlayerMonsterInfo(player, *base);
        if (!monster) return c_invalid;
        auto evolution = MonsterLogic::GetMonsterEvolutionMasterInfo(*evolutionID);
        auto master = MonsterLogic::MasterOf(*monster);
        // The evolution must start from the form the monster has now; an id that belongs to
        // another form is invalid.
        if (!evolution || !master || evolution->beforeMonsterID != monster->monsterID) return c_invalid;
        // A master row alone is not enough: the id must also appear in the list this lookup
        // returns for the monster's current form, otherwise the request is refused.
        auto open = MonsterLogic::GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(monster->monsterID);
        if (std::none_of(open.begin(), open.end(),
                         [&](const auto& e) { return e->monsterEvolutionID == *evolutionID; }))
            return c_refused;
        if (!PlayerLogic::IsPlayerMonsterEvolutionEnabled(*monster, *master)) return c_refused;
        // Gold and materials are tested one by one so that each shortage gets its own code, not
        // the general c_refused that a failed EvolveMonster gives.
        if (!PlayerLogic::IsPlayerMonsterEvolutionGold(player, *evolution)) return c_shortGold;
        if (!PlayerLogic::IsPlayerHaveMonsterEvolutionMaterial(
                player, *evolution, MonsterLogic::GetMonsterEvolutionMaterialMasterInfoList(*evolutionID)))
            return c_shortItem;
        if (!monster_request::EvolveMonster(player, *base, *evolutionID, *active, *passive)) return c_refused;
        moved = mission_progress::Count(player, eMissionTargetValue::MonsterEvolveCount, 1);
        return 0;
    });
    return Answer(code, {{"updatedMissionProgressDataList", mission_progress::ReplyList(moved)}});
}

// The checks every feed shares: the monster and enough of the item.
int CheckFeed(const PlayerInfo& player, int base, int itemID, int itemNum) {
    if (!PlayerLogic::GetPlayerMonsterInfo(player, base)) return c_invalid;
    // Zero and negative counts must stop here, because the stock test below would let them
    // through: owning 0 is not less than -3.
    if (itemNum < 1) return c_invalid;
    if (PlayerLogic::GetObjectNum(player, eObjectType::Item, itemID) < itemNum) return c_shortItem;
    return 0;
}

// What the feeding screen refuses before sending, refused here too: a slot the monster has not
// opened, a slot holding a locked skill of its form, a skill already at the top level, an active
// skill of a technique the monster cannot learn. Without these a hand-made request would spend the item for
// nothing.
int CheckSkillFeed(const PlayerInfo& player, int base, int itemID, int slot, bool active) {
    auto stored = PlayerLogic::GetPlayerMonsterInfo(player, base);
    if (!stored) return c_invalid;
    // The slot counts as the rules work them out, also for a record that never stored them.
    auto monster = std::make_shared<PlayerMonsterInfo>();
    // Worked out on a copy, so that a check which may still refuse leaves the player's stored
    // record as it was.
    stored->CopyTo(*monster);
    if (!PlayerLogic::UpdatePlayerMonsterInfo(*monster)) return c_refused;
    // Slots count from zero: with two open slots, 0 and 1 pass and 2 is invalid.
    if (slot >= (active ? monster->activeSkillSlotNum : monster->passiveSkillSlotNum)) return c_invalid;
    auto effects = ItemLogic::GetFeedEffectMasterInfoListWithItemID(itemID);
    if (effects.empty() || !effects.front()) return c_refused;
    // Only the item's first feed effect decides which skill is being taught.
    const int skillID = effects.front()->GetSkillID();
    const auto& ids = active ? monster->activeSkillIDList : monster->passiveSkillIDList;
    const auto& levels = active ? monster->activeSkillLevelList : monster->passiveSkillLevelList;
    const auto at = static_cast<size_t>(slot);
    // Refuses only when this very skill sits in the slot at the top level; a different skill there
    // can still be replaced. Both size tests are needed because the lists may be shorter than the
    // slot index.
    if (at < ids.size() && ids[at] == skillID && at < levels.size() &&
        levels[at] >= PlayerLogic::MonsterSkillLevelMax)
        return c_refused;
    auto master = MonsterLogic::MasterOf(*monster);
    if (!master) return c_refused;
    // The lock list is optional in the master data; a form without one is passed on as an empty
    // list.
    const auto& locks = active ? master->activeSkillLockList : master->passiveSkillLockList;
    if (monster_request::IsSkillSlotLocked(slot, ids,
                                           active ? master->activeSkillIDList : master->passiveSkillIDList,
                                           locks.value_or(std::vector<bool>{})))
        return c_refused;
    if (active) {
        auto skill = MonsterLogic::GetActiveSkillMasterInfo(skillID);
        if (!skill) return c_refused;
        // The technique type serves as an index into the aptitude list. An index past its end, or
        // an entry that is empty or zero, means the monster cannot learn the skill. Passive skills
        // skip this test.
        const auto technique = static_cast<size_t>(skill->techniqueType);
        if (technique >= master->techniqueAptitudeIDList.size() ||
            !master->techniqueAptitudeIDList[technique])
            return c_refused;
    }
    return 0;
}

// Serves both the active and the passive request; the flag picks the lists that CheckSkillFeed
// reads and the rule that is applied.
std::string FeedSkill(const ApiRequest& request, Session& session, bool active) {
    auto object = RequestObject(request);
    if (!object) return reply::Error(reply::c_request);
    auto base = Int(*object, "basePlayerMonsterID");
    auto item = Int(*object, "feedItemID");
    auto slot = Int(*object, "skillSlotIndex");
    if (!base || !item || !slot) return reply::Error(reply::c_request);
    // Rejecting a negative slot here matters, since CheckSkillFeed casts the slot to size_t, where
    // -1 would become a huge index. The comparison with the monster's own open slots follows
    // there.
    if (*slot < 0 || *slot >= ConstData::MonsterActiveSkillNum) return reply::Error(c_invalid);
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        // CheckFeed comes first with a count of 1, as one request uses one item. A nonzero check
        // is returned as the code and ends the request.
        if (int check = CheckFeed(player, *base, *item, 1)) return check;
        if (int check = CheckSkillFeed(player, *base, *item, *slot, active)) return check;
        bool fed = active ? monster_request::FeedActiveSkillMonster(player, *base, *item, *slot)
                          : monster_request::FeedPassiveSkillMonster(player, *base, *item, *slot);
        return fed ? 0 : c_refused;
    });
    return Answer(code);
}

std::string FeedStatus(const ApiRequest& request, Session& session) {
    auto object = RequestObject(request);
    if (!object) return reply::Error(reply::c_request);
    auto base = Int(*object, "basePlayerMonsterID");
    auto item = Int(*object, "feedItemID");
    auto num = Int(*object, "feedItemNum");
    if (!base || !item || !num) return reply::Error(reply::c_request);
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        // Must run before the lookup below: it proves that the monster exists, so the pointer can
        // be used without another test.
        if (int check = CheckFeed(player, *base, *item, *num)) return check;
        // The whole count must fit under the limit, not only its first item.
        auto monster = PlayerLogic::GetPlayerMonsterInfo(player, *base);
        // With a limit of 10 and 8 already added, 2 more fit and 3 are refused as a whole. The
        // oblivion item is exempt from this limit.
        if (*item != ConstData::MonsterFeedEffectStatusOblivionItemID &&
            monster->feedEffectStatusAddCount + *num > ConstData::MonsterFeedEffectStatusAddNum)
            return c_refused;
        return monster_request::FeedStatusMonster(player, *base, *item, *num) ? 0 : c_refused;
    });
    return Answer(code);
}

std::string FeedPersonality(const ApiRequest& request, Session& session) {
    auto object = RequestObject(request);
    if (!object) return reply::Error(reply::c_request);
    auto base = Int(*object, "basePlayerMonsterID");
    auto item = Int(*object, "feedItemID");
    if (!base || !item) return reply::Error(reply::c_request);
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        // Besides ownership and stock there is no rule check here; whatever else can fail comes
        // back as false from FeedPersonalityMonster and becomes c_refused.
        if (int check = CheckFeed(player, *base, *item, 1)) return check;
        return monster_request::FeedPersonalityMonster(player, *base, *item) ? 0 : c_refused;
    });
    return Answer(code);
}

std::string Leave(const ApiRequest& request, Session& session) {
    auto object = RequestObject(request);
    if (!object) return reply::Error(reply::c_request);
    auto ids = Ints(*object, "leavePlayerMonsterIDList", ConstData::LeaveMonsterNum);
    if (!ids || ids->empty()) return reply::Error(reply::c_request);
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        // The whole list is checked before any monster leaves, so one unknown or repeated id stops
        // the request for all of them.
        if (!AllOwnedOnce(player, *ids)) return c_invalid;
        return monster_request::LeaveMonster(player, *ids) ? 0 : c_refused;
    });
    return Answer(code);
}

std::string ToggleLock(const ApiRequest& request, Session& session) {
    auto object = RequestObject(request);
    if (!object) return reply::Error(reply::c_request);
    auto id = Int(*object, "playerMonsterID");
    if (!id) return reply::Error(reply::c_request);
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        // The request names only the monster and not the wanted lock state, so the outcome depends
        // on the state stored now.
        return monster_request::ToggleMonsterLock(player, *id) ? 0 : c_invalid;
    });
    return Answer(code);
}

std::string Rearrange(const ApiRequest& request, Session& session) {
    auto object = RequestObject(request);
    if (!object) return reply::Error(reply::c_request);
    auto id = Int(*object, "playerMonsterID");
    auto indexes = Ints(*object, "skillIndexList", ConstData::MonsterActiveSkillNum);
    if (!id || !indexes) return reply::Error(reply::c_request);
    // Besides the slot indexes from zero up, -1 is let through. An empty list is accepted too,
    // unlike in Leave, and is passed on as it is.
    for (int index : *indexes)
        if (index < -1 || index >= ConstData::MonsterActiveSkillNum) return reply::Error(c_invalid);
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        return monster_request::RearrangeMonsterActiveSkill(player, *id, *indexes) ? 0 : c_invalid;
    });
    return Answer(code);
}

}  // namespace

void RegisterMonsterHandlers(Router& router) {
    router.Register("Game/Monster/ComposeMonster.php", Router::eFields::Common, Compose);
    router.Register("Game/Monster/EvolveMonster.php", Router::eFields::Common, Evolve);
    // The two skill requests share FeedSkill; the flag in each lambda must agree with its path.
    router.Register("Game/Monster/FeedActiveSkillMonster.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) { return FeedSkill(r, s, true); });
    router.Register("Game/Monster/FeedPassiveSkillMonster.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) { return FeedSkill(r, s, false); });
    router.Register("Game/Monster/FeedStatusMonster.php", Router::eFields::Common, FeedStatus);
    router.Register("Game/Monster/FeedPersonalityMonster.php", Router::eFields::Common, FeedPersonality);
    router.Register("Game/Monster/LeaveMonster.php", Router::eFields::Common, Leave);
    router.Register("Game/Monster/ToggleMonsterLock.php", Router::eFields::Common, ToggleLock);
    router.Register("Game/Monster/RearrangeMonsterActiveSkill.php", Router::eFields::Common, Rearrange);
}
