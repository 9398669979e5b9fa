// vandrel-battle: resolves a whole battle from a seed and two parties and prints the action
// records of every turn, the way to reproduce any battle.
//
//   vandrel-battle [--seed N] [--player ID] [--enemy ID | --enemy-party ID] [--max-turns N]
//                  [--count N] [--data FOLDER]
//
// --count runs N battles instead, the seeds following on from --seed, and prints one line per
// battle and at the end the battles resolved per second (records are not kept).
// --player and --enemy name parties of the packed test parties (Test/Battle/DoravazUzuroDataText):
// the player party lists monsters, an enemy party enemies; a test party without members stands
// for the enemy party master of its id. --enemy-party names an enemy party master directly.
// --data is the folder of master-set replies (the source tree's devdata/master by default).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "battle/engine/BattleLogic.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleRules.h"
#include "battle/engine/BattleTestParamMgr.h"
#include "battle/engine/HeadlessBattle.h"
#include "engine/core/Random.h"
#include "frame/ServiceRegistry.h"
#include "rules/RulesServices.h"

namespace {

int Usage(const char* message) {
    std::fprintf(stderr, "vandrel-battle: %s\n", message);
    std::fprintf(
        stderr,
        "usage: vandrel-battle [--seed N] [--player ID] [--enemy ID | --enemy-party ID] [--max-turns N] "
        "[--count N] [--data FOLDER]\n");
    return 2;
}

bool ParseNumber(std::string_view text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::string s(text);
    out = std::strtoll(s.c_str(), &end, 10);
    return end && *end == '\0';
}

// Battles with the seeds from `first` on, one line each, then the rate.
int RunMany(const BattlePartyInfo& players, const BattlePartyInfo& enemies, long long first, long long count,
            int maxTurns) {
    HeadlessBattle::Options options;
    options.maxTurns = maxTurns;
    options.keepTurnLog = false;
    // No unit is kept across a turn end here.
    options.computeOnShownUnits = true;
    long long wins = 0, turns = 0;
    double seconds = 0.0;
    for (long long i = 0; i < count; ++i) {
        const long long seed = first + i;
        // Each battle starts from a fresh record, as the first one of a run does.
        *BattleMgrInfo::Shared() = BattleMgrInfo();
        engine::Random::InitState(static_cast<uint32_t>(seed));
        // The making of the units is timed with the battle, the printing is not.
        const auto start = std::chrono::steady_clock::now();
        auto playerUnits = HeadlessBattle::MakePlayerParty(players);
        auto enemyUnits = HeadlessBattle::MakeEnemyParty(enemies);
        if (playerUnits.empty() || enemyUnits.empty()) return Usage("a side has no unit with a master");
        HeadlessBattle battle(options);
        const bool win = battle.Run(std::move(playerUnits), std::move(enemyUnits));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        wins += win;
        turns += battle.TurnNum();
        std::printf("seed: %lld, result: %s, turns: %d\n", seed, win ? "win" : "lose", battle.TurnNum());
    }
    std::printf("battles: %lld, wins: %lld, turns: %lld, seconds: %.6f, battles per second: %.1f\n", count,
                wins, turns, seconds, seconds > 0.0 ? static_cast<double>(count) / seconds : 0.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ServiceRegistry::StartRun({&RegisterRulesServices});
    long long seed = 1, player = 0, enemy = 1, enemyParty = -1, maxTurns = 200, count = 0;
    std::string data = std::string(VANDREL_SOURCE_DIR) + "/devdata/master";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return Usage("prints the action records of one battle"), 0;
        if (i + 1 >= argc) return Usage("a value is missing");
        const std::string_view value = argv[++i];
        long long n = 0;
        if (arg == "--data") {
            data = std::string(value);
            continue;
        }
        if (!ParseNumber(value, n)) return Usage("a number was expected");
        if (arg == "--seed")
            seed = n;
        else if (arg == "--player")
            player = n;
        else if (arg == "--enemy")
            enemy = n;
        else if (arg == "--enemy-party")
            enemyParty = n;
        else if (arg == "--max-turns")
            maxTurns = n;
        else if (arg == "--count") {
            if (n < 1) return Usage("--count is from 1 to 100000000");
            count = n;
        } else
            return Usage("unknown option");
    }
    if (seed < 0 || seed > 0xFFFFFFFFLL) return Usage("the seed is a whole number from 0 to 4294967295");
    if (maxTurns < 1 || maxTurns > 100000) return Usage("--max-turns is from 1 to 100000");
    if (count > 100000000) return Usage("--count is from 1 to 100000000");
    if (count > 0 && seed + count - 1 > 0xFFFFFFFFLL) return Usage("the last seed would pass 4294967295");

    std::string error;
    if (!HeadlessBattle::LoadMasterData(data, error)) {
        std::fprintf(stderr, "vandrel-battle: %s\n", error.c_str());
        return 1;
    }
    const auto* parties = BattleTestParamMgr::GetPartyInfoList();
    if (!BattleTestParamMgr::GetInstance() || !(parties = BattleTestParamMgr::GetPartyInfoList())) {
        std::fprintf(stderr, "vandrel-battle: the test parties %s are missing\n",
                     BattleTestParamMgr::kResourcePath);
        return 1;
    }
    auto findParty = [&](long long id) -> const BattlePartyInfo* {
        for (const auto& p : *parties)
            if (p.m_PartyID == id) return &p;
        return nullptr;
    };
    const BattlePartyInfo* playerParty = findParty(player);
    if (!playerParty) return Usage("no test party has the --player id");
    BattlePartyInfo enemies;
    if (enemyParty < 0) {
        const BattlePartyInfo* p = findParty(enemy);
        if (!p) return Usage("no test party has the --enemy id");
        enemies = *p;
        if (enemies.m_MonsterList.empty()) enemyParty = enemies.m_PartyID;
    }
    if (enemyParty >= 0) {
        auto mast = BattleLogic::GetEnemyPartyMasterInfo(static_cast<int>(enemyParty));
        if (!mast) return Usage("no enemy party master has that id");
        enemies = BattleRules::CreateBattlePartyInfo(*mast);
    }
    if (count > 0) return RunMany(*playerParty, enemies, seed, count, static_cast<int>(maxTurns));

    engine::Random::InitState(static_cast<uint32_t>(seed));
    HeadlessBattle::Options options;
    options.maxTurns = static_cast<int>(maxTurns);
    options.computeOnShownUnits = true;
    HeadlessBattle battle(options);
    auto playerUnits = HeadlessBattle::MakePlayerParty(*playerParty);
    auto enemyUnits = HeadlessBattle::MakeEnemyParty(enemies);
    if (playerUnits.empty() || enemyUnits.empty()) return Usage("a side has no unit with a master");
    const bool win = battle.Run(std::move(playerUnits), std::move(enemyUnits));
    std::printf("seed: %lld, player: %lld, enemy: %d\n", seed, player, enemies.m_PartyID);
    for (size_t t = 0; t < battle.TurnLog().size(); ++t) {
        std::printf("turn %zu\n", t + 1);
        for (const auto& record : battle.TurnLog()[t])
            std::printf("%s\n", HeadlessBattle::FormatRecord(record).c_str());
    }
    std::printf("result: %s, turns: %d\n", win ? "win" : "lose", battle.TurnNum());
    return 0;
}
