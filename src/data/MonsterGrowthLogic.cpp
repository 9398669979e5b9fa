// The number rules of MonsterLogic: experience, cost-down, skill slots, composition, evolution and
// release.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "data/CommonLogic.h"
#include "data/ItemLogic.h"
#include "data/MonsterLogic.h"
#include "frame/GlobalMgr.h"
#include "social/EventLogic.h"

namespace {

MonsterDataManager* Data() {
    return MonsterDataManager::Instance();
}

// Toward zero, kept inside int so that odd master data cannot make the conversion undefined.
int Truncate(float v) {
    // NaN fails both range comparisons below, so without this test it would reach the cast, which
    // is undefined for it.
    if (!(v == v)) return 0;  // NaN
    // 2147483520 is the largest float below 2^31, since floats of this size lie 128 apart. That
    // value and everything above it gives INT_MAX.
    if (v >= 2147483520.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

// Saturates the 64-bit sums of the totals below instead of letting them wrap when they leave the
// int range.
int ClampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// Counts the list entries that equal a or b. An entry matches at most once, so a caller interested
// in a single type passes it twice and still gets the right count.
int CountIncentives(const MonsterRarityMasterInfo& rarityMast, eMonsterLimitOverIncentiveType a,
                    eMonsterLimitOverIncentiveType b) {
    int n = 0;
    for (eMonsterLimitOverIncentiveType type : rarityMast.limitOverIncentiveTypeList)
        if (type == a || type == b) ++n;
    return n;
}

}  // namespace

// An attached master saves the lookup. The result can be null when neither source has one, so
// callers test it before reading fields.
MasterRef<MonsterMasterInfo> MonsterLogic::MasterOf(const PlayerMonsterInfo& monsterInfo) {
    if (monsterInfo.monsterMaster()) return monsterInfo.monsterMaster();
    return Data()->GetMonsterMasterInfo(monsterInfo.monsterID);
}

// Null when the monster has no master. The price, ring and bonus methods turn a null row into 0.
MasterRef<MonsterRarityMasterInfo> MonsterLogic::RarityOf(const PlayerMonsterInfo& monsterInfo) {
    MasterRef<MonsterMasterInfo> master = MasterOf(monsterInfo);
    if (!master) return nullptr;
    return Data()->GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
}

// --- Growth ---

int MonsterLogic::CalcMonsterExpForNextLevel(int level, const MonsterRarityMasterInfo& rarityMast) {
    if (level < 1) return 0;
    // A row for this exact level takes precedence over the curve, so single levels can be tuned
    // without touching the parameters.
    if (auto row =
            Data()->GetMonsterRarityLevelUpExpMasterInfo(rarityMast.rarity, rarityMast.subRarity, level))
        return row->expForNextLevel;
    // The curve is squared on level + 1, not level. With parameters 2, 3 and 5, level 4 gives x =
    // 5 * 2 + 3 = 13 and a need of 13 * 13 + 5 = 174.
    float x = static_cast<float>(level + 1) * rarityMast.expParam_0 + rarityMast.expParam_1;
    return Truncate(x * x + rarityMast.expParam_2);
}

// Adds the needs of levels 1 to level - 1, so level 3 is the need of level 1 plus that of level 2.
// Level 1 and anything below it give 0.
int MonsterLogic::CalcMonsterTotalExpForLevel(int level, const MonsterRarityMasterInfo& rarityMast) {
    std::int64_t sum = 0;
    for (int l = 1; l < level; ++l) sum += CalcMonsterExpForNextLevel(l, rarityMast);
    return ClampToInt(sum);
}

// The sum at each pass is the experience needed to leave that level, and reaching it exactly is
// enough. With needs 100, 200 and 300, a totalExp of 100 is not below 100 at level 1 but is below
// 300 at level 2, so the result is 2.
int MonsterLogic::CalcMonsterLevel(const MonsterRarityMasterInfo& rarityMast, int totalExp, int maxLevel) {
    std::int64_t sum = 0;
    for (int level = 1;; ++level) {
        sum += CalcMonsterExpForNextLevel(level, rarityMast);
        // The maxLevel test is what guarantees an end when the needs are zero or negative. A
        // maxLevel of 0 or less still returns 1, because the count starts there.
        if (level >= maxLevel || totalExp < sum) return level;
    }
}

// A cost of 7 gives 3.5 and so a minimum of 4.
int MonsterLogic::CalcMinMonsterCostByBuddyExp(const MonsterMasterInfo& monsterMast) {
    return Truncate(std::ceil(static_cast<float>(monsterMast.cost) * 0.5f));
}

// The distance from the full cost to that minimum: a cost of 7 can drop by 7 - 4 = 3 steps.
int MonsterLogic::CalcMaxMonsterCostDownCountByBuddyExp(const MonsterMasterInfo& monsterMast) {
    return monsterMast.cost - CalcMinMonsterCostByBuddyExp(monsterMast);
}

int MonsterLogic::CalcMonsterBuddyExpForNextCostDown(int costDownCount,
                                                     const MonsterRarityMasterInfo& rarityMast) {
    // A negative count is priced like the first step, both in the row lookup and in the curve.
    costDownCount = std::max(costDownCount, 0);
    if (auto row = Data()->GetMonsterRarityCostDownBuddyExpMasterInfo(rarityMast.rarity, rarityMast.subRarity,
                                                                      costDownCount))
        return row->buddyExpForNextCostDown;
    // Unlike the level curve, this one uses the count itself, so step 0 has x = costParam_1. The
    // factor 5 applies before truncation: with x = 4 and costParam_2 = 0.3 the need is 16.3 * 5 =
    // 81.5, cut to 81.
    float x = static_cast<float>(costDownCount) * rarityMast.costParam_0 + rarityMast.costParam_1;
    return Truncate((x * x + rarityMast.costParam_2) * 5.0f);
}

// Adds up step needs until the sum exceeds buddyExp. With needs 10, 20 and 30, a buddyExp of 30
// passes the sums 10 and 30 and stops at 60, giving 2. Only the rarity row counts here; the
// maximum of CalcMaxMonsterCostDownCountByBuddyExp, which depends on the monster's cost, is not
// applied.
int MonsterLogic::CalcMonsterCostDownCountWithBuddyExp(int buddyExp,
                                                       const MonsterRarityMasterInfo& rarityMast) {
    // Starts at -1 so that the first pass prices step 0.
    int count = -1;
    std::int64_t sum = 0;
    do {
        ++count;
        if (count > CostDownCountLimit) return -1;
        sum += CalcMonsterBuddyExpForNextCostDown(count, rarityMast);
    } while (sum <= buddyExp);
    return count;
}

// The counterpart of the count above: with needs 10, 20 and 30, two steps total 30, and 30 counts
// back to two steps.
int MonsterLogic::CalcMonsterTotalBuddyExpWithCostDownCount(int costDownCount,
                                                            const MonsterRarityMasterInfo& rarityMast) {
    std::int64_t sum = 0;
    for (int step = 0; step < costDownCount; ++step)
        sum += CalcMonsterBuddyExpForNextCostDown(step, rarityMast);
    return ClampToInt(sum);
}

// An AddActiveSkill entry raises the slot maximum just as a plain slot entry does. A base of 3
// with one AddActiveSkillSlot and two AddActiveSkill gives 6 here, while
// CalcLimitOverActiveSkillNum gives 2.
int MonsterLogic::CalcMaxActiveSkillSlotNum(const MonsterRarityMasterInfo& rarityMast) {
    return rarityMast.activeSkillSlotNum + CountIncentives(rarityMast,
                                                           eMonsterLimitOverIncentiveType::AddActiveSkillSlot,
                                                           eMonsterLimitOverIncentiveType::AddActiveSkill);
}

int MonsterLogic::CalcLimitOverActiveSkillNum(const MonsterRarityMasterInfo& rarityMast) {
    return CountIncentives(rarityMast, eMonsterLimitOverIncentiveType::AddActiveSkill,
                           eMonsterLimitOverIncentiveType::AddActiveSkill);
}

// Same rule as for active skills: both the slot entries and the skill entries add to the base
// number.
int MonsterLogic::CalcMaxPassiveSkillSlotNum(const MonsterRarityMasterInfo& rarityMast) {
    return rarityMast.passiveSkillSlotNum +
           CountIncentives(rarityMast, eMonsterLimitOverIncentiveType::AddPassiveSkillSlot,
                           eMonsterLimitOverIncentiveType::AddPassiveSkill);
}

int MonsterLogic::CalcLimitOverPassiveSkillNum(const MonsterRarityMasterInfo& rarityMast) {
    return CountIncentives(rarityMast, eMonsterLimitOverIncentiveType::AddPassiveSkill,
                           eMonsterLimitOverIncentiveType::AddPassiveSkill);
}

// Goes from category to liked feed category, to one drawn feed, to that feed's buddy-experience
// effect. Only the first Like row is used, even if the category has several.
std::optional<int> MonsterLogic::GetRandomFavoriteFeedVarietyID(eMonsterCategory monsterCategory) {
    MasterRef<MonsterCategoryPreferenceMasterInfo> liked;
    for (const auto& row : Data()->GetMonsterCategoryPreferenceMasterInfoList(monsterCategory)) {
        if (row->preference == eMonsterFeedPreference::Like) {
            liked = row;
            break;
        }
    }
    if (!liked) return std::nullopt;
    std::vector<MasterRef<FeedMasterInfo>> feeds =
        ItemLogic::GetFeedMasterInfoListWithCategory(liked->feedCategory);
    if (feeds.empty()) return std::nullopt;
    // The upper bound is the last index; the empty test above keeps it from becoming -1.
    int index = CommonLogic::RandomRange(0, static_cast<int>(feeds.size()) - 1);
    // The first BuddyExp effect decides. A drawn feed without one ends in no result rather than in
    // a second draw.
    for (const auto& effect :
         ItemLogic::GetFeedEffectMasterInfoListWithItemID(feeds[static_cast<size_t>(index)]->itemID))
        if (effect->effectType == eFeedEffectType::BuddyExp) return effect->GetVarietyID();
    return std::nullopt;
}

// --- Composition ---

int MonsterLogic::CalcMonsterCompositionExp(const PlayerMonsterInfo& baseMonsterInfo,
                                            const RecordList<PlayerMonsterInfo>& feedMonsterInfoList) {
    // A base without a master does not stop the calculation; it only rules out the category bonus.
    MasterRef<MonsterMasterInfo> baseMast = MasterOf(baseMonsterInfo);
    int sum = 0;
    for (const auto& feed : feedMonsterInfoList) {
        if (!feed) continue;
        MasterRef<MonsterMasterInfo> feedMast = MasterOf(*feed);
        if (!feedMast) continue;
        MasterRef<MonsterRarityMasterInfo> rarity =
            Data()->GetMonsterRarityMasterInfo(feedMast->rarity, feedMast->subRarity);
        if (!rarity) continue;
        // A level 10 feed with composeExp 25 is worth 250 / 10 = 25, and 37.5 when it shares the
        // base's category.
        float x = static_cast<float>(feed->level * rarity->composeExp) / 10.0f;
        if (baseMast && feedMast->monsterCategory == baseMast->monsterCategory)
            x = x * CompositionExpCategoryBonus;
        // Each feed is truncated before it is added, so two feeds worth 37.5 give 74, not 75.
        sum += Truncate(x);
    }
    return sum;
}

int MonsterLogic::CalcMonsterCompositionLimitOverCount(
    const PlayerMonsterInfo& baseMonsterInfo, const RecordList<PlayerMonsterInfo>& feedMonsterInfoList) {
    MasterRef<MonsterMasterInfo> baseMast = MasterOf(baseMonsterInfo);
    int count = 0;
    for (const auto& feed : feedMonsterInfoList) {
        if (!feed) continue;
        // Feeding the same monster counts by itself, before any master or rarity test.
        if (feed->monsterID == baseMonsterInfo.monsterID) ++count;
        MasterRef<MonsterMasterInfo> feedMast = MasterOf(*feed);
        // Passive skills count only from a feed whose rarity is at least the base's; subRarity is
        // not compared. A point already given for the same monster stays.
        if (!feedMast || !baseMast || feedMast->rarity < baseMast->rarity) continue;
        for (const auto& skill : CreateMonsterPassiveSkillDataList(*feed)) {
            if (skill->situationType() != ePassiveSkillSituationType::MonsterComposition) continue;
            // Every LimitOver effect adds one, so a feed of the same monster carrying one such
            // effect contributes 2.
            for (const auto& effect : skill->effectDataList())
                if (effect->monsterCompositionEffectType() ==
                    eMonsterCompositionPassiveSkillEffectType::LimitOver)
                    ++count;
        }
    }
    return count;
}

int MonsterLogic::CalcMonsterCompositionPrice(const PlayerMonsterInfo& baseMonsterInfo,
                                              const MonsterRarityMasterInfo& baseMonsterRarityMast,
                                              const RecordList<PlayerMonsterInfo>& feedMonsterInfoList) {
    int feedNum = 0;
    // Counts the filled entries, because the list size would also charge for empty ones.
    for (const auto& feed : feedMonsterInfoList)
        if (feed) ++feedNum;
    // Parameter 1.5 with a level 20 base and 3 feeds costs 1.5 * 100 * 20 * 3 = 9000. Without
    // feeds the price is 0.
    float price = baseMonsterRarityMast.composePriceParam * static_cast<float>(CompositionPriceBase);
    price = price * static_cast<float>(baseMonsterInfo.level);
    price = price * static_cast<float>(feedNum);
    return Truncate(price);
}

MasterRef<MonsterCompositionResultMasterInfo> MonsterLogic::GetMonsterCompositionResultMasterInfo(
    eMonsterCompositionResultType resultType) {
    return master::FindFirst(
        Data()->GetMonsterCompositionResultMasterInfoList(),
        [resultType](const MonsterCompositionResultMasterInfo& r) { return r.resultType == resultType; });
}

float MonsterLogic::GetMonsterCompositionExpRate(eMonsterCompositionResultType resultType) {
    auto row = GetMonsterCompositionResultMasterInfo(resultType);
    return row ? row->expRate : 0.0f;
}

// --- Evolution and release ---

MasterRef<MonsterEvolutionMasterInfo> MonsterLogic::GetMonsterEvolutionMasterInfo(int monsterEvolutionID) {
    return master::FindFirst(Data()->GetMonsterEvolutionMasterInfoList(),
                             [monsterEvolutionID](const MonsterEvolutionMasterInfo& r) {
                                 return r.monsterEvolutionID == monsterEvolutionID;
                             });
}

std::vector<MasterRef<MonsterEvolutionMasterInfo>>
MonsterLogic::GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(int beforeMonsterID) {
    // Read once before filtering, so all rows are judged at the same moment.
    const std::unordered_set<int> forbidden =
        EventLogic::GetEvolveForbiddenMonsterIDList(GlobalMgr::GetNow());
    return master::FindAll(
        Data()->GetMonsterEvolutionMasterInfoList(), [&](const MonsterEvolutionMasterInfo& r) {
            // Only the resulting monster is checked against the forbidden ids, not the one that
            // evolves.
            return r.beforeMonsterID == beforeMonsterID && forbidden.count(r.afterMonsterID) == 0;
        });
}

std::vector<MasterRef<MonsterEvolutionMaterialMasterInfo>>
MonsterLogic::GetMonsterEvolutionMaterialMasterInfoList(int monsterEvolutionID) {
    return Data()->GetMonsterEvolutionMaterialMasterInfoList(monsterEvolutionID);
}

namespace {

// A rarity row names one bonus type, so a monster yields a gold bonus or a ring bonus, never both.
// A bonus number of 500 at limitOverCount 3 gives 1500, and a count of 0 gives nothing.
int EvolveBonus(const PlayerMonsterInfo& monsterInfo, eObjectType type) {
    MasterRef<MonsterRarityMasterInfo> rarity = MonsterLogic::RarityOf(monsterInfo);
    if (!rarity || rarity->limitOverEvolutionBonusType != type) return 0;
    return rarity->limitOverEvolutionBonusNum * monsterInfo.limitOverCount;
}

}  // namespace

// Gold is the object type GM.
int MonsterLogic::CalcMonsterEvolveBonusGold(const PlayerMonsterInfo& monsterInfo) {
    return EvolveBonus(monsterInfo, eObjectType::GM);
}

int MonsterLogic::CalcMonsterEvolveBonusRing(const PlayerMonsterInfo& monsterInfo) {
    return EvolveBonus(monsterInfo, eObjectType::Ring);
}

// The price depends on the rarity row alone; level and limit over do not change it.
int MonsterLogic::CalcMonsterSellPrice(const PlayerMonsterInfo& monsterInfo) {
    MasterRef<MonsterRarityMasterInfo> rarity = RarityOf(monsterInfo);
    return rarity ? rarity->sellPrice : 0;
}

// Empty entries are skipped, and the sum is kept in 64 bits so that a large list ends at INT_MAX
// instead of wrapping.
int MonsterLogic::CalcMonsterSellPrice(const RecordList<PlayerMonsterInfo>& monsterInfoList) {
    std::int64_t sum = 0;
    for (const auto& monster : monsterInfoList)
        if (monster) sum += CalcMonsterSellPrice(*monster);
    return ClampToInt(sum);
}

int MonsterLogic::CalcMonsterSellRing(const PlayerMonsterInfo& monsterInfo) {
    MasterRef<MonsterRarityMasterInfo> rarity = RarityOf(monsterInfo);
    return rarity ? rarity->sellRing : 0;
}

int MonsterLogic::CalcMonsterSellRing(const RecordList<PlayerMonsterInfo>& monsterInfoList) {
    std::int64_t sum = 0;
    for (const auto& monster : monsterInfoList)
        if (monster) sum += CalcMonsterSellRing(*monster);
    return ClampToInt(sum);
}
