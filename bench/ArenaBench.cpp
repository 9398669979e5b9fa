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

constexpr int kEvent = 101;  // the demo season

struct ArenaWorld : bench::ServedWorld {
    ArenaWorld(int width, int height)
        : ServedWorld(true, width, height, engine::Graphics::eBackend::Offscreen) {
        app->Scenes().Register("Empty", nullptr);
        app->Start("Boot");
        SetMastMonsterInfo(bench::ReadFile(bench::DevDataPath("master/Monster.json")));
        SetMastBattleInfo(bench::ReadFile(bench::DevDataPath("master/Battle.json")));
        SetMastItemInfo(bench::ReadFile(bench::DevDataPath("master/Item.json")));
        SetMastArenaInfo(bench::ReadFile(bench::DevDataPath("master/Arena.json")));
        SetMastEventInfo(bench::ReadFile(bench::DevDataPath("master/Event.json")));
        LogIn();
        std::optional<GetPlayerArenaEventInfoTransaction::Response> info;
        ArenaTransactionManager::Instance().GetPlayerArenaEventInfo([&](const auto& r) { info = r; });
        std::optional<StartArenaBattleTransaction::Response> start;
        if (!StepUntil([&] { return info.has_value(); })) std::abort();
        ArenaTransactionManager::Instance().StartArenaBattle(kEvent, [&](const auto& r) { start = r; });
        if (!StepUntil([&] { return start.has_value(); }) ||
            start->result != StartArenaBattleTransaction::Response::eResult::Success)
            std::abort();
        Endless();
    }
    // The opponent the server drew, made one that outlasts the benchmark and does no harm.
    static void Endless() {
        for (const auto& m : PlayerDataManager::Instance()->GetPlayerInfo()->opponentMonsterList) {
            m->hp = 9999999;
            m->atk = 0;
            m->wis = 0;
            std::fill(m->activeSkillIDList.begin(), m->activeSkillIDList.end(), 0);
            std::fill(m->passiveSkillIDList.begin(), m->passiveSkillIDList.end(), 0);
        }
    }
};

void BM_ArenaBattleFrame(benchmark::State& state) {
    LabelSize(state);
    ArenaWorld world(FrameWidth(state), FrameHeight(state));
    SurfaceCopiesFromEnvironment();
    GlobalMgr::SetSceneParam(kEvent);
    GlobalMgr::ChangeScene(GlobalMgr::eSceneID::ArenaBattle, false);
    ArenaBattle* battle = nullptr;
    auto inBattle = [&] {
        auto* scene = engine::FindObjectOfType<ArenaBattleSceneController>();
        battle = scene ? scene->GetArenaBattle() : nullptr;
        BattleMain* main = BattleMgr::GetBattleMain();
        return battle && battle->HasMode() && main && main->IsDirectorRunning() &&
               main->GetActMode() >= BattleMain::eMode::TurnStart;
    };
    if (!world.StepUntil(inBattle)) return state.SkipWithError("the arena battle never started");
    for (auto _ : state) {
        BattleMain* main = BattleMgr::GetBattleMain();
        if (main && main->IsDirectorRunning() && main->GetActMode() == BattleMain::eMode::CommandConfirm)
            if (auto* hud = BattleUICommandSelect::Instantiate()) hud->OnButton(eBattleButton::Go);
        world.app->Step();
        state.PauseTiming();
        if (battle->GetMode() != ArenaBattle::eMode::Battle) {
            state.SkipWithError("the battle ended");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArenaBattleFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace
