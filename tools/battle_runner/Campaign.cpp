// vandrel-campaign: plays the demo quests in order with a new player's party, the way a player
// who plays each quest once would, and prints per quest how often it was won and how the party's
// level stands against its enemies'.
//
//   vandrel-campaign [--seeds N] [--first-seed S] [--random-battles N] [--data FOLDER]
//                    [--player FILE] [--exp-rate R] [--check] [--min-rate PERCENT] [--max-gap LEVELS]
//                    [--verbose]
//
// Each seed starts from the new player's record (devdata/player/NewPlayer.json) and walks the
// quests of the Normal difficulty as the Area set lays them out (the first quest, then world by
// world, area by area; the repeating daily, day-of-week and event quests aside): its symbol battles
// in master order, --random-battles random battles drawn by their encounter rates (2 by default)
// and its event battles last. Hit points and action points carry from battle to battle within a
// quest and are full again at the next quest's start; a won battle grants experience by the
// client's quest battle rules (at the quest experience rate --exp-rate, 1 by default: no bonus
// event); a lost battle ends the quest as lost, and the party goes on to the
// next one with what it kept.
//
// --check makes the exit status 1 when a quest is won in fewer than --min-rate percent of the
// seeds (80 by default) or its strongest enemy stands more than --max-gap levels (3 by default)
// above the party's average level on arrival. --verbose writes to the error stream, for every seed,
// the party before each quest and each battle, each battle's turns (and of them the turns in which
// nobody acted) and the battle a quest was lost at.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/engine/BattleLogic.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleRules.h"
#include "battle/engine/BattleTestData.h"
#include "battle/engine/HeadlessBattle.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/core/Random.h"
#include "frame/JsonWrapper.h"
#include "frame/ServiceRegistry.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastQuestInfoResponse.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestBattle.h"
#include "quest/runtime/QuestDataManager.h"
#include "rules/RulesServices.h"

namespace {

struct Options {
    long long seeds = 100;
    long long firstSeed = 1;
    int randomBattles = 2;
    bool check = false;
    bool verbose = false;
    double minRate = 80.0;
    double maxGap = 3.0;
    double expRate = 1.0;
    std::string data = std::string(VANDREL_SOURCE_DIR) + "/devdata/master";
    std::string player = std::string(VANDREL_SOURCE_DIR) + "/devdata/player/NewPlayer.json";
};

int Usage(const char* message) {
    std::fprintf(stderr, "vandrel-campaign: %s\n", message);
    std::fprintf(
        stderr,
        "usage: vandrel-campaign [--seeds N] [--first-seed S] [--random-battles N] [--data FOLDER] "
        "[--player FILE] [--exp-rate R] [--check] [--min-rate PERCENT] [--max-gap LEVELS] [--verbose]\n");
    return 2;
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

bool ParseNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    std::string s(text);
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

// One quest's battles as the campaign fights them.
struct QuestPlan {
    int questID = 0;
    std::string name;
    std::vector<int> fixedParties;                   // symbol battles, in master order
    std::vector<std::pair<int, int>> randomParties;  // enemy party, encounter weight
    std::vector<int> eventParties;
    int strongestEnemy = 0;  // the highest enemy level of all its parties
};

struct QuestTally {
    long long played = 0, won = 0;
    double partyLevelSum = 0.0;
};

int StrongestOf(int enemyPartyID) {
    int best = 0;
    if (auto party = BattleLogic::GetEnemyPartyMasterInfo(enemyPartyID))
        for (const auto& enemy : BattleLogic::GetEnemyMasterInfoListOfParty(*party))
            if (enemy) best = std::max(best, enemy->level);
    return best;
}

QuestPlan PlanQuest(const QuestMasterInfo& quest) {
    const auto* quests = QuestDataManager::Instance();
    QuestPlan plan;
    plan.questID = quest.questID;
    plan.name = quest.questName;
    for (const auto& b : quests->GetQuestSymbolBattleMasterInfoList(quest.questID))
        if (b) plan.fixedParties.push_back(b->enemyPartyID);
    for (const auto& b : quests->GetQuestRandomBattleMasterInfoList(quest.questID))
        if (b && b->encounterRate > 0) plan.randomParties.emplace_back(b->enemyPartyID, b->encounterRate);
    for (const auto& b : quests->GetQuestEventBattleMasterInfoList(quest.questID))
        if (b) plan.eventParties.push_back(b->enemyPartyID);
    for (int id : plan.fixedParties) plan.strongestEnemy = std::max(plan.strongestEnemy, StrongestOf(id));
    for (const auto& [id, weight] : plan.randomParties)
        plan.strongestEnemy = std::max(plan.strongestEnemy, StrongestOf(id));
    for (int id : plan.eventParties) plan.strongestEnemy = std::max(plan.strongestEnemy, StrongestOf(id));
    return plan;
}

// The quests of the Normal difficulty in the order a player meets them: world by world, area by
// area, each area's quests in link order. Quests of a kind that repeats (daily, day of the week,
// event) are side roads and left out.
std::vector<QuestPlan> PlanQuests() {
    const auto* areas = AreaDataManager::Instance();
    const auto* quests = QuestDataManager::Instance();
    std::vector<QuestPlan> out;
    const auto& worlds = areas->GetAreaWorldMasterInfoList();
    if (!worlds) return out;
    for (const auto& world : *worlds) {
        if (!world) continue;
        for (const auto& area : areas->GetAreaMasterInfoList(world->worldID)) {
            if (!area) continue;
            for (const auto& quest : areas->GetQuestMasterInfoListOfArea(world->worldID, area->areaID,
                                                                         eQuestDifficulty::Normal)) {
                if (!quest || !quests->GetQuestMasterInfo(quest->questID)) continue;
                const auto type = quest->questType;
                if (type == eQuestType::Daily || type == eQuestType::DayOfWeek || type == eQuestType::Event)
                    continue;
                out.push_back(PlanQuest(*quest));
            }
        }
    }
    return out;
}

std::vector<std::shared_ptr<PlayerMonsterInfo>> Members(const PlayerInfo& player) {
    std::vector<std::shared_ptr<PlayerMonsterInfo>> out;
    for (const auto& m : player.GetPartyMonsterInfoList(player.partyIndex))
        if (m) out.push_back(m);
    return out;
}

double AverageLevel(const std::vector<std::shared_ptr<PlayerMonsterInfo>>& members) {
    if (members.empty()) return 0.0;
    double sum = 0.0;
    for (const auto& m : members) sum += m->level;
    return sum / static_cast<double>(members.size());
}

// One battle of a quest: the party as it stands against the enemy party; on a win, experience
// for every member; hit points and action points written back either way.
bool Fight(const std::vector<std::shared_ptr<PlayerMonsterInfo>>& members, int enemyPartyID, float expRate,
           int& skillBoostCount, bool countTurns, int& turns, int& idleTurns) {
    auto party = BattleLogic::GetEnemyPartyMasterInfo(enemyPartyID);
    if (!party) return false;
    *BattleMgrInfo::Shared() = BattleMgrInfo();
    BattleMgrInfo::Shared()->m_EnemyPartyID = enemyPartyID;
    BattleMgrInfo::Shared()->m_SkillBoostFinishBattleCount = skillBoostCount;
    std::vector<std::unique_ptr<BattleMonsterInfo>> players;
    for (const auto& m : members) {
        if (players.size() >= static_cast<size_t>(QuestBattle::kSupporterSlot)) break;
        if (auto unit = BattleTestData::CreateMonster(*m)) {
            unit->BattleStart();
            players.push_back(std::move(unit));
        }
    }
    auto enemies = HeadlessBattle::MakeEnemyParty(BattleRules::CreateBattlePartyInfo(*party));
    if (players.empty() || enemies.empty()) return false;
    HeadlessBattle::Options options;
    options.keepTurnLog = countTurns;
    HeadlessBattle battle(options);
    const bool win = battle.Run(std::move(players), std::move(enemies));
    // A turn in which nobody acts: every record is a refusal.
    turns = battle.TurnNum();
    idleTurns = 0;
    for (const auto& turn : battle.TurnLog())
        if (std::none_of(turn.begin(), turn.end(), [](const BattleActionInfo& a) {
                return a.m_ActionType == BattleActionInfo::eType::StartSingleAction ||
                       a.m_ActionType == BattleActionInfo::eType::StartGroupAction;
            }))
            ++idleTurns;

    BattleMonsterInfoList& units = battle.Main().m_MonsterInfoBuf;
    const std::vector<MasterRef<EnemyMasterInfo>> enemyMasters =
        BattleLogic::GetEnemyMasterInfoListOfParty(*party);
    const int n = win && battle.IsFinishWithSkillBoost() ? skillBoostCount + 1 : 0;
    const int bonus = BattleLogic::CalcBattleExpSkillBoostCountBonus(n);
    for (size_t k = 0; k < members.size() && k < static_cast<size_t>(QuestBattle::kSupporterSlot); ++k) {
        BattleMonsterInfo* unit = units[static_cast<int>(k)];
        if (!unit) continue;
        PlayerMonsterInfo& m = *members[k];
        m.hp = std::max(0, unit->m_CurrentStatus.m_HP);
        m.ap = std::max(0, unit->m_CurrentStatus.m_AP);
        m.skillBoostPoint = unit->m_SkillBoostPoint;
        if (!win) continue;
        const int e = BattleLogic::CalcBattleExp(m.level, enemyMasters);
        m.exp +=
            QuestBattle::CalcExpGain(e, bonus, QuestBattle::CalcExpRate(units, static_cast<int>(k)), expRate);
        // The new level's maximums; what the battle left stays as it is.
        const int hp = m.hp, ap = m.ap;
        PlayerLogic::UpdatePlayerMonsterInfo(m);
        m.hp = std::min(hp, m.maxHP);
        m.ap = std::min(ap, m.maxAP);
    }
    if (win && battle.IsFinishWithSkillBoost()) ++skillBoostCount;
    return win;
}

int DrawRandomParty(const std::vector<std::pair<int, int>>& parties) {
    int total = 0;
    for (const auto& p : parties) total += p.second;
    if (total <= 0) return 0;
    int d = engine::Random::Range(0, total);  // upper bound excluded
    for (const auto& [id, weight] : parties) {
        if (d < weight) return id;
        d -= weight;
    }
    return parties.back().first;
}

// With `verbose`, the party before the quest and before each battle, and where it was lost.
bool PlayQuest(PlayerInfo& player, const QuestPlan& plan, int randomBattles, float expRate, bool verbose) {
    auto members = Members(player);
    for (const auto& m : members) {  // a quest starts at full strength
        m->hp = m->maxHP;
        m->ap = m->maxAP;
        m->skillBoostPoint = 0;
    }
    if (verbose)
        for (const auto& m : members)
            std::fprintf(stderr, "  quest %d member %d lv %d exp %d hp %d/%d ap %d atk %d def %d spd %d\n",
                         plan.questID, m->monsterID, m->level, m->exp, m->hp, m->maxHP, m->maxAP, m->atk,
                         m->def, m->spd);
    int skillBoostCount = 0;
    std::vector<int> order = plan.fixedParties;
    for (int r = 0; r < randomBattles && !plan.randomParties.empty(); ++r)
        order.push_back(DrawRandomParty(plan.randomParties));
    order.insert(order.end(), plan.eventParties.begin(), plan.eventParties.end());
    for (size_t i = 0; i < order.size(); ++i) {
        if (verbose) {
            std::fprintf(stderr, "    battle %zu party %d hp", i + 1, order[i]);
            for (const auto& m : members) std::fprintf(stderr, " %d/%d ap %d", m->hp, m->maxHP, m->ap);
            std::fprintf(stderr, "\n");
        }
        int turns = 0, idleTurns = 0;
        const bool won = Fight(members, order[i], expRate, skillBoostCount, verbose, turns, idleTurns);
        if (verbose) std::fprintf(stderr, "      turns %d, with nobody acting %d\n", turns, idleTurns);
        if (!won) {
            if (verbose)
                std::fprintf(stderr, "quest %d lost at battle %zu of %zu (party %d)\n", plan.questID, i + 1,
                             order.size(), order[i]);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    ServiceRegistry::StartRun({&RegisterRulesServices});
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return Usage("plays the demo quests in order"), 0;
        if (arg == "--check" || arg == "--verbose") {
            (arg == "--check" ? o.check : o.verbose) = true;
            continue;
        }
        if (i + 1 >= argc) return Usage("a value is missing");
        const std::string_view value = argv[++i];
        if (arg == "--data") {
            o.data = std::string(value);
            continue;
        }
        if (arg == "--player") {
            o.player = std::string(value);
            continue;
        }
        double n = 0;
        if (!ParseNumber(value, n)) return Usage("a number was expected");
        if (arg == "--seeds")
            o.seeds = static_cast<long long>(n);
        else if (arg == "--first-seed")
            o.firstSeed = static_cast<long long>(n);
        else if (arg == "--random-battles")
            o.randomBattles = static_cast<int>(n);
        else if (arg == "--min-rate")
            o.minRate = n;
        else if (arg == "--max-gap")
            o.maxGap = n;
        else if (arg == "--exp-rate")
            o.expRate = n;
        else
            return Usage("unknown option");
    }
    if (o.seeds < 1 || o.seeds > 100000) return Usage("--seeds is from 1 to 100000");
    if (o.firstSeed < 0 || o.firstSeed + o.seeds - 1 > 0xFFFFFFFFLL)
        return Usage("the seeds must fit 0 to 4294967295");
    if (o.randomBattles < 0 || o.randomBattles > 50) return Usage("--random-battles is from 0 to 50");
    if (o.expRate < 0.0 || o.expRate > 100.0) return Usage("--exp-rate is from 0 to 100");

    std::string error, text, playerText;
    if (!HeadlessBattle::LoadMasterData(o.data, error)) {
        std::fprintf(stderr, "vandrel-campaign: %s\n", error.c_str());
        return 1;
    }
    for (const auto& [set, apply] :
         {std::pair{"Quest", &SetMastQuestInfo}, std::pair{"Area", &SetMastAreaInfo}})
        if (!ReadFile(o.data + "/" + set + ".json", text) || !apply(text)) {
            std::fprintf(stderr, "vandrel-campaign: the %s set in %s does not apply\n", set, o.data.c_str());
            return 1;
        }
    if (!ReadFile(o.player, playerText) || !JsonWrapper::ToObject<PlayerInfo>(playerText)) {
        std::fprintf(stderr, "vandrel-campaign: cannot read the player record %s\n", o.player.c_str());
        return 1;
    }
    const std::vector<QuestPlan> plans = PlanQuests();
    if (plans.empty()) {
        std::fprintf(stderr, "vandrel-campaign: the Quest set holds no quest\n");
        return 1;
    }

    std::map<int, QuestTally> tally;
    for (long long s = 0; s < o.seeds; ++s) {
        engine::Random::InitState(static_cast<uint32_t>(o.firstSeed + s));
        auto player = JsonWrapper::ToObject<PlayerInfo>(playerText);
        for (const auto& m : player->monsterList)
            if (m) {
                m->ResetMasterInfo();
                PlayerLogic::UpdatePlayerMonsterInfo(*m);
            }
        for (const QuestPlan& plan : plans) {
            QuestTally& t = tally[plan.questID];
            ++t.played;
            t.partyLevelSum += AverageLevel(Members(*player));
            if (PlayQuest(*player, plan, o.randomBattles, static_cast<float>(o.expRate), o.verbose)) ++t.won;
        }
    }

    bool failed = false;
    std::printf("%-8s %-24s %8s %8s %8s %6s\n", "quest", "name", "won %", "party", "enemies", "gap");
    for (const QuestPlan& plan : plans) {
        const QuestTally& t = tally[plan.questID];
        const double rate = 100.0 * static_cast<double>(t.won) / static_cast<double>(t.played);
        const double level = t.partyLevelSum / static_cast<double>(t.played);
        const double gap = plan.strongestEnemy - level;
        const bool bad = rate < o.minRate || gap > o.maxGap;
        failed = failed || bad;
        std::printf("%-8d %-24s %8.1f %8.2f %8d %6.2f%s\n", plan.questID, plan.name.c_str(), rate, level,
                    plan.strongestEnemy, gap, bad ? "  <-" : "");
    }
    std::printf("seeds: %lld from %lld, random battles per quest: %d\n", o.seeds, o.firstSeed,
                o.randomBattles);
    if (o.check && failed) {
        std::printf(
            "the curve fails: a quest is won in fewer than %.0f %% of the seeds or its enemies stand more "
            "than %.1f levels above the party\n",
            o.minRate, o.maxGap);
        return 1;
    }
    return 0;
}
