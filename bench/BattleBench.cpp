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

HeadlessBattle::Options Quiet() {
    HeadlessBattle::Options options;
    options.keepTurnLog = false;
    return options;
}

// Party 0 (five monsters) against test party 2 (five enemies).
void Place(HeadlessBattle& battle) {
    battle.Main().SetMonsterData(HeadlessBattle::MakePlayerParty(Parties()[0]),
                                 HeadlessBattle::MakeEnemyParty(Parties()[2]));
    battle.Start();
}

void BM_WholeBattle5v5(benchmark::State& state) {
    Parties();
    uint32_t seed = 1;
    int64_t turns = 0;
    for (auto _ : state) {
        *BattleMgrInfo::Shared() = BattleMgrInfo();
        engine::Random::InitState(seed++);
        HeadlessBattle battle(Quiet());
        Place(battle);
        while (battle.Turn()) {
        }
        benchmark::DoNotOptimize(battle.Finish());
        turns += battle.TurnNum();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["turns_per_battle"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeBattle5v5)->Unit(benchmark::kMicrosecond);

// One turn each: turn start with the enemy AI, the turn computation and turn end. A battle that
// ends is replaced, outside the timing.
void BM_TurnResolution5v5(benchmark::State& state) {
    Parties();
    uint32_t seed = 1;
    engine::Random::InitState(seed);
    auto battle = std::make_unique<HeadlessBattle>(Quiet());
    Place(*battle);
    for (auto _ : state) {
        if (!battle->Turn()) {
            state.PauseTiming();
            battle.reset();
            engine::Random::InitState(++seed);
            battle = std::make_unique<HeadlessBattle>(Quiet());
            Place(*battle);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TurnResolution5v5)->Unit(benchmark::kMicrosecond);

}  // namespace
