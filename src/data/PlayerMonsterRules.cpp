// PlayerLogic's monster rules: making and recomputing a monster, composition, evolution and
// feeding.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "data/CommonLogic.h"
#include "data/ItemDataManager.h"
#include "data/ItemLogic.h"
#include "data/MonsterLogic.h"
#include "data/PlayerLogic.h"
#include "frame/ConstData.h"
#include "frame/Debug.h"

namespace {

// Active and passive lists are both sized by this one constant. MonsterPassiveSkillNum must not
// exceed it, because passive slots tested against that constant index lists of this length.
constexpr std::size_t c_SlotNum = ConstData::MonsterActiveSkillNum;

// The first six entries of a master's skill list.
std::vector<int> FirstSix(const std::vector<int>& list) {
    // Starting from zeros makes the slots that the master does not fill empty ones: {11, 12}
    // becomes {11, 12, 0, 0, 0, 0}. Entries past the sixth are dropped.
    std::vector<int> out(c_SlotNum, 0);
    for (std::size_t i = 0; i < c_SlotNum && i < list.size(); ++i) out[i] = list[i];
    return out;
}

// Makes both lists long enough to index by slot. Missing ids become empty slots and missing levels
// become 1; entries already there, and longer lists, are left alone.
void EnsureSlots(std::vector<int>& ids, std::vector<int>& levels) {
    if (ids.size() < c_SlotNum) ids.resize(c_SlotNum, 0);
    if (levels.size() < c_SlotNum) levels.resize(c_SlotNum, 1);
}

// The sum is formed in 64 bits and then held to the int range, so INT32_MAX plus 1 stays INT32_MAX
// instead of overflowing.
int Add(int a, std::int64_t b) {
    return static_cast<int>(std::clamp<std::int64_t>(a + b, INT32_MIN, INT32_MAX));
}

// X += CeilAbsToInt(X x P / 100), the product taken as an integer first.
int WithFeedEffect(int value, int percent) {
    // Widened before multiplying, so a large stat times its percent cannot overflow an int. A
    // value of 105 at 10 percent gives 1050, and about 10.5 goes into the rounding.
    const std::int64_t product = static_cast<std::int64_t>(value) * percent;
    return Add(value, CommonLogic::CeilAbsToInt(static_cast<float>(product) * 0.01f));
}

// An item may have several effect rows; the feeding methods below act on the first alone. The
// result is null when there is none, so callers test it before reading the effect.
MasterRef<FeedEffectMasterInfo> FirstEffect(int itemID) {
    auto effects = ItemDataManager::Instance()->GetFeedEffectMasterInfoListWithItemID(itemID);
    return effects.empty() ? nullptr : effects.front();
}

// Codes 1 to 7 change one feed percent, -1 to -7 change all but one, and 8 clears them, ignoring
// `value`. Other codes do nothing. The order of `fields` is what ties a code to its stat: 3 is
// feedEffectAtk.
void ApplyStatusCode(PlayerMonsterInfo& m, int code, int value) {
    int* fields[7] = {&m.feedEffectMaxHP, &m.feedEffectMaxAP, &m.feedEffectAtk, &m.feedEffectDef,
                      &m.feedEffectSpd,   &m.feedEffectWis,   &m.feedEffectGut};
    if (code >= 1 && code <= 7) {
        *fields[code - 1] = Add(*fields[code - 1], value);
    } else if (code == 8) {
        for (int* f : fields) *f = 0;
        // The status feeding method has already added the current feeding to this count, so the
        // reset wipes that as well and the monster can be fed up to the limit again.
        m.feedEffectStatusAddCount = 0;
    } else if (code >= -7 && code <= -1) {
        // The negative code names the stat left out: -3 skips index 2, feedEffectAtk, and adds
        // `value` to the other six.
        for (int i = 0; i < 7; ++i)
            if (i != -code - 1) *fields[i] = Add(*fields[i], value);
    }
}

// Teaches the feed's skill in the slot, or raises it when it is there already.
bool FeedSkill(PlayerMonsterInfo& monsterInfo, int itemID, int skillSlotIndex, eFeedCategory category,
               bool active, const char* errorText) {
    auto feedMast = ItemDataManager::Instance()->GetFeedMasterInfo(itemID);
    auto effect = FirstEffect(itemID);
    // The null tests stand before the reads that depend on them. The slot is held to the length of
    // the lists, not to the number of slots the monster has open.
    if (!feedMast || feedMast->subCategory != category || !effect ||
        effect->effectType != eFeedEffectType::Skill || skillSlotIndex < 0 ||
        skillSlotIndex >= static_cast<int>(c_SlotNum)) {
        Debug::Log(errorText);
        return false;
    }
    // The change is made on a copy and moved back only after the recompute succeeds, so a failure
    // leaves the caller's monster as it was.
    PlayerMonsterInfo work = monsterInfo;
    auto& ids = active ? work.activeSkillIDList : work.passiveSkillIDList;
    auto& levels = active ? work.activeSkillLevelList : work.passiveSkillLevelList;
    // Needed before the indexing below, since a monster's lists may be shorter than six.
    EnsureSlots(ids, levels);
    const auto slot = static_cast<std::size_t>(skillSlotIndex);
    if (ids[slot] == effect->effectParam_1) {
        // Feeding a skill already at the top level keeps it there and still counts as a success.
        levels[slot] = std::min(levels[slot] + 1, PlayerLogic::MonsterSkillLevelMax);
    } else {
        ids[slot] = effect->effectParam_1;
        // A newly taught skill starts at 1; the level of the skill it replaces is not carried
        // over.
        levels[slot] = 1;
    }
    if (!PlayerLogic::UpdatePlayerMonsterInfo(work)) return false;
    monsterInfo = std::move(work);
    return true;
}

// The level the monster has the skill at, 1 when it has not.
int KeptLevel(int id, const std::vector<int>& oldIDs, const std::vector<int>& oldLevels) {
    // Empty slots must not be searched for: id 0 would match an empty slot of the old list and
    // pick up whatever level stands there.
    if (id < 1) return 1;
    // The first match decides when the same skill is held twice. An id without an entry in the
    // level list counts as level 1.
    for (std::size_t i = 0; i < oldIDs.size(); ++i)
        if (oldIDs[i] == id) return i < oldLevels.size() ? oldLevels[i] : 1;
    return 1;
}

}  // namespace

// --- Growth ---

std::shared_ptr<PlayerMonsterInfo> PlayerLogic::CreatePlayerMonsterInfo(
    int userID, int playerMonsterID, int level, const MonsterMasterInfo& monsterMast,
    const MonsterRarityMasterInfo& rarityMast) {
    // The monster is built in two stages: identity, skills and counters here, then stats, cost,
    // slot counts and level cap by UpdatePlayerMonsterInfo. The result has a monsterID but no
    // linked master record.
    auto monster = std::make_shared<PlayerMonsterInfo>();
    monster->userID = userID;
    monster->playerMonsterID = playerMonsterID;
    monster->monsterID = monsterMast.monsterID;
    monster->level = level;
    monster->exp = 0;
    monster->maxLevel = monsterMast.maxLevel;
    monster->activeSkillIDList = FirstSix(monsterMast.activeSkillIDList);
    monster->passiveSkillIDList = FirstSix(monsterMast.passiveSkillIDList);
    monster->activeSkillLevelList.assign(c_SlotNum, 1);
    monster->passiveSkillLevelList.assign(c_SlotNum, 1);
    monster->personalityID = monsterMast.personalityID;
    monster->cost = monsterMast.cost;
    monster->buddyExp = 0;
    // Drawn at random, so two monsters made from the same master can prefer different feeds.
    // Without a variety for the category no monster is made.
    std::optional<int> favorite = MonsterLogic::GetRandomFavoriteFeedVarietyID(monsterMast.monsterCategory);
    if (!favorite) return nullptr;
    monster->favoriteFeedVarietyID = *favorite;
    monster->rareManureExp = 0;
    monster->limitOverCount = 0;
    // Has to come last, as it reads the level, exp, buddyExp and limitOverCount set above.
    if (!UpdatePlayerMonsterInfo(*monster, monsterMast, rarityMast)) return nullptr;
    return monster;
}

bool PlayerLogic::UpdatePlayerMonsterInfo(PlayerMonsterInfo& monsterInfo) {
    // The masters are looked up by monsterID rather than taken from the monster's linked record,
    // so a stale or absent link has no influence on the stats.
    auto master = MonsterLogic::GetMonsterMasterInfo(monsterInfo.monsterID);
    if (!master) return false;
    auto rarity = MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
    if (!rarity) return false;
    return UpdatePlayerMonsterInfo(monsterInfo, *master, *rarity);
}

// Rebuilds every derived value from the level, exp, buddyExp, limitOverCount, feed percents and
// masters, never from the old stats, so a second call in a row changes nothing more. The order is
// cost and incentives, then level-ups, then the growth curve, then feed percents, and last the
// write into monsterInfo.
bool PlayerLogic::UpdatePlayerMonsterInfo(PlayerMonsterInfo& monsterInfo,
                                          const MonsterMasterInfo& monsterMast,
                                          const MonsterRarityMasterInfo& rarityMast) {
    // Everything is worked out first, so that master data that fails the rule changes nothing.
    const int steps = MonsterLogic::CalcMonsterCostDownCountWithBuddyExp(monsterInfo.buddyExp, rarityMast);
    if (steps < 0) return false;
    const int lowest = MonsterLogic::CalcMinMonsterCostByBuddyExp(monsterMast);
    // The buddy steps stop at the floor: a master cost of 20 with 3 steps and a floor of 18 gives
    // 18, not 17.
    int cost = std::max(monsterMast.cost - steps, lowest);
    int hp = 0, ap = 0, atk = 0, def = 0, spd = 0, wis = 0, gut = 0;
    // Worked out before the level loop, which needs the raised cap: a master cap of 50 with 3
    // limit-overs allows level 65.
    const int maxLevel =
        Add(monsterMast.maxLevel, static_cast<std::int64_t>(ConstData::MonsterLimitOverMaxLevelAddNum) *
                                      monsterInfo.limitOverCount);
    int activeSlots = rarityMast.activeSkillSlotNum;
    int passiveSlots = rarityMast.passiveSkillSlotNum;
    std::vector<std::pair<int, int>> addedActive, addedPassive;  // slot, skill id

    // One incentive is granted per limit-over, up to the fixed number of steps. A count of zero or
    // less runs no step.
    const int incentiveSteps = std::min(monsterInfo.limitOverCount, ConstData::MonsterLimitOverCount);
    for (int j = 0; j < incentiveSteps; ++j) {
        const auto index = static_cast<std::size_t>(j);
        // The rarity's type list and the monster's parameter list run in parallel, so step j reads
        // entry j of both. A type list shorter than the steps fails the whole update.
        if (index >= rarityMast.limitOverIncentiveTypeList.size()) return false;
        const eMonsterLimitOverIncentiveType type = rarityMast.limitOverIncentiveTypeList[index];
        // Called only by the incentives that need a number, so a master without a parameter list
        // still works when its steps only add slots or stats.
        auto param = [&](int& out) {
            const auto& params = monsterMast.limitOverIncentiveParamList;
            if (!params || index >= params->size()) return false;
            out = (*params)[index];
            return true;
        };
        int p = 0;
        switch (type) {
            case eMonsterLimitOverIncentiveType::CostDown:
                if (!param(p)) return false;
                // Applied after the buddy floor, so it can take the cost below `lowest`: 18 with a
                // parameter of 4 ends at 14.
                cost = Add(cost, -static_cast<std::int64_t>(p));
                break;
            case eMonsterLimitOverIncentiveType::AddActiveSkillSlot:
                ++activeSlots;
                break;
            case eMonsterLimitOverIncentiveType::AddPassiveSkillSlot:
                ++passiveSlots;
                break;
            case eMonsterLimitOverIncentiveType::AddActiveSkill:
                // The skill goes into the first slot not yet open and opens it. With 2 slots from
                // the rarity and one AddActiveSkillSlot step before, the skill lands at index 3
                // and the count becomes 4. The range test keeps that index inside the list.
                if (!param(p) || activeSlots < 0 || activeSlots >= ConstData::MonsterActiveSkillNum)
                    return false;
                addedActive.emplace_back(activeSlots++, p);
                break;
            case eMonsterLimitOverIncentiveType::AddPassiveSkill:
                if (!param(p) || passiveSlots < 0 || passiveSlots >= ConstData::MonsterPassiveSkillNum)
                    return false;
                // Only noted here and written at the end, since a later step may still fail and
                // must leave the lists unchanged.
                addedPassive.emplace_back(passiveSlots++, p);
                break;
            case eMonsterLimitOverIncentiveType::StatusUp:
                // Flat bonuses are summed apart from the growth curve: two steps of 30 HP add 60
                // at any level. Feed percents do apply to them later.
                hp = Add(hp, monsterMast.limitOverIncentiveHP);
                ap = Add(ap, monsterMast.limitOverIncentiveAP);
                atk = Add(atk, monsterMast.limitOverIncentiveAtk);
                def = Add(def, monsterMast.limitOverIncentiveDef);
                spd = Add(spd, monsterMast.limitOverIncentiveSpd);
                wis = Add(wis, monsterMast.limitOverIncentiveWis);
                gut = Add(gut, monsterMast.limitOverIncentiveGut);
                break;
            default:
                break;
        }
    }

    int level = monsterInfo.level;
    int exp = monsterInfo.exp;
    // One call can raise several levels. With exp 250 and needs of 100 and then 120, level 3
    // becomes 5 and 30 is left towards the next. At the cap the remaining exp is kept, so a later
    // limit-over can spend it.
    while (level < maxLevel) {
        const int need = MonsterLogic::CalcMonsterExpForNextLevel(level, rarityMast);
        if (exp < need) break;
        exp -= need;
        ++level;
    }

    // The exponent is the level minus 1, so level 1 gives a factor of 1 and the plain base stats.
    // Growth by growthParam0 stops at the master's own cap.
    const float base =
        std::pow(monsterMast.growthParam0, static_cast<float>(std::min(monsterMast.maxLevel, level) - 1));
    // Levels gained through limit-overs grow by growthParam1 instead: with a master cap of 50,
    // level 53 uses growthParam0 to the power 49 times growthParam1 to the power 3.
    const float over =
        level > monsterMast.maxLevel
            ? std::pow(monsterMast.growthParam1, static_cast<float>(level - monsterMast.maxLevel))
            : 1.0f;
    auto curve = [&](int baseStat) {
        // Rounded once, after both factors. These are float products, so regrouping them can tip a
        // borderline stat to the neighbouring integer.
        return CommonLogic::RoundToInt(over * (base * static_cast<float>(baseStat)));
    };
    hp = Add(hp, curve(monsterMast.baseHP));
    atk = Add(atk, curve(monsterMast.baseAtk));
    def = Add(def, curve(monsterMast.baseDef));
    spd = Add(spd, curve(monsterMast.baseSpd));
    wis = Add(wis, curve(monsterMast.baseWis));
    gut = Add(gut, curve(monsterMast.baseGut));
    // AP grows in a straight line, not on the curve: a base of 20 at level 11 gives 20 + 10 x 0.85
    // = 28.5 before rounding.
    ap = Add(ap, CommonLogic::RoundToInt(static_cast<float>(monsterMast.baseAP) +
                                         static_cast<float>(level - 1) * 0.85f));

    // Percents come last, so they raise the sum of the curve and the limit-over bonus.
    hp = WithFeedEffect(hp, monsterInfo.feedEffectMaxHP);
    ap = WithFeedEffect(ap, monsterInfo.feedEffectMaxAP);
    atk = WithFeedEffect(atk, monsterInfo.feedEffectAtk);
    def = WithFeedEffect(def, monsterInfo.feedEffectDef);
    spd = WithFeedEffect(spd, monsterInfo.feedEffectSpd);
    wis = WithFeedEffect(wis, monsterInfo.feedEffectWis);
    gut = WithFeedEffect(gut, monsterInfo.feedEffectGut);

    // Nothing below can refuse the update, so the monster is never left half written by a failed
    // rule.
    monsterInfo.cost = cost;
    monsterInfo.maxLevel = maxLevel;
    monsterInfo.activeSkillSlotNum = activeSlots;
    monsterInfo.passiveSkillSlotNum = passiveSlots;
    // Lists grow only when an incentive skill has to be placed; otherwise they keep their length.
    if (!addedActive.empty()) EnsureSlots(monsterInfo.activeSkillIDList, monsterInfo.activeSkillLevelList);
    // The id is written again on each recompute but the slot's level is not touched, so a level
    // raised by feeding survives.
    for (auto [slot, id] : addedActive) monsterInfo.activeSkillIDList[static_cast<std::size_t>(slot)] = id;
    if (!addedPassive.empty()) EnsureSlots(monsterInfo.passiveSkillIDList, monsterInfo.passiveSkillLevelList);
    for (auto [slot, id] : addedPassive) monsterInfo.passiveSkillIDList[static_cast<std::size_t>(slot)] = id;
    monsterInfo.level = level;
    monsterInfo.exp = exp;
    // Current HP and AP are set to the new maximum, so every recompute also restores the monster
    // fully.
    monsterInfo.hp = monsterInfo.maxHP = hp;
    monsterInfo.ap = monsterInfo.maxAP = ap;
    monsterInfo.atk = atk;
    monsterInfo.def = def;
    monsterInfo.spd = spd;
    monsterInfo.wis = wis;
    monsterInfo.gut = gut;
    return true;
}

// --- Composition ---

bool PlayerLogic::UpdatePlayerMonsterInfoWithMonsterCompositionResult(
    PlayerInfo& playerInfo, PlayerMonsterInfo& baseMonsterInfo,
    const RecordList<PlayerMonsterInfo>& feedMonsterInfoList, eMonsterCompositionResultType resultType) {
    auto master = MonsterLogic::GetMonsterMasterInfo(baseMonsterInfo.monsterID);
    if (!master) return false;
    auto rarity = MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
    if (!rarity || !MonsterLogic::GetMonsterCompositionResultMasterInfo(resultType)) return false;

    PlayerMonsterInfo work = baseMonsterInfo;
    const float rate = MonsterLogic::GetMonsterCompositionExpRate(resultType);
    const float gain =
        static_cast<float>(MonsterLogic::CalcMonsterCompositionExp(baseMonsterInfo, feedMonsterInfoList)) *
        rate;
    // 2147483520 is the largest float below 2^31. A gain from there on counts as INT32_MAX, which
    // keeps the cast in range; a smaller gain loses its fraction.
    work.exp = Add(work.exp, gain >= 2147483520.0f ? INT32_MAX : static_cast<std::int64_t>(gain));
    int add = MonsterLogic::CalcMonsterCompositionLimitOverCount(baseMonsterInfo, feedMonsterInfoList);
    const int held = work.limitOverCount;
    // Cuts the gain to what is left below the limit: with a limit of 4, 3 held and 2 to add, 1 is
    // added. A monster already at the limit gets 0, and the next test then leaves its count alone.
    if (held + add >= ConstData::MonsterLimitOverCount + 1) add = ConstData::MonsterLimitOverCount - held;
    if (add >= 1) work.limitOverCount = held + add;
    // Runs after both exp and limitOverCount are set, so the new exp can already be spent on
    // levels that the raised cap allows.
    if (!UpdatePlayerMonsterInfo(work, *master, *rarity)) return false;
    baseMonsterInfo = std::move(work);

    // Held here: the caller's list may be the record's own entries.
    const RecordList<PlayerMonsterInfo> feeds = feedMonsterInfoList;
    // The eaten monsters go last: every refusal above returns before this, leaving both the base
    // monster and the feeds in place.
    for (const auto& feed : feeds)
        if (feed) playerInfo.RemoveMonsterInfo(feed);
    return true;
}

void PlayerLogic::UpdatePlayerInfoWithMonsterCompositionResult(PlayerInfo& playerInfo, int price) {
    // The composition update above takes no gold, so a paid composition needs this call as well.
    playerInfo.AddGM(-price);
}

// --- Evolution ---

bool PlayerLogic::IsPlayerMonsterEvolutionEnabled(const PlayerMonsterInfo& monsterInfo,
                                                  const MonsterMasterInfo& monsterMast) {
    // Measured against the cap of the given master, not the monster's own raised maxLevel: with a
    // master cap of 50, level 50 is enough even if limit-overs allow 65.
    return monsterInfo.level >= monsterMast.maxLevel;
}

bool PlayerLogic::IsPlayerMonsterEvolutionGold(const PlayerInfo& playerInfo,
                                               const MonsterEvolutionMasterInfo& evolutionMast) {
    return playerInfo.gm >= evolutionMast.price;
}

bool PlayerLogic::IsPlayerHaveMonsterEvolutionMaterial(
    const PlayerInfo& playerInfo, const MonsterEvolutionMasterInfo&,
    const std::vector<MasterRef<MonsterEvolutionMaterialMasterInfo>>& materialMastList) {
    // Null rows are passed over, and a list without materials is met by any player.
    for (const auto& material : materialMastList)
        if (material &&
            GetObjectNum(playerInfo, eObjectType::Item, material->materialID) < material->materialNum)
            return false;
    return true;
}

bool PlayerLogic::UpdatePlayerMonsterInfoWithMonsterEvolutionInfo(
    PlayerInfo& playerInfo, PlayerMonsterInfo& baseMonsterInfo, const std::vector<int>& activeSkillIDList,
    const std::vector<int>& passiveSkillIDList, const MonsterEvolutionMasterInfo& evolutionMast,
    const MonsterMasterInfo& monsterMast, const MonsterRarityMasterInfo& rarityMast) {
    // Starting from a copy carries feed percents, buddyExp, personality and favourite feed into
    // the evolved monster; only what is reset below starts over.
    PlayerMonsterInfo work = baseMonsterInfo;
    // The id comes from evolutionMast but the stats from monsterMast and rarityMast, so the caller
    // has to pass the masters of the monster that afterMonsterID names.
    work.monsterID = evolutionMast.afterMonsterID;
    work.level = 1;
    work.exp = 0;
    work.limitOverCount = 0;
    std::vector<int> activeIDs = FirstSix(activeSkillIDList), passiveIDs = FirstSix(passiveSkillIDList);
    std::vector<int> activeLevels(c_SlotNum), passiveLevels(c_SlotNum);
    for (std::size_t i = 0; i < c_SlotNum; ++i) {
        // Levels follow the skill id, not the slot: a level 4 skill moved from slot 0 to slot 2
        // stays at level 4, and a skill new to the monster gets 1.
        activeLevels[i] =
            KeptLevel(activeIDs[i], baseMonsterInfo.activeSkillIDList, baseMonsterInfo.activeSkillLevelList);
        passiveLevels[i] = KeptLevel(passiveIDs[i], baseMonsterInfo.passiveSkillIDList,
                                     baseMonsterInfo.passiveSkillLevelList);
    }
    work.activeSkillIDList = std::move(activeIDs);
    work.activeSkillLevelList = std::move(activeLevels);
    work.passiveSkillIDList = std::move(passiveIDs);
    work.passiveSkillLevelList = std::move(passiveLevels);
    if (!UpdatePlayerMonsterInfo(work, monsterMast, rarityMast)) return false;
    // The copy still holds the link to the master from before the evolution, so it has to be
    // replaced.
    work.monsterMaster(MonsterLogic::GetMonsterMasterInfo(monsterMast.monsterID));
    // When the lookup finds nothing, the monster gets its own copy of the given master, so its
    // link is never null after an evolution.
    if (!work.monsterMaster()) work.monsterMaster(std::make_shared<const MonsterMasterInfo>(monsterMast));
    baseMonsterInfo = std::move(work);
    // Placed after the commit, so a failed evolution leaves the arena party as it was.
    playerInfo.RemovePlayerMonsterFromArenaParty(baseMonsterInfo);
    return true;
}

void PlayerLogic::UpdatePlayerInfoWithMonsterEvolutionInfo(
    PlayerInfo& playerInfo, int price, int bonusGold, int bonusRing,
    const std::vector<MasterRef<MonsterEvolutionMaterialMasterInfo>>& materialMastList) {
    // Bonus and price are booked as one change: a price of 5000 with a bonus of 1200 adds -3800.
    playerInfo.AddGM(Add(bonusGold, -static_cast<std::int64_t>(price)));
    playerInfo.AddRing(bonusRing);
    std::vector<ObjectInfo> used;
    for (const auto& material : materialMastList)
        if (material) used.emplace_back(eObjectType::Item, material->materialID, material->materialNum);
    RecordList<PlayerItemInfo> touched;
    // `touched` starts empty and is handed on to SetUpdatedPlayerItemInfoList, so the two calls
    // must stay in this order.
    UpdatePlayerItemInfoWithItemObject(playerInfo.userID, nullptr, &used, playerInfo.itemList, touched);
    SetUpdatedPlayerItemInfoList(playerInfo, touched);
}

// --- Feeding ---

eMonsterFeedPreference PlayerLogic::CalcPlayerMonsterFeedPreference(const PlayerMonsterInfo& monsterInfo,
                                                                    int feedID) {
    auto feedMast = ItemLogic::GetFeedMasterInfo(feedID);
    MasterRef<FeedEffectMasterInfo> buddy;
    // Looks for the first BuddyExp row, since the preference depends on that effect's variety and
    // a feed may list other effects before it.
    for (const auto& effect : ItemLogic::GetFeedEffectMasterInfoListWithItemID(feedID)) {
        if (effect->effectType == eFeedEffectType::BuddyExp) {
            buddy = effect;
            break;
        }
    }
    if (!feedMast || !buddy) return eMonsterFeedPreference::Neutral;
    auto master = MonsterLogic::MasterOf(monsterInfo);
    if (!master) return eMonsterFeedPreference::Neutral;
    auto row =
        MonsterLogic::GetMonsterCategoryPreferenceMasterInfo(master->monsterCategory, feedMast->subCategory);
    // The row may be null here; the overload below answers that case.
    return CalcPlayerMonsterFeedPreference(monsterInfo, *feedMast, *buddy, row.get());
}

eMonsterFeedPreference PlayerLogic::CalcPlayerMonsterFeedPreference(
    const PlayerMonsterInfo& monsterInfo, const FeedMasterInfo&, const FeedEffectMasterInfo& feedEffectMast,
    const MonsterCategoryPreferenceMasterInfo* feedPreferenceMast) {
    // A category without a row for the feed likes it as any feed it has no opinion of.
    if (!feedPreferenceMast) return eMonsterFeedPreference::Neutral;
    // Only a liked feed can rise to Favorite. For any other preference the category decides, even
    // if the variety is the monster's favourite.
    if (feedPreferenceMast->preference != eMonsterFeedPreference::Like) return feedPreferenceMast->preference;
    return monsterInfo.favoriteFeedVarietyID == feedEffectMast.GetVarietyID()
               ? eMonsterFeedPreference::Favorite
               : eMonsterFeedPreference::Like;
}

bool PlayerLogic::UpdatePlayerMonsterInfoWithFeedEffectActiveSkill(PlayerMonsterInfo& monsterInfo, int itemID,
                                                                   int skillSlotIndex) {
    // The category is checked against the feed, while the flag picks the lists to write, so the
    // two must name the same kind of skill.
    return FeedSkill(monsterInfo, itemID, skillSlotIndex, eFeedCategory::ActiveSkill, true,
                     "FeedEffect : Add Active Skill Error.");
}

bool PlayerLogic::UpdatePlayerMonsterInfoWithFeedEffectPassiveSkill(PlayerMonsterInfo& monsterInfo,
                                                                    int itemID, int skillSlotIndex) {
    return FeedSkill(monsterInfo, itemID, skillSlotIndex, eFeedCategory::PassiveSkill, false,
                     "FeedEffect : Add Passive Skill Error.");
}

bool PlayerLogic::UpdatePlayerMonsterInfoWithFeedEffectStatus(PlayerMonsterInfo& monsterInfo, int itemID,
                                                              int itemNum) {
    auto effect = FirstEffect(itemID);
    if (!effect || effect->effectType != eFeedEffectType::Status) {
        Debug::Log("FeedEffect : Status Up Error.");
        return false;
    }
    // The oblivion item is let through at the limit, where other status feeds are refused without
    // a log entry. The test looks at the count before this feeding is added.
    if (itemID != ConstData::MonsterFeedEffectStatusOblivionItemID &&
        monsterInfo.feedEffectStatusAddCount >= ConstData::MonsterFeedEffectStatusAddNum)
        return false;
    PlayerMonsterInfo work = monsterInfo;
    work.feedEffectStatusAddCount = Add(work.feedEffectStatusAddCount, itemNum);
    // An effect holds two pairs of code and value, applied in this order. The value is multiplied
    // by the number fed: 2 percent times 3 items adds 6.
    ApplyStatusCode(work, effect->effectParam_1,
                    Add(0, static_cast<std::int64_t>(effect->effectParam_2) * itemNum));
    ApplyStatusCode(work, effect->effectParam_3,
                    Add(0, static_cast<std::int64_t>(effect->effectParam_4) * itemNum));
    if (!UpdatePlayerMonsterInfo(work)) return false;
    monsterInfo = std::move(work);
    return true;
}

bool PlayerLogic::UpdatePlayerMonsterInfoWithFeedEffectPersonality(PlayerMonsterInfo& monsterInfo,
                                                                   int itemID) {
    auto effect = FirstEffect(itemID);
    if (!effect || effect->effectType != eFeedEffectType::Personality) {
        Debug::Log("FeedEffect : Change Personality Error.");
        return false;
    }
    PlayerMonsterInfo work = monsterInfo;
    work.personalityID = effect->effectParam_1;
    // The recompute does not read personalityID, but it can still refuse when a master is missing,
    // and the old personality then stays.
    if (!UpdatePlayerMonsterInfo(work)) return false;
    monsterInfo = std::move(work);
    return true;
}

void PlayerLogic::UpdatePlayerInfoWithFeedEffect(PlayerInfo& playerInfo, int itemID, int itemNum) {
    // The feeding methods above change only the monster, so the item has to be taken by this
    // separate call.
    playerInfo.RemoveItem(itemID, itemNum);
}
