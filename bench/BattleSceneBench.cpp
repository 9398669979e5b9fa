// A 5-against-5 test battle on its stage at 540 x 960, kept running turn after turn (Go pressed at
// every command view, a new battle after each end): one frame's update (no renderer), one frame's
// drawing alone, and the whole frame drawn offscreen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/CommonServices.h"
#include "battle/engine/BattleMain.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/HeadlessBattle.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "frame/GlobalMgr.h"

using namespace engine;

namespace {

struct BattleWorld {
    std::unique_ptr<Application> app;
    std::unique_ptr<Presentation> presentation;
    Ref<GameObject> mgr;

    explicit BattleWorld(Graphics::eBackend backend) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        static bool s_Masters = [] {
            std::string error;
            return HeadlessBattle::LoadMasterData(std::string(VANDREL_SOURCE_DIR) + "/devdata/master", error);
        }();
        (void)s_Masters;
        Random::InitState(7);
        ApplicationOptions options;
        options.fixedDt = true;
        options.headless = true;
        app = std::make_unique<Application>(options);
        app->Scenes().Register("Battle", [](Scene&) {
            if (!GlobalMgr::GetInstance()) GameObject::Create("GlobalMgr")->AddComponent<GlobalMgr>();
            InstallCommonServices();
            BattleScene::BuildStage();
        });
        presentation = std::make_unique<Presentation>(*app);
        PresentationOptions p;
        p.backend = backend;
        p.audio = false;
        presentation->Open(p);
        app->Start("Battle");
        NewBattle();
    }
    ~BattleWorld() {
        presentation.reset();
        app.reset();
        GlobalMgr::ResetForTesting();
    }
    // Party 0 against test party 2: five a side.
    void NewBattle() {
        if (mgr) Object::Destroy(mgr.Get());
        app->Step();
        BattleMgrInfo* info = BattleMgr::GetBattleMgrInfo();
        info->m_TestBattleCount = 1;
        info->m_TestMonsterInfoBuf.fill(BattleMgrInfo::sTestMonsterInfo());
        GameObject* go = GameObject::Create("BattleMgr");
        go->AddComponent<BattleMgr>();
        mgr = go;
    }
    // One frame of the running battle; Go at every command view.
    void Frame() {
        BattleMain* m = BattleMgr::GetBattleMain();
        if (m && m->IsDirectorRunning() && m->GetActMode() == BattleMain::eMode::CommandConfirm)
            if (auto* hud = BattleUICommandSelect::Instantiate()) hud->OnButton(eBattleButton::Go);
        app->Step();
    }
    void KeepRunning() {
        if (BattleMgr::IsEnd()) NewBattle();
    }
};

void BM_BattleSceneUpdate(benchmark::State& state) {
    BattleWorld world(Graphics::eBackend::None);
    for (auto _ : state) {
        world.Frame();
        state.PauseTiming();
        world.KeepRunning();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BattleSceneUpdate)->Unit(benchmark::kMillisecond)->Iterations(3000);

void BM_BattleSceneRender(benchmark::State& state) {
    BattleWorld world(Graphics::eBackend::Offscreen);
    for (auto _ : state) {
        state.PauseTiming();
        world.Frame();
        world.KeepRunning();
        state.ResumeTiming();
        world.presentation->Render().Render();
    }
}
BENCHMARK(BM_BattleSceneRender)->Unit(benchmark::kMillisecond)->Iterations(1500);

void BM_BattleSceneFrame(benchmark::State& state) {
    BattleWorld world(Graphics::eBackend::Offscreen);
    for (auto _ : state) {
        world.Frame();
        state.PauseTiming();
        world.KeepRunning();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BattleSceneFrame)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace
