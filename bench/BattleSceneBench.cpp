// A 5-against-5 test battle with its downloaded models on its stage at 540 x 960 and 1080 x 1920, kept
// running turn after turn (Go pressed at every command view; the loading between battles is left out): one
// frame's update (no renderer), one frame's drawing alone, and the whole frame drawn offscreen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "BattleWorld.h"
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

using bench::BattleWorld;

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
