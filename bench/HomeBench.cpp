// The idle Home scene at 540 x 960 and at the layout size 1080 x 1920: a whole frame, the update half (no
// drawing) and the drawing half alone, and the resident memory once Home stands. Offline server type, so the
// hub reaches its idle state without a server and the figures hold only the scene's own work.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "OffscreenWorld.h"
#include "app/SceneTable.h"
#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Application.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "frame/DataStoreManager.h"
#include "frame/GlobalMgr.h"
#include "frame/ServiceRegistry.h"
#include "home/HomeMainController.h"
#include "net/NetworkSettings.h"
#include "support/FeatureEndpoints.h"

namespace {

struct IdleHome {
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Presentation> presentation;

    IdleHome(engine::Graphics::eBackend backend, int width, int height) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        ServiceRegistry::ResetAllForTesting();
        NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Offline);
        engine::ApplicationOptions options;
        options.fixedDt = true;
        options.headless = true;
        app = std::make_unique<engine::Application>(options);
        presentation = std::make_unique<engine::Presentation>(*app);
        engine::PresentationOptions p;
        p.backend = backend;
        p.width = width;
        p.height = height;
        p.audio = false;
        presentation->Open(p);
        RegisterScenes(app->Scenes(), {});
        app->Start("Boot");
        app->Step();
        DataStoreManager::Instance()->DeleteAll();
        CommonTransactionManager::Instance().GetPlayerInfo(nullptr);
        app->Scenes().LoadScene("Home");
        for (int i = 0; i < 600; ++i) {
            app->Step();
            HomeMainController* home = HomeMainController::Instance();
            if (home && home->IsIdle()) break;
        }
        for (int i = 0; i < 30; ++i) app->Step();  // the closing animations have ended
    }
    ~IdleHome() {
        presentation.reset();
        app.reset();
        ServiceRegistry::ResetAllForTesting();
    }
    bool Idle() const { return HomeMainController::Instance() && HomeMainController::Instance()->IsIdle(); }
};

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// One whole frame: input, update, animation, layout and drawing.
void BM_HomeIdleFrame(benchmark::State& state) {
    IdleHome home(engine::Graphics::eBackend::Offscreen, FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    SurfaceCopiesFromEnvironment();
    if (!home.Idle()) state.SkipWithError("Home did not reach its idle state");
    for (auto _ : state) home.app->Step();
    state.counters["residentMiB"] = static_cast<double>(ResidentKiB()) / 1024.0;
}
BENCHMARK(BM_HomeIdleFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

// The frame without drawing: the hub's machines, the bars, the count-down and the UI layout.
void BM_HomeIdleUpdate(benchmark::State& state) {
    IdleHome home(engine::Graphics::eBackend::None, FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    SurfaceCopiesFromEnvironment();
    if (!home.Idle()) state.SkipWithError("Home did not reach its idle state");
    for (auto _ : state) home.app->Step();
}
BENCHMARK(BM_HomeIdleUpdate)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

// Drawing the idle hub alone.
void BM_HomeIdleRender(benchmark::State& state) {
    IdleHome home(engine::Graphics::eBackend::Offscreen, FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    SurfaceCopiesFromEnvironment();
    if (!home.Idle()) state.SkipWithError("Home did not reach its idle state");
    for (auto _ : state) home.presentation->Render().Render();
}
BENCHMARK(BM_HomeIdleRender)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

}  // namespace
