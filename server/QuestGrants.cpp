/*
 * Turns a finish request into the list of battles the run fought, pays the party their experience,
 * and works out the buddy experience and manure that come from the feedings. FoughtBattles settles
 * the order and GrantBattleExp walks it, since a level gained in one battle changes what the next
 * one gives. Feed works apart from the battles. Both paying functions change a copy of a monster
 * and write it back through the caller's pointer once the monster rules accept it. Manure comes
 * back as lists, so adding it to the player is left to the caller.
 */
#include "server/QuestGrants.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "battle/engine/BattleDataManager.h"
#include "battle/engine/BattleLogic.h"
#include "data/CommonLogic.h"
#include "data/ItemLogic.h"
#include "data/MonsterLogic.h"
#include "data/PlayerLogic.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestLogic.h"
#include "quest/runtime/QuestRecordRules.h"

namespace quest_grants {

namespace {

// The sum is formed in 64 bits because b is, then cut to the int range: 2147483000 + 1000 gives
// 2147483647 instead of wrapping to a negative experience.
int AddSaturated(int a, std::int64_t b) {
    return static_cast<int>(std::clamp<std::int64_t>(a + b, INT_MIN, INT_MAX));
}

// IDs without a master are skipped, and an unknown party gives an empty list rather than an error.
std::vector<MasterRef<EnemyMasterInfo>> Enemies(int enemyPartyID) {
    const auto* battle = BattleDataManager::Instance();
    std::vector<MasterRef<EnemyMasterInfo>> out;
    if (auto party = battle->GetEnemyPartyMasterInfo(enemyPartyID))
        for (int id : party->enemyIDList)
            if (auto enemy = battle->GetEnemyMasterInfo(id)) out.push_back(enemy);
    return out;
}

// The first buddy-experience effect of a feed, or none for other items.
MasterRef<FeedEffectMasterInfo> BuddyEffect(int itemID) {
    for (const auto& effect : ItemLogic::GetFeedEffectMasterInfoListWithItemID(itemID))
        if (effect && effect->effectType == eFeedEffectType::BuddyExp) return effect;
    return nullptr;
}

// A monster whose master or rarity row is missing counts as not full, so it earns no skill manure.
bool AtMaxCostDown(const PlayerMonsterInfo& monster) {
    auto master = MonsterLogic::GetMonsterMasterInfo(monster.monsterID);
    if (!master) return false;
    auto rarity = MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
    if (!rarity) return false;
    return MonsterLogic::CalcMonsterCostDownCountWithBuddyExp(monster.buddyExp, *rarity) >=
           MonsterLogic::CalcMaxMonsterCostDownCountByBuddyExp(*master);
}

// The bonus of a monster whose buddy experience is full: one skill manure, the skill drawn by
// the skills' manure weights among every skill that has a manure; 0 when none has.
int DrawSkillManure() {
    std::vector<std::pair<int, int>> weighted;  // manure item, weight
    // Summed in 64 bits, as many int weights together could overflow an int.
    long long total = 0;
    auto consider = [&](int skillID, int weight) {
        // A weight of 0 or less keeps a skill out of the draw; a negative one would also upset the
        // running subtraction below.
        if (skillID <= 0 || weight <= 0) return;
        auto manure = ItemLogic::GetManureMasterInfoWithSkillID(skillID);
        if (!manure) return;
        weighted.emplace_back(manure->itemID, weight);
        total += weight;
    };
    if (const auto& skills = MonsterLogic::GetActiveSkillMasterInfoList())
        for (const auto& skill : *skills)
            if (skill) consider(skill->activeSkillID, skill->manureDropWeight);
    if (const auto& skills = MonsterLogic::GetPassiveSkillMasterInfoList())
        for (const auto& skill : *skills)
            if (skill) consider(skill->passiveSkillID, skill->manureDropWeight);
    if (total <= 0) return 0;
    // With weights 3 and 5 the total is 8 and d lies in 0 to 7. d = 4 is not below 3, so it
    // becomes 1, which is below 5, and the second item is returned.
    int d = CommonLogic::RandomRange(0, static_cast<int>(std::min<long long>(total, INT_MAX) - 1));
    for (auto [item, weight] : weighted) {
        if (d < weight) return item;
        d -= weight;
    }
    return 0;
}

}  // namespace

std::vector<FoughtBattle> FoughtBattles(const FinishQuestRequest& finish,
                                        const std::vector<int>& randomBattleIDs) {
    const auto* quests = QuestDataManager::Instance();
    const int total = finish.battleCountTotal();
    // A slot whose number is still 0 is free, which is how place and the filling loop tell taken
    // slots from open ones.
    std::vector<FoughtBattle> slots(static_cast<size_t>(std::max(0, total)));
    std::vector<FoughtBattle> unplaced;
    auto place = [&](int number, int enemyPartyID) {
        if (number >= 1 && number <= total && slots[static_cast<size_t>(number - 1)].number == 0)
            slots[static_cast<size_t>(number - 1)] = {number, enemyPartyID, false};
        else
            unplaced.push_back({0, enemyPartyID, false});
    };
    if (finish.symbolBattleInfoList)
        for (const auto& b : *finish.symbolBattleInfoList) {
            // A battle without a master still holds its place with party 0, so the numbers of the
            // others do not shift.
            auto master = quests->GetQuestSymbolBattleMasterInfo(b.symbolBattleID);
            place(b.battleCount, master ? master->enemyPartyID : 0);
        }
    if (finish.eventBattleInfoList)
        for (const auto& b : *finish.eventBattleInfoList) {
            auto master = quests->GetQuestEventBattleMasterInfo(b.eventBattleID);
            place(b.battleCount, master ? master->enemyPartyID : 0);
        }
    // A number recorded twice or out of range takes the first free number left.
    size_t random = 0;
    // Say four battles, two of them random, with a symbol and an event battle both recorded as
    // number 2. The symbol battle keeps 2, the random ones take 1 and 3, and the event battle,
    // left in unplaced, gets 4.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].number != 0) continue;
        slots[i].number = static_cast<int>(i) + 1;
        // The count must not be negative, since the cast would make it huge; FinishFits refuses
        // such a request before the finish gets here.
        if (random < static_cast<size_t>(finish.randomBattleCount)) {
            if (random < randomBattleIDs.size())
                if (auto master = quests->GetQuestRandomBattleMasterInfo(randomBattleIDs[random]))
                    slots[i].enemyPartyID = master->enemyPartyID;
            // Counted even when the draw holds no such entry: an encounter past the drawn list
            // takes its slot with party 0, which GrantBattleExp passes over.
            ++random;
        } else if (!unplaced.empty()) {
            slots[i].enemyPartyID = unplaced.front().enemyPartyID;
            unplaced.erase(unplaced.begin());
        }
    }
    if (finish.skillBoostUseBattleCountList)
        for (int number : *finish.skillBoostUseBattleCountList)
            if (number >= 1 && number <= total) slots[static_cast<size_t>(number - 1)].skillBoost = true;
    return slots;
}

int BattleExpGain(int memberLevel, int enemyPartyID, bool skillBoost, int skillBoostCount,
                  float questExpRate) {
    const int e = BattleLogic::CalcBattleExp(memberLevel, Enemies(enemyPartyID));
    // The current battle is included in the count: a boosted battle after two earlier boosted ones
    // passes 3, while one without a boost passes 0 however many came before.
    const int bonus = BattleLogic::CalcBattleExpSkillBoostCountBonus(skillBoost ? skillBoostCount + 1 : 0);
    constexpr int rate = 100;  // battle-win passive bonuses need the battle's own units
    return quest_record::CalcExpGain(e, bonus, rate, questExpRate);
}

void GrantBattleExp(const std::vector<std::shared_ptr<PlayerMonsterInfo>>& members,
                    const std::vector<FoughtBattle>& battles, float questExpRate) {
    int boosted = 0;
    for (const auto& battle : battles) {
        if (battle.enemyPartyID <= 0) continue;  // a battle the run never drew gives nothing
        for (const auto& member : members) {
            if (!member) continue;
            PlayerMonsterInfo work = *member;
            // work.level is the level as the previous battle left it, because the update below is
            // written back before the next battle is paid.
            work.exp = AddSaturated(work.exp, BattleExpGain(work.level, battle.enemyPartyID,
                                                            battle.skillBoost, boosted, questExpRate));
            if (PlayerLogic::UpdatePlayerMonsterInfo(work)) *member = std::move(work);
        }
        // Raised after the members are paid, so that they share the same count of earlier boosts.
        if (battle.skillBoost) ++boosted;
    }
}

std::vector<std::vector<FinishQuestResponse::DropManureInfo>> Feed(
    const std::vector<std::shared_ptr<PlayerMonsterInfo>>& members, const PlayerMonsterInfo* supporterMonster,
    const std::vector<std::vector<int>>& feedings, float buddyExpRate) {
    // Each target with the record that takes its gains (none for the supporter's monster).
    std::vector<std::pair<const PlayerMonsterInfo*, PlayerMonsterInfo*>> targets;
    // Empty members get no target, so slot numbers run over the members present and the
    // supporter's monster comes right after the last of them.
    for (const auto& m : members)
        if (m) targets.emplace_back(m.get(), m.get());
    if (supporterMonster) targets.emplace_back(supporterMonster, nullptr);
    const auto normal = ItemLogic::GetNormalManureMasterInfo();

    std::vector<std::vector<FinishQuestResponse::DropManureInfo>> out(targets.size());
    for (size_t s = 0; s < targets.size(); ++s) {
        PlayerMonsterInfo work = *targets[s].first;
        const int buddyBefore = work.buddyExp;
        float manure = 0.0f;
        for (const auto& feeding : feedings) {
            if (s >= feeding.size()) continue;
            const int item = feeding[s];
            if (item == QuestLogic::GoodJobFeedItemID) continue;
            auto effect = BuddyEffect(item);
            if (!effect) continue;
            // The preference is taken from the working copy, which already holds the gains of the
            // earlier feedings.
            auto row = MonsterLogic::GetMonsterFeedPreferenceMasterInfo(
                PlayerLogic::CalcPlayerMonsterFeedPreference(work, item), effect->GetQuality());
            if (!row) continue;
            // Buddy experience is rounded at each feeding, while the manure numbers are summed as
            // fractions and rounded once: three drops of 0.4 make 1.2 and give one manure.
            work.buddyExp = AddSaturated(
                work.buddyExp, CommonLogic::RoundToInt(static_cast<float>(row->buddyExp) * buddyExpRate));
            manure += row->manureDropNum;
        }
        const int normalNum = CommonLogic::RoundToInt(manure);
        if (normal && normalNum > 0) out[s].push_back({normal->itemID, normalNum});
        // Both tests use the working copy, so the feeding that fills the monster up already earns
        // the bonus. The supporter's monster can earn it too.
        if (work.buddyExp > buddyBefore && AtMaxCostDown(work))
            if (int skillManure = DrawSkillManure()) out[s].push_back({skillManure, 1});
        // A null second pointer marks the supporter's monster: its drops stay in the list, but its
        // gains are thrown away with the copy.
        if (targets[s].second && work.buddyExp != buddyBefore && PlayerLogic::UpdatePlayerMonsterInfo(work))
            *targets[s].second = std::move(work);
    }
    return out;
}

}  // namespace quest_grants
