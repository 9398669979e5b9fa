// The quest HUD's item menu on the demo quest against a devserver of its own, at 540 x 960 on the
// virtual clock: opening it (the party window with its thumbnails, the item buttons and both bars)
// and the frame that first draws it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "QuestWorld.h"
#include "quest/runtime/QuestMainInfo.h"
#include "quest/screens/QuestUIMainMenu.h"
#include "quest/screens/QuestUIMainMenu_ItemMenu.h"
#include "support/DevServer.h"

namespace {

void BM_QuestItemMenuOpen(benchmark::State& state) {
    bench::QuestWorld world(true, 540, 960);
    QuestMain* main = world.EnterUntil("CalcPlayer");
    QuestUIMainMenu_ItemMenu* menu = main->MainInfo().questMenu->ItemMenu();
    // Once, so the thumbnails' pictures are in the cache as on a second opening in play.
    menu->Open();
    for (int i = 0; i < 60; ++i) world.app->Step();
    menu->OnBackBottomItemMenu();
    for (int i = 0; i < 30; ++i) world.app->Step();
    state.SetLabel("540x960");
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        menu->Open();
        world.app->Step();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        menu->OnBackBottomItemMenu();
        for (int i = 0; i < 30; ++i) world.app->Step();
    }
}
BENCHMARK(BM_QuestItemMenuOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
