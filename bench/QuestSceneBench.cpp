// The Quest scene of the demo's first quest against a devserver of its own: one frame of the turn's
// wait for input (the map around the party, 30 objects, the HUD, the inset view) updated and drawn
// at 540 x 960 on the virtual clock, the same update without drawing, and the scene's load (quest data
// bundle, tile set pictures, set-up) up to the fade-in on the real clock with the download cache warm.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "BenchData.h"
#include "OffscreenWorld.h"
#include "QuestWorld.h"
#include "app/SceneTable.h"
#include "backup/LocalBackup.h"
#include "data/CommonTransactionManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Random.h"
#include "engine/render/Presentation.h"
#include "frame/DataStoreManager.h"
#include "frame/GlobalMgr.h"
#include "frame/ServiceRegistry.h"
#include "net/FileVerMgr.h"
#include "net/LoginMgr.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastBattleInfoResponse.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "net/master/GetMastPlayerInfoResponse.h"
#include "net/master/GetMastQuestInfoResponse.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMover.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "support/DevServer.h"
#include "support/QuestTalks.h"

using namespace engine;

using bench::QuestWorld;

namespace {

constexpr int kObjects = 30;

void FillObjects(QuestMain& main) {
    bench::FillObjects(main, kObjects);
}

void BM_QuestSceneFrame(benchmark::State& state) {
    QuestWorld world(true, 540, 960);
    QuestMain* main = world.EnterUntil("CalcPlayer");
    FillObjects(*main);
    state.SetLabel("540x960");
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_QuestSceneFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// The same frame's update alone (no drawing).
void BM_QuestSceneUpdate(benchmark::State& state) {
    QuestWorld world(true, 540, 960, Graphics::eBackend::None);
    QuestMain* main = world.EnterUntil("CalcPlayer");
    FillObjects(*main);
    state.SetLabel("540x960");
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_QuestSceneUpdate)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_QuestSceneLoad(benchmark::State& state) {
    QuestWorld world(false, 540, 960);
    world.EnterUntil("Entry");  // fills the download cache
    double frames = 0;
    for (auto _ : state) {
        world.app->Scenes().LoadScene("Empty");
        world.app->Step();
        const auto begin = std::chrono::steady_clock::now();
        world.EnterUntil("Entry");
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        frames += world.enterFrames;
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuestSceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
