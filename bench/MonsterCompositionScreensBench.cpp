// The composition screens at 540 x 960 and at the layout size 1080 x 1920: a whole frame (update
// and drawing) of the open composition screen, of the description screen, and of the composition
// player in the middle of its effects (flash, result text, end effect, a limit-over panel and the
// filling gauge) and on its sheet.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchData.h"
#include "OffscreenWorld.h"
#include "app/CommonServices.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "monster/MonsterCompositionComponents.h"
#include "monster/MonsterCompositionController.h"
#include "monster/MonsterCompositionPlayerController.h"
#include "monster/MonsterDescriptionController.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "ui/UIController.h"

namespace {

// The base class is built first, so the application stands before the services, the components and
// the master set are installed. Everything is in place before a benchmark calls Make or Monster.
struct CompositionWorld : OffscreenWorld {
    CompositionWorld(int w, int h) : OffscreenWorld(w, h) {
        InstallCommonServices();
        RegisterMonsterCompositionComponents();
        SetMastMonsterInfo(bench::ReadFile(bench::DevDataPath("master/Monster.json")));
    }
    // This body runs before the base class is torn down, so the monster list leaves the shared
    // manager while the world's application still exists.
    ~CompositionWorld() { MonsterDataManager::Instance()->SetMonsterMasterInfoList(nullptr); }

    // Builds a template under the UI canvas and returns its T. The result is null when the
    // template gives no object or the object has no T, so callers test it and skip the benchmark.
    template <class T>
    T* Make(const char* path) {
        engine::GameObject* go =
            engine::Template::Instantiate(path, UIController::GetUICanvas()->transform());
        return go ? go->GetComponent<T>() : nullptr;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) app->Step();
    }
};

// A player's monster with fixed figures. The master set must be applied first, since the top
// level, cost and active skills are taken from the master record.
PlayerMonsterInfo Monster(int monsterID, int level, int id) {
    PlayerMonsterInfo m;
    m.playerMonsterID = id;
    m.monsterID = monsterID;
    // Comes after monsterID is set and before the first use of monsterMaster(), which the lines
    // below read.
    m.ResetMasterInfo();
    m.level = level;
    // 30 here, and 5 for the cost below, stand in when the ID has no master record.
    m.maxLevel = m.monsterMaster() ? m.monsterMaster()->maxLevel : 30;
    m.cost = m.monsterMaster() ? m.monsterMaster()->cost : 5;
    m.maxHP = m.hp = 120;
    m.maxAP = m.ap = 40;
    m.atk = 30;
    m.activeSkillSlotNum = 3;
    m.passiveSkillSlotNum = 1;
    if (m.monsterMaster()) m.activeSkillIDList = m.monsterMaster()->activeSkillIDList;
    m.activeSkillLevelList = std::vector<int>(6, 1);
    return m;
}

void BM_CompositionScreenFrame(benchmark::State& state) {
    CompositionWorld world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    auto* screen = world.Make<MonsterCompositionController>("Templates/Monster/Composition");
    if (!screen) return state.SkipWithError("no composition screen");
    // The screen is given the address of this vector, which stays alive until the timed loop is
    // over. Two feeds share master 3 and are told apart by their own IDs, 21 and 22.
    const std::vector<PlayerMonsterInfo> feeds = {Monster(3, 4, 21), Monster(3, 6, 22), Monster(1, 2, 23)};
    screen->Open(Monster(1, 12, 1), &feeds, 340, nullptr);
    screen->ShowDecideDialog("合成費用 1,200G", [] {});
    // Untimed frames, so the opening work is not counted in the figures.
    world.Steps(20);
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_CompositionScreenFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

void BM_DescriptionScreenFrame(benchmark::State& state) {
    CompositionWorld world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    auto* screen = world.Make<MonsterDescriptionController>("Templates/Monster/Description");
    if (!screen) return state.SkipWithError("no description screen");
    screen->Open(Monster(2, 20, 1), nullptr);
    world.Steps(20);
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_DescriptionScreenFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

// range(2): 0 mid-effect (the gauge filling under a limit-over panel), 1 the sheet.
void BM_CompositionPlayerFrame(benchmark::State& state) {
    CompositionWorld world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    // A bare object under the canvas whose transform is handed to Open as the player's stage.
    engine::GameObject* stage = engine::GameObject::Create("Stage", UIController::GetUICanvas()->transform());
    stage->AddComponent<engine::RectTransform>();
    auto* player = world.Make<MonsterCompositionPlayerController>("Templates/Monster/CompositionPlayer");
    if (!player) return state.SkipWithError("no composition player");
    const PlayerMonsterInfo before = Monster(1, 5, 1);
    // The same monster before and after: level 5 becomes 9, with one limit-over and a top level
    // raised by 5. Both start from the same master, so the two differ in nothing else.
    PlayerMonsterInfo after = Monster(1, 9, 1);
    after.limitOverCount = 1;
    after.maxLevel += 5;
    // The old figures go in ahead of Open, which brings the new ones in `after`.
    player->SetCompositionStatus(before.level, before.maxLevel, before.maxHP, before.maxAP, before.atk,
                                 before.def, before.spd, before.wis, before.gut, 0, 100000, 0, before.cost);
    player->Open(after, {Monster(3, 2, 31), Monster(3, 3, 32)}, 0, stage->transform(),
                 eMonsterCompositionResultType::SuperSuccess, nullptr);
    world.Steps(30 * 8);  // the timed steps have run and the panel waits for its tap
    // Press and release are queued for separate frames, with one step between them, so the tap is
    // seen as a press followed by a release. Both use pointer 0 at the same point. Thirty more
    // frames then let the sheet come up.
    if (state.range(2) == 1) {
        world.presentation->Input().Queue([] { engine::Input::PointerDown(0, {10, 10}); });
        world.Steps(1);
        world.presentation->Input().Queue([] { engine::Input::PointerUp(0, {10, 10}); });
        world.Steps(30);
        // Skips instead of timing the effects under the sheet's label when the tap did not bring
        // the sheet.
        if (!player->GetStateView()) return state.SkipWithError("the sheet did not come up");
    }
    for (auto _ : state) world.app->Step();
}
// Each set is width, height and the mode read from range(2), so both modes run at both sizes.
BENCHMARK(BM_CompositionPlayerFrame)
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
