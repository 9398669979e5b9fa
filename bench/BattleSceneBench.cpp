// A 5-against-5 test battle with its downloaded models on its stage at 540 x 960 and 1080 x 1920, kept
// running turn after turn (Go pressed at every command view; the loading between battles is left out): one
// frame's update (no renderer), one frame's drawing alone, and the whole frame drawn offscreen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "OffscreenWorld.h"
#include "ServedWorld.h"
#include "app/SceneTable.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "frame/DataStoreManager.h"
#include "frame/GlobalMgr.h"
#include "frame/ServiceRegistry.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"
#include "support/DevServer.h"

using namespace engine;

namespace {

// The battle test scene as it runs in the game: start-up check against a devserver of its own,
// then battle after battle with the downloaded models and stage.

struct BattleWorld : bench::ServedWorld {
    BattleWorld(Graphics::eBackend backend, int width, int height)
        : ServedWorld(true, width, height, backend) {
        app->Start("Battle");
        if (!ReachBattle()) std::abort();
    }
    // A battle on screen: its models and stage have loaded and turns are being played.
    static bool InBattle() {
        BattleMain* m = BattleMgr::GetBattleMain();
        return m && m->IsDirectorRunning() && m->GetActMode() >= BattleMain::eMode::TurnStart &&
               !BattleMgr::IsEnd();
    }
    // Steps (downloads answer in real time) until a battle is on screen.
    bool ReachBattle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!InBattle()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frame();
        }
        return true;
    }
    // One frame of the running battle; Go at every command view.
    void Frame() {
        BattleMain* m = BattleMgr::GetBattleMain();
        if (m && m->IsDirectorRunning() && m->GetActMode() == BattleMain::eMode::CommandConfirm)
            if (auto* hud = BattleUICommandSelect::Instantiate()) hud->OnButton(eBattleButton::Go);
        app->Step();
    }
    // Between battles the scene reloads and loads again: not part of a battle frame.
    void KeepRunning() {
        if (!InBattle() && !ReachBattle()) std::abort();
    }
};

void BM_BattleSceneUpdate(benchmark::State& state) {
    BattleWorld world(Graphics::eBackend::None, FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    SurfaceCopiesFromEnvironment();
    for (auto _ : state) {
        world.Frame();
        state.PauseTiming();
        world.KeepRunning();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BattleSceneUpdate)->Apply(BothSizes)->Unit(benchmark::kMillisecond)->Iterations(3000);

void BM_BattleSceneRender(benchmark::State& state) {
    BattleWorld world(Graphics::eBackend::Offscreen, FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    SurfaceCopiesFromEnvironment();
    for (auto _ : state) {
        state.PauseTiming();
        world.Frame();
        world.KeepRunning();
        state.ResumeTiming();
        world.presentation->Render().Render();
    }
}
BENCHMARK(BM_BattleSceneRender)->Apply(BothSizes)->Unit(benchmark::kMillisecond)->Iterations(1500);

void BM_BattleSceneFrame(benchmark::State& state) {
    BattleWorld world(Graphics::eBackend::Offscreen, FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    SurfaceCopiesFromEnvironment();
    for (auto _ : state) {
        world.Frame();
        state.PauseTiming();
        world.KeepRunning();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BattleSceneFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace
