// The quest result of the demo's first quest against a devserver of its own, one frame (update
// and drawing) at 540 x 960 on the virtual clock: the feeding stage with the party and its foods
// while the player chooses, and each result screen once it stands (feeding result, achievements
// with the clear reward, item rewards), and the friend request window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "QuestWorld.h"
#include "ResultWorld.h"
#include "data/PlayerDataManager.h"
#include "engine/core/GameObject.h"
#include "quest/result/QuestUIResultMain.h"
#include "quest/result/QuestUIResult_Achieve.h"
#include "quest/result/QuestUIResult_Feed.h"
#include "quest/result/QuestUIResult_FeedSelect.h"
#include "quest/result/QuestUIResult_Friend.h"
#include "quest/result/QuestUIResult_Item.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIController.h"

using namespace engine;

namespace {

using bench::FeedThrough;
using bench::ResultWorld;

void BM_FeedingStageFrame(benchmark::State& state) {
    ResultWorld world;
    QuestUIResultMain* result = world.Result();
    if (!world.StepUntil(
            [&] { return result->FeedSelect() && result->FeedSelect()->StateName() == "SelectFeed"; }))
        return state.SkipWithError("the feeding stage never stood");
    world.Settle();
    state.SetLabel("540x960");
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_FeedingStageFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

// 0 feeding result, 1 achievements with the clear reward, 2 item rewards.
void BM_ResultScreenFrame(benchmark::State& state) {
    ResultWorld world;
    QuestUIResultMain* result = world.Result();
    FeedThrough(world, *result, [&] { return result->Feed() != nullptr; });
    const int stage = static_cast<int>(state.range(0));
    if (stage >= 1) {
        world.StepUntil([&] {
            result->OnClick_OK("ok");
            return result->Achieve() != nullptr;
        });
        // The rank gauge fills, then one tap shows the clear reward (another would close it).
        world.StepUntil([&] { return !result->Achieve() || result->Achieve()->Sec() >= 1.0f; });
        for (int i = 0; i < 2; ++i) world.app->Step();
        result->OnClick_OK("ok");
        world.StepUntil([&] { return !result->Achieve() || result->Achieve()->ClearRow(); });
        if (!result->Achieve() || !result->Achieve()->ClearRow())
            return state.SkipWithError("the clear reward never showed");
    }
    if (stage >= 2)
        world.StepUntil([&] {
            result->OnClick_OK("ok");
            return result->Item() != nullptr;
        });
    world.Settle();
    state.SetLabel(stage == 0 ? "feeding result" : stage == 1 ? "achievements" : "item rewards");
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_ResultScreenFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_FriendRequestFrame(benchmark::State& state) {
    ResultWorld world;
    PlayerQuestSupporterInfo supporter;
    supporter.userID = 424242;
    supporter.name = "ミナト";
    supporter.rank = 12;
    supporter.monsterInfo =
        PlayerDataManager::Instance()->GetPlayerInfo()->GetMonsterInfoByPlayerMonsterID(1);
    QuestUIResult_Friend* screen = QuestUIResult_Friend::Create(UIController::GetUICanvas()->transform());
    if (!screen) return state.SkipWithError("no friend window");
    screen->Init(supporter);
    world.Settle();
    state.SetLabel("540x960");
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_FriendRequestFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
