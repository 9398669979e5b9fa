// Raid boss sorties against a devserver of their own, for a player who has met the demo boss: the
// round trip of one turn's report (sent, answered, applied; frames stepped unpaced on the real
// clock), and one whole frame of the raid battle scene drawn offscreen at 540 x 960 with turn
// after turn played (Go at every command view, each turn end reported to the server).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "BenchData.h"
#include "OffscreenWorld.h"
#include "RaidWorld.h"
#include "ServedWorld.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/core/ObjectQueries.h"
#include "events/RaidBossBattle.h"
#include "events/RaidBossBattleSceneController.h"
#include "events/RaidBossDataManager.h"
#include "events/RaidBossTransactionManager.h"
#include "frame/GlobalMgr.h"
#include "net/FileVerMgr.h"
#include "net/LoginMgr.h"
#include "net/WebAct.h"
#include "net/master/MasterSets.h"

namespace {

using bench::RaidWorld;

// One turn's report: the request sent, the server's answer applied by the facade.
void BM_RaidTurnReportRoundTrip(benchmark::State& state) {
    RaidWorld world(false, engine::Graphics::eBackend::None);
    for (auto _ : state) {
        bool answered = false;
        eNetworkError error = eNetworkError::Success;
        RaidBossTransactionManager::Instance().ReportRaidBossBattleProgress(
            0, false, false, nullptr, [&](const ReportRaidBossBattleProgressTransaction::Response& r) {
                answered = true;
                error = r.Error;
            });
        if (!world.StepUntil([&] { return answered; })) return state.SkipWithError("no answer to the report");
        if (error != eNetworkError::Success) return state.SkipWithError("the report was refused");
    }
}
BENCHMARK(BM_RaidTurnReportRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(200);

// One whole frame of the raid battle: the battle, its HUD, the turn-end reports and the drawing.
void BM_RaidBattleFrame(benchmark::State& state) {
    RaidWorld world(true, engine::Graphics::eBackend::Offscreen);
    SurfaceCopiesFromEnvironment();
    if (!world.EnterBattle()) return state.SkipWithError("the raid battle never started");
    RaidBossBattle* battle = world.battle;
    int64_t reports = 0;
    RaidBossBattle::eLateBattleActMode watch = battle->GetLateSubMode();
    for (auto _ : state) {
        const bool going = world.Frame();
        state.PauseTiming();
        if (!going) {
            state.SkipWithError("the sortie ended");
            break;
        }
        if (battle->GetLateSubMode() != watch &&
            (watch = battle->GetLateSubMode()) == RaidBossBattle::eLateBattleActMode::WaitResponse)
            ++reports;
        state.ResumeTiming();
    }
    state.counters["reports"] = static_cast<double>(reports);
}
BENCHMARK(BM_RaidBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace
