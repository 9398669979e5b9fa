// Home with a feature menu open, against the benchmark's devserver, at 540 x 960 and at the layout
// size 1080 x 1920: a frame of the quest menu over the menu background, and a frame of the monster
// menu's description standing over its 3D model on the description stage.
#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "OffscreenWorld.h"
#include "ServedHome.h"
#include "ServedWorld.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "home/HomeMainController.h"
#include "home/HomeMenuBGController.h"
#include "monster/MonsterMainMenuController.h"
#include "monster/MonsterMenuController.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastHomeInfoResponse.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "net/master/GetMastPlayerInfoResponse.h"
#include "ui/MonsterDescriptionModelViewController.h"

namespace {

using Home = HomeMainController;
using Hub = MonsterMenuController;

using bench::ServedHome;

void MenuFrame(benchmark::State& state, bool (*open)(ServedHome&)) {
    ServedHome home(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    SurfaceCopiesFromEnvironment();
    if (!open(home) || !home.Settle()) {
        state.SkipWithError("the screen never stood");
        return;
    }
    for (auto _ : state) home.app->Step();
}

void BM_HomeQuestMenuOverTheBackgroundFrame(benchmark::State& state) {
    MenuFrame(state, [](ServedHome& h) {
        Home::Instance()->OnBottomQuestButtonClick();
        return h.StepUntil([] {
            Home* home = Home::Instance();
            return home->IsState<&Home::QuestMenuState>() && home->GetQuestMenu() && home->GetMenuBG();
        });
    });
}
BENCHMARK(BM_HomeQuestMenuOverTheBackgroundFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

void BM_MonsterDescriptionOverItsModelFrame(benchmark::State& state) {
    MenuFrame(state, [](ServedHome& h) {
        // The handler itself: a new player's monster button waits for the first quest.
        Home::Instance()->OnBottomMonsterButtonClick();
        Hub* hub = nullptr;
        if (!h.StepUntil([&] { return (hub = Home::Instance()->GetMonsterMenu()) && hub->MainMenu(); }))
            return false;
        hub->OnInfoMenuOpenRequest();
        if (!h.StepUntil([&] { return hub->IsState<&MonsterMenuInfoFlow::DescribeMonsterSelectState>(); }))
            return false;
        hub->OnDescribeMonsterSelect(hub->TmpPlayerInfo()->monsterList.front()->playerMonsterID);
        return h.StepUntil([&] {
            MonsterDescriptionModelViewController* model = hub->DescriptionModel();
            return model && model->IsModelLoaded() && hub->Description();
        });
    });
}
BENCHMARK(BM_MonsterDescriptionOverItsModelFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

}  // namespace
