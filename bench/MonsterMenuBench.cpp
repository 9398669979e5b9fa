// The monster menu's list: opening it over 500 owned monsters (panels built and placed, one frame
// drawn), and a frame while it scrolls over boxes of 10 to 1,000 monsters at 540 x 960 and
// 1080 x 1920. A scroll frame should cost what is on screen whatever the box holds: 10 monsters
// fill three of the five rows in view, 40 and more fill it and scroll. Compare the sizes within one run
// (VANDREL_FILL_THREADS=1 for one fill thread).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchData.h"
#include "OffscreenWorld.h"
#include "app/CommonServices.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"
#include "frame/ServiceRegistry.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMenuComponents.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIController.h"

namespace {

constexpr int kOwned = 500;

struct ListWorld {
    int owned = kOwned;
    std::unique_ptr<OffscreenWorld> world;
    std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>();

    explicit ListWorld(int owned_ = kOwned, int width = 540, int height = 960) : owned(owned_) {
        ServiceRegistry::ResetAllForTesting();
        world = std::make_unique<OffscreenWorld>(width, height);
        InstallCommonServices();
        SetMastMonsterInfo(bench::ReadFile(bench::DevDataPath("master/Monster.json")));
        RegisterMonsterMenuComponents();
        engine::GameObject::Create("UIController")->AddComponent<UIController>();
        BackBtnMgr::Initialize();
        player->maxMonsterNum = owned;
        for (int i = 0; i < owned; ++i) {
            auto m = std::make_shared<PlayerMonsterInfo>();
            m->playerMonsterID = 100 + i;
            m->monsterID = 1 + i % 40;
            m->level = 1 + i % 30;
            m->cost = 2 + i % 9;
            m->ResetMasterInfo();
            player->monsterList.push_back(m);
        }
        PlayerDataManager::Instance()->SetPlayerInfo(player);
    }
    ~ListWorld() {
        world.reset();
        ServiceRegistry::ResetAllForTesting();
    }
    MonsterListMenuController* Make() {
        engine::GameObject* go = engine::Template::Instantiate("Templates/Monster/MonsterListMenu",
                                                               UIController::GetUICanvas()->transform());
        return go ? go->GetComponent<MonsterListMenuController>() : nullptr;
    }
};

void BM_OpenMonsterList500(benchmark::State& state) {
    ListWorld w;
    for (auto _ : state) {
        MonsterListMenuController* list = w.Make();
        list->Open(w.player, false, -1);
        w.world->app->Step();
        state.PauseTiming();
        engine::Object::Destroy(list->gameObject());
        w.world->app->Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMonsterList500)->Unit(benchmark::kMillisecond);

// Arguments: monsters in the box, screen width (portrait 9:16).
void BM_ScrollMonsterListFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(1));
    ListWorld w(static_cast<int>(state.range(0)), width, width * 16 / 9);
    MonsterListMenuController* list = w.Make();
    list->Open(w.player, false, -1);
    for (int i = 0; i < 30; ++i) w.world->app->Step();
    engine::ScrollRect* scroll = list->ScrollRect();
    float speed = 1500.0f;
    int frame = 0;
    for (auto _ : state) {
        // Back and forth so the content never rests against an end.
        if (++frame % 40 == 0) speed = -speed;
        if (scroll) scroll->SetVelocity({0.0f, speed});
        w.world->app->Step();
    }
}
BENCHMARK(BM_ScrollMonsterListFrame)
    ->ArgNames({"monsters", "width"})
    ->ArgsProduct({{10, 40, 100, 500, 1000}, {540, 1080}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
