// One whole frame of the arena battle scene drawn offscreen at 540 x 960 and 1080 x 1920, against a devserver
// of its own: the demo season's battle started as the arena menu starts it, then turn after turn played (Go
// at every command view) against an opponent that neither falls nor hurts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "ArenaWorld.h"
#include "BenchData.h"
#include "OffscreenWorld.h"
#include "ServedWorld.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/core/ObjectQueries.h"
#include "events/ArenaBattle.h"
#include "events/ArenaBattleSceneController.h"
#include "events/ArenaTransactionManager.h"
#include "frame/GlobalMgr.h"
#include "net/FileVerMgr.h"
#include "net/LoginMgr.h"
#include "net/master/MasterSets.h"

namespace {

using bench::ArenaWorld;

void BM_ArenaBattleFrame(benchmark::State& state) {
    LabelSize(state);
    ArenaWorld world(FrameWidth(state), FrameHeight(state));
    SurfaceCopiesFromEnvironment();
    if (!world.EnterBattle()) return state.SkipWithError("the arena battle never started");
    for (auto _ : state) {
        const bool going = world.Frame();
        state.PauseTiming();
        if (!going) {
            state.SkipWithError("the battle ended");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArenaBattleFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace
