// Whole 5-against-5 battles between demo parties, and turns resolved, per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchData.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleTestParamMgr.h"
#include "battle/engine/HeadlessBattle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

const std::vector<BattlePartyInfo>& Parties() {
    static const std::vector<BattlePartyInfo>* parties = [] {
        // The development log of each battle's end is not part of what is measured.
        engine::Log::SetSink([](engine::Log::eLevel, std::string_view) {});
        std::string error;
        if (!HeadlessBattle::LoadMasterData(bench::DevDataPath("master").string(), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        BattleTestParamMgr::GetInstance();
        const auto* list = BattleTestParamMgr::GetPartyInfoList();
        if (!list || list->size() < 3) std::abort();
        return list;
    }();
    return *parties;
}

// As the battle runner counts battles.
HeadlessBattle::Options Quiet() {
    HeadlessBattle::Options options;
    options.keepTurnLog = false;
    options.computeOnShownUnits = true;
    return options;
}

// Party 0 (five monsters) against test party 2 (five enemies), or another enemy party.
void Place(HeadlessBattle& battle, size_t enemies = 2) {
    battle.Main().SetMonsterData(HeadlessBattle::MakePlayerParty(Parties()[0]),
                                 HeadlessBattle::MakeEnemyParty(Parties()[enemies]));
    battle.Start();
}

// Whole battles of party 0 against `enemies`, a new seed each.
void WholeBattles(benchmark::State& state, size_t enemies) {
    Parties();
    uint32_t seed = 1;
    int64_t turns = 0;
    for (auto _ : state) {
        *BattleMgrInfo::Shared() = BattleMgrInfo();
        engine::Random::InitState(seed++);
        HeadlessBattle battle(Quiet());
        Place(battle, enemies);
        while (battle.Turn()) {
        }
        benchmark::DoNotOptimize(battle.Finish());
        turns += battle.TurnNum();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["turns_per_battle"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
}

void BM_WholeBattle5v5(benchmark::State& state) {
    WholeBattles(state, 2);
}
BENCHMARK(BM_WholeBattle5v5)->Unit(benchmark::kMicrosecond);

// The whole battle of the runner's default parties: party 0 against test party 1.
void BM_WholeBattleDefaultParties(benchmark::State& state) {
    WholeBattles(state, 1);
}
BENCHMARK(BM_WholeBattleDefaultParties)->Unit(benchmark::kMicrosecond);

// The making of the ten units and their placing, which every whole battle pays before its turns.
void BM_MakeAndPlaceUnits5v5(benchmark::State& state) {
    Parties();
    for (auto _ : state) {
        HeadlessBattle battle(Quiet());
        Place(battle);
        benchmark::DoNotOptimize(battle.Main().m_MonsterInfoBuf[0]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MakeAndPlaceUnits5v5)->Unit(benchmark::kMicrosecond);

// One turn each: turn start with the enemy AI, the turn computation and turn end. A battle that
// ends is replaced, outside the timing. With `onCopies`, the turn is computed on copies of the
// shown units as the battle scene computes it.
void TurnResolution(benchmark::State& state, bool onCopies) {
    Parties();
    uint32_t seed = 1;
    auto start = [&] {
        engine::Random::InitState(seed++);
        HeadlessBattle::Options options = Quiet();
        options.computeOnShownUnits = !onCopies;
        auto battle = std::make_unique<HeadlessBattle>(options);
        Place(*battle);
        return battle;
    };
    auto battle = start();
    for (auto _ : state) {
        if (!battle->Turn()) {
            state.PauseTiming();
            battle.reset();
            battle = start();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
void BM_TurnResolution5v5(benchmark::State& state) {
    TurnResolution(state, false);
}
BENCHMARK(BM_TurnResolution5v5)->Unit(benchmark::kMicrosecond);
void BM_TurnResolution5v5OnCopies(benchmark::State& state) {
    TurnResolution(state, true);
}
BENCHMARK(BM_TurnResolution5v5OnCopies)->Unit(benchmark::kMicrosecond);

}  // namespace
