// The farm scene at 540 x 960 and at the layout size 1080 x 1920 with a full farm (size 8, all 49
// plots planted, vermin out) against a devserver of its own: a whole frame in its main menu (map
// view, the 3D view above it, plots, UI) on the virtual clock, and opening the scene (built, started and its
// first frame drawn).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include "BenchData.h"
#include "FarmWorld.h"
#include "OffscreenWorld.h"
#include "ServedWorld.h"
#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/core/ObjectQueries.h"
#include "farm/FarmMain.h"
#include "farm/PlayerFarmInfo.h"
#include "frame/GlobalMgr.h"
#include "net/FileVerMgr.h"
#include "net/LoginMgr.h"
#include "net/master/GetMastFarmInfoResponse.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "quest/runtime/TiledMapRenderer.h"
#include "ui/QuestRT.h"

namespace {

using bench::FullFarm;

// One whole frame of the full farm in its main menu: timers, growth, vermin, UI layout, drawing.
void BM_FullFarmFrame(benchmark::State& state) {
    FullFarm farm(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    SurfaceCopiesFromEnvironment();
    if (!farm.EnterMain()) return state.SkipWithError("the farm did not reach its main menu with its map");
    if (!farm.StepUntil([] {
            QuestRT* inset = FullFarm::Main()->InsetView();
            return inset && inset->GetState() == 1;
        }))
        return state.SkipWithError("the 3D view above the map did not load");
    for (int i = 0; i < 30; ++i) farm.app->Step();
    if (FullFarm::Main()->VerminCount() != 3) return state.SkipWithError("no vermin on the farm");
    for (auto _ : state) farm.app->Step();
}
BENCHMARK(BM_FullFarmFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

// Opening the scene: its objects built (map, plots, menu, windows), started and the first frame
// drawn; the tile pictures come from the download cache the first opening filled.
void BM_OpenFarmScene(benchmark::State& state) {
    FullFarm farm(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    SurfaceCopiesFromEnvironment();
    if (!farm.EnterMain()) return state.SkipWithError("the farm did not reach its main menu with its map");
    farm.app->Scenes().LoadScene("Empty");
    farm.app->Step();
    for (auto _ : state) {
        farm.app->Scenes().LoadScene("Farm");
        for (int i = 0; i < 10 && !(FullFarm::Main() && FullFarm::Main()->GetMode() != FarmMain::eMode::None);
             ++i)
            farm.app->Step();
        state.PauseTiming();
        if (!FullFarm::Main()) state.SkipWithError("the farm scene did not start");
        farm.app->Scenes().LoadScene("Empty");
        farm.app->Step();
        FullFarm::Plant();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFarmScene)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

}  // namespace
