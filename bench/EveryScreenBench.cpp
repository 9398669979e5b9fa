// Every screen of the game in turn, one whole frame each (update and drawing, offscreen, virtual
// clock) at 540 x 960 and at the layout size 1080 x 1920, on one fill thread and on the default
// ones: the title, character making, the idle Home and each of its menus, the quest field, a
// battle, the quest results, the farm, the arena and raid battles. Each case is named
// Frame/<screen>/<width>/<height>/<threads> (threads 0: the default count, which backs off on a
// busy machine) and labels its size and the threads painting at its end. The screens are those of
// the other frame benchmarks, built the same way.
//
//   bench_EveryScreen --benchmark_filter='Frame/Quest'     one screen
//   VANDREL_FILL_THREADS=4 bench_EveryScreen               "default" fixed at four, no back-off
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ArenaWorld.h"
#include "BattleWorld.h"
#include "FarmWorld.h"
#include "OffscreenWorld.h"
#include "QuestWorld.h"
#include "RaidWorld.h"
#include "ResultWorld.h"
#include "ServedHome.h"
#include "ServedWorld.h"
#include "engine/core/ObjectQueries.h"
#include "engine/render/RowBands.h"
#include "frame/GlobalMgr.h"
#include "home/HomeMainController.h"
#include "title/CharaMakeSceneController.h"
#include "title/TitleMainController.h"

namespace {

using Home = HomeMainController;
// One frame of a standing screen; false once the screen is gone (a battle that ended).
using Frame = std::function<bool()>;
// Builds the screen at w x h and returns its frame, or none where it never stood.
using Opener = std::function<Frame(int w, int h)>;

// Frames run before the timing, so the opening animations are over and the fill threads have
// found their count.
constexpr int kWarmFrames = 200;

// A world kept alive by the frame that steps it.
template <class W>
Frame Stepping(std::shared_ptr<W> world) {
    return [world] {
        world->app->Step();
        return true;
    };
}

Frame Title(int w, int h) {
    auto world = std::make_shared<bench::ServedWorld>(true, w, h, engine::Graphics::eBackend::Offscreen);
    world->app->Start("Title");
    auto title = [] { return engine::FindObjectOfType<TitleMainController>(); };
    if (!world->StepUntil(
            [&] { return title() && title()->GetStep() == TitleMainController::eStep::Default; }))
        return {};
    return Stepping(world);
}

Frame CharaMake(int w, int h) {
    auto world = std::make_shared<bench::ServedWorld>(true, w, h, engine::Graphics::eBackend::Offscreen);
    world->app->Start("Boot");
    world->LogIn();
    world->app->Scenes().LoadScene(GlobalMgr::GetSceneName(GlobalMgr::eSceneID::CharaMake));
    auto make = [] { return engine::FindObjectOfType<CharaMakeSceneController>(); };
    if (!world->StepUntil(
            [&] { return make() && make()->GetStep() == CharaMakeSceneController::eStep::Gender; }))
        return {};
    return Stepping(world);
}

// Home idle, or with the menu `open` calls for; the menu stands once the hub left its idle state
// and its opening (and the downloads it asked for) are over.
Opener HomeMenu(void (Home::*open)()) {
    return [open](int w, int h) -> Frame {
        auto home = std::make_shared<bench::ServedHome>(w, h);
        if (open) {
            // The handler itself: a new player's buttons of some menus wait for the first quest.
            (Home::Instance()->*open)();
            if (!home->StepUntil(
                    [] { return !Home::Instance()->IsIdle() && !Home::Instance()->IsChanging(); }))
                return {};
        }
        home->Settle();
        if (open && Home::Instance()->IsIdle()) return {};
        return Stepping(home);
    };
}

Frame QuestField(int w, int h) {
    auto world = std::make_shared<bench::QuestWorld>(true, w, h);
    QuestMain* main = world->EnterUntil("CalcPlayer");
    bench::FillObjects(*main, 30);
    return Stepping(world);
}

Frame Battle(int w, int h) {
    auto world = std::make_shared<bench::BattleWorld>(engine::Graphics::eBackend::Offscreen, w, h);
    return [world] {
        world->Frame();
        world->KeepRunning();
        return true;
    };
}

Frame FeedingStage(int w, int h) {
    auto world = std::make_shared<bench::ResultWorld>(w, h);
    QuestUIResultMain* result = world->Result();
    if (!world->StepUntil(
            [&] { return result->FeedSelect() && result->FeedSelect()->StateName() == "SelectFeed"; }))
        return {};
    world->Settle();
    return Stepping(world);
}

Frame FeedingResult(int w, int h) {
    auto world = std::make_shared<bench::ResultWorld>(w, h);
    QuestUIResultMain* result = world->Result();
    bench::FeedThrough(*world, *result, [&] { return result->Feed() != nullptr; });
    world->Settle();
    return Stepping(world);
}

Frame Farm(int w, int h) {
    auto farm = std::make_shared<bench::FullFarm>(w, h);
    if (!farm->EnterMainWithView()) return {};
    return Stepping(farm);
}

Frame ArenaBattle(int w, int h) {
    auto world = std::make_shared<bench::ArenaWorld>(w, h);
    if (!world->EnterBattle()) return {};
    return [world] { return world->Frame(); };
}

Frame RaidBattle(int w, int h) {
    auto world = std::make_shared<bench::RaidWorld>(true, engine::Graphics::eBackend::Offscreen, w, h);
    if (!world->EnterBattle()) return {};
    return [world] { return world->Frame(); };
}

void ScreenFrame(benchmark::State& state, const Opener& open) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const int threads = static_cast<int>(state.range(2));
    if (threads > 0)
        engine::RowBands::Configure(threads, 64 * 1024);
    else
        engine::RowBands::ConfigureDefault();
    SurfaceCopiesFromEnvironment();
    {
        Frame frame = open(w, h);
        if (!frame) {
            state.SkipWithError("the screen never stood");
        } else {
            bool going = true;
            for (int i = 0; i < kWarmFrames && going; ++i) going = frame();
            // Each frame's own time too: on a busy machine a few frames that lost their core move
            // the mean, and the median says what a frame costs.
            std::vector<double> ms;
            ms.reserve(static_cast<size_t>(state.max_iterations));
            for (auto _ : state) {
                if (!going) {
                    state.SkipWithError("the screen ended");
                    break;
                }
                const auto begin = std::chrono::steady_clock::now();
                going = frame();
                ms.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                        .count());
            }
            if (!ms.empty()) {
                std::sort(ms.begin(), ms.end());
                state.counters["p50_ms"] = ms[ms.size() / 2];
                state.counters["p10_ms"] = ms[ms.size() / 10];
                state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
            }
            state.SetLabel(std::to_string(w) + "x" + std::to_string(h) + " " +
                           (threads > 0 ? std::to_string(threads) + " thread" : std::string("default")) +
                           " (" + std::to_string(engine::RowBands::ActiveThreads()) + " of " +
                           std::to_string(engine::RowBands::Threads()) + " painting)");
            state.counters["threads"] = engine::RowBands::ActiveThreads();
        }
    }
    engine::RowBands::ConfigureDefault();
}

const std::vector<std::pair<const char*, Opener>>& Screens() {
    static const std::vector<std::pair<const char*, Opener>> screens = {
        {"Title", Title},
        {"CharaMake", CharaMake},
        {"Home", HomeMenu(nullptr)},
        {"HomeMenu", HomeMenu(&Home::OnTopMenuButtonClick)},
        {"ItemMenu", HomeMenu(&Home::OnTopItemButtonClick)},
        {"StoneStore", HomeMenu(&Home::OnTopPurchaseButtonClick)},
        {"WorldMap", HomeMenu(&Home::OnTopWorldButtonClick)},
        {"RaidBossMenu", HomeMenu(&Home::OnTopRaidBossButtonClick)},
        {"ArenaMenu", HomeMenu(&Home::OnTopArenaButtonClick)},
        {"QuestMenu", HomeMenu(&Home::OnBottomQuestButtonClick)},
        {"MonsterMenu", HomeMenu(&Home::OnBottomMonsterButtonClick)},
        {"FarmSelect", HomeMenu(&Home::OnBottomFarmButtonClick)},
        {"ShopMenu", HomeMenu(&Home::OnBottomShopButtonClick)},
        {"SummonMenu", HomeMenu(&Home::OnBottomSummonButtonClick)},
        {"QuestField", QuestField},
        {"Battle", Battle},
        {"FeedingStage", FeedingStage},
        {"FeedingResult", FeedingResult},
        {"Farm", Farm},
        {"ArenaBattle", ArenaBattle},
        {"RaidBattle", RaidBattle},
    };
    return screens;
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const auto& [name, open] : Screens()) {
        Opener opener = open;
        benchmark::RegisterBenchmark((std::string("Frame/") + name).c_str(),
                                     [opener](benchmark::State& state) { ScreenFrame(state, opener); })
            ->ArgsProduct({{540}, {960}, {1, 0}})
            ->ArgsProduct({{1080}, {1920}, {1, 0}})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(300);
    }
    return true;
}();

}  // namespace
