// The quest selection screens at 540 x 960 and 1080 x 1920: opening an area's list of 12 quests (plates built
// and placed, one frame drawn) and one frame of each screen of the road while it is shown.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchData.h"
#include "OffscreenWorld.h"
#include "app/CommonServices.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "frame/ServiceRegistry.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "net/master/GetMastQuestInfoResponse.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/select/QuestMessageDController.h"
#include "quest/select/QuestSelectComponents.h"
#include "quest/select/QuestSelectController.h"
#include "quest/select/SupporterSelectController.h"
#include "quest/select/WorldMapController.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIController.h"

namespace {

// Measures the quest selection screens on an offscreen world, both while a list opens and while a
// screen stays up. RoadWorld prepares the services, master tables, UI root and a player with four
// monsters, and its Make puts a screen template on the canvas. BM_OpenQuestList12 builds and
// destroys a list per iteration, whereas the other benchmarks go through ScreenFrame, which opens
// one screen, lets it settle and then times bare frames.
constexpr int kQuests = 12;

// What a benchmark needs to show a selection screen, built in one go by the constructor. The
// services are process-wide, so they are reset at both ends of its life and two RoadWorlds must
// not overlap.
struct RoadWorld {
    std::unique_ptr<OffscreenWorld> world;
    std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>();
    // Non-null rows in table order, up to kQuests of them and fewer if the table is shorter.
    // BM_ConfirmationFrame reads index 1, so at least two are needed.
    std::vector<MasterRef<QuestMasterInfo>> quests;

    explicit RoadWorld(const benchmark::State& state) {
        ServiceRegistry::ResetAllForTesting();
        world = std::make_unique<OffscreenWorld>(FrameWidth(state), FrameHeight(state));
        InstallCommonServices();
        SetMastMonsterInfo(bench::ReadFile(bench::DevDataPath("master/Monster.json")));
        SetMastQuestInfo(bench::ReadFile(bench::DevDataPath("master/Quest.json")));
        SetMastAreaInfo(bench::ReadFile(bench::DevDataPath("master/Area.json")));
        RegisterQuestSelectComponents();
        // Created before the first Make, which asks UIController for the canvas to put its
        // template under.
        engine::GameObject::Create("UIController")->AddComponent<UIController>();
        BackBtnMgr::Initialize();
        // Twelve quests of the demo data, whatever their area.
        if (const auto& list = QuestDataManager::Instance()->GetQuestMasterInfoList())
            for (const auto& q : *list)
                if (q && int(quests.size()) < kQuests) quests.push_back(q);
        // Monsters with IDs 1 to 4. BM_SupporterListFrame picks from them with i % 4, so lowering
        // this count would make it read past the end of the list.
        for (int i = 0; i < 4; ++i) {
            auto m = std::make_shared<PlayerMonsterInfo>();
            m->playerMonsterID = 1 + i;
            m->monsterID = 1 + i;
            m->level = 5;
            m->cost = 10;
            // Comes after monsterID is set and the Monster table is loaded, since the master row
            // belongs to that ID.
            m->ResetMasterInfo();
            player->monsterList.push_back(m);
        }
        PlayerDataManager::Instance()->SetPlayerInfo(player);
    }
    ~RoadWorld() {
        // The world must go while the services still exist. Left to its member destructor it would
        // be destroyed after this body, and so after the reset below.
        world.reset();
        ServiceRegistry::ResetAllForTesting();
    }
    // Instantiates the template under the UI canvas and returns the T on its root object, or null
    // when no object was created. The object is not owned by the caller's pointer:
    // BM_OpenQuestList12 removes it through Object::Destroy.
    template <class T>
    T* Make(const char* path) {
        engine::GameObject* go =
            engine::Template::Instantiate(path, UIController::GetUICanvas()->transform());
        return go ? go->GetComponent<T>() : nullptr;
    }
};

void BM_OpenQuestList12(benchmark::State& state) {
    LabelSize(state);
    RoadWorld w(state);
    for (auto _ : state) {
        auto* list = w.Make<QuestSelectController>("Templates/Quest/Select/QuestSelect");
        list->SetQuestMasterInfoList(w.quests, *w.player, GlobalMgr::GetNow());
        w.world->app->Step();
        // Destroying the list and stepping the frame after it stay off the clock, so an iteration
        // counts only the instantiation, the filling and the first frame.
        state.PauseTiming();
        engine::Object::Destroy(list->gameObject());
        w.world->app->Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenQuestList12)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

// One frame with a screen open, after its opening has settled.
template <class T>
void ScreenFrame(benchmark::State& state, const char* path, void (*fill)(T*, RoadWorld&)) {
    LabelSize(state);
    RoadWorld w(state);
    T* screen = w.Make<T>(path);
    // A null fill leaves the screen as its template made it, as BM_WorldMapFrame does.
    if (screen && fill) fill(screen, w);
    // Thirty untimed frames let the opening play out, so the loop below measures the steady state.
    for (int i = 0; i < 30; ++i) w.world->app->Step();
    for (auto _ : state) w.world->app->Step();
}

void BM_QuestListFrame(benchmark::State& state) {
    ScreenFrame<QuestSelectController>(
        state, "Templates/Quest/Select/QuestSelect",
        [](auto* s, RoadWorld& w) { s->SetQuestMasterInfoList(w.quests, *w.player, GlobalMgr::GetNow()); });
}
BENCHMARK(BM_QuestListFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

void BM_SupporterListFrame(benchmark::State& state) {
    ScreenFrame<SupporterSelectController>(state, "Templates/Quest/Select/SupporterSelect",
                                           [](auto* s, RoadWorld& w) {
                                               std::vector<std::shared_ptr<PlayerQuestSupporterInfo>> list;
                                               // Ten supporters with user IDs 100 to 109 share the
                                               // player's four monsters: i = 0, 4 and 8 all take
                                               // monsterList[0].
                                               for (int i = 0; i < 10; ++i) {
                                                   auto info = std::make_shared<PlayerQuestSupporterInfo>();
                                                   info->userID = 100 + i;
                                                   info->name = "サポーター" + std::to_string(i);
                                                   info->monsterInfo = w.player->monsterList[i % 4];
                                                   list.push_back(info);
                                               }
                                               s->SetSupporterInfoList(list);
                                           });
}
BENCHMARK(BM_SupporterListFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

void BM_ConfirmationFrame(benchmark::State& state) {
    // Opens on the second of the collected quests, with no object for the last argument.
    ScreenFrame<QuestMessageDController>(
        state, "Templates/Quest/Select/QuestMessageD",
        [](auto* s, RoadWorld& w) { s->Open(*w.quests[1], *w.player, nullptr); });
}
BENCHMARK(BM_ConfirmationFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

void BM_WorldMapFrame(benchmark::State& state) {
    ScreenFrame<WorldMapController>(state, "Templates/Quest/Select/WorldMap", nullptr);
}
BENCHMARK(BM_WorldMapFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

}  // namespace
