// Raid boss sorties against a devserver of their own, for a player who has met the demo boss: the
// round trip of one turn's report (sent, answered, applied; frames stepped unpaced on the real
// clock), and one whole frame of the raid battle scene drawn offscreen at 540 x 960 with turn
// after turn played (Go at every command view, each turn end reported to the server).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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
#include "events/RaidBossBattle.h"
#include "events/RaidBossBattleSceneController.h"
#include "events/RaidBossDataManager.h"
#include "events/RaidBossTransactionManager.h"
#include "frame/GlobalMgr.h"
#include "net/FileVerMgr.h"
#include "net/LoginMgr.h"
#include "net/WebAct.h"
#include "net/master/MasterSets.h"

namespace {

constexpr int kQuest = 2012;  // the demo boss's quest

// The game against the benchmark's devserver from a fresh device, logged in with the masters of a
// raid sortie, after the player met the demo boss and the resume named the battle. `fixedDt`
// runs the virtual clock, whose frames never wait for transfers.
struct RaidWorld : bench::ServedWorld {
    RaidWorld(bool fixedDt, engine::Graphics::eBackend backend)
        : ServedWorld(fixedDt, 540, 960, backend, 0.0) {
        app->Scenes().Register("Empty", nullptr);
        app->Start("Boot");
        using Set = bool (*)(std::string_view);
        for (auto [name, set] : {std::pair<const char*, Set>{"Monster", SetMastMonsterInfo},
                                 {"Battle", SetMastBattleInfo},
                                 {"Item", SetMastItemInfo},
                                 {"Quest", SetMastQuestInfo},
                                 {"Event", SetMastEventInfo},
                                 {"RaidBoss", SetMastRaidBossInfo}})
            set(bench::ReadFile(bench::DevDataPath(std::string("master/") + name + ".json")));
        LogIn(false);  // the record is read once the boss is met
        if (!Meet() || !LoadPlayer() || !Resume()) std::abort();
    }

    bool Meet() {
        WebAct* web = WebAct::Create();
        web->SetURL("Test/MeetRaidBoss.php");
        web->AddField("QuestID", std::to_string(kQuest));
        engine::Ref<WebAct> ref(web);
        std::optional<std::string> text;
        web->StartAccess([&] { text = ref ? ref->GetText() : std::string(); });
        return StepUntil([&] { return text.has_value(); }) && text->find("\"Error\":0") != std::string::npos;
    }
    bool LoadPlayer() {
        bool loaded = false;
        CommonTransactionManager::Instance().GetPlayerInfo(
            [&](const GetPlayerInfoResponse&) { loaded = true; });
        return StepUntil([&] { return loaded; });
    }
    bool Resume() {
        std::optional<ResumeRaidBossBattleTransaction::Response> reply;
        RaidBossTransactionManager::Instance().ResumeRaidBossBattle([&](const auto& r) { reply = r; });
        return StepUntil([&] { return reply.has_value(); }) &&
               reply->result == ResumeRaidBossBattleTransaction::Response::eResult::Success;
    }
};

// One turn's report: the request sent, the server's answer applied by the facade.
void BM_RaidTurnReportRoundTrip(benchmark::State& state) {
    RaidWorld world(false, engine::Graphics::eBackend::None);
    for (auto _ : state) {
        bool answered = false;
        eNetworkError error = eNetworkError::Success;
        RaidBossTransactionManager::Instance().ReportRaidBossBattleProgress(
            0, false, false, nullptr, [&](const ReportRaidBossBattleProgressTransaction::Response& r) {
                answered = true;
                error = r.Error;
            });
        if (!world.StepUntil([&] { return answered; })) return state.SkipWithError("no answer to the report");
        if (error != eNetworkError::Success) return state.SkipWithError("the report was refused");
    }
}
BENCHMARK(BM_RaidTurnReportRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(200);

// The boss takes nothing from the party's blows and hits back for 1: the sortie runs on, turn
// after turn, each ending in a report.
void EndlessSortie() {
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    auto bonus = std::make_shared<std::vector<std::shared_ptr<RaidBossBattleBonusMasterInfo>>>();
    for (const auto& m : player->GetPartyMonsterInfoList(-1))
        if (m)
            bonus->push_back(std::make_shared<RaidBossBattleBonusMasterInfo>(
                RaidBossBattleBonusMasterInfo{0, 0, m->monsterID, -1.0f, 0, 0}));
    RaidBossDataManager::Instance()->SetRaidBossBattleBonusMasterInfoList(bonus);
    auto bosses = std::make_shared<std::vector<std::shared_ptr<RaidBossMonsterMasterInfo>>>();
    for (const auto& m : *RaidBossDataManager::Instance()->GetRaidBossMonsterMasterInfoList()) {
        auto copy = std::make_shared<RaidBossMonsterMasterInfo>(*m);
        copy->minAtk = copy->maxAtk = 1;
        bosses->push_back(copy);
    }
    RaidBossDataManager::Instance()->SetRaidBossMonsterMasterInfoList(bosses);
}

// One whole frame of the raid battle: the battle, its HUD, the turn-end reports and the drawing.
void BM_RaidBattleFrame(benchmark::State& state) {
    RaidWorld world(true, engine::Graphics::eBackend::Offscreen);
    SurfaceCopiesFromEnvironment();
    EndlessSortie();
    GlobalMgr::ChangeScene(GlobalMgr::eSceneID::RaidBossBattle, false);
    RaidBossBattle* battle = nullptr;
    auto inBattle = [&] {
        auto* scene = engine::FindObjectOfType<RaidBossBattleSceneController>();
        battle = scene ? scene->GetRaidBossBattle() : nullptr;
        BattleMain* main = BattleMgr::GetBattleMain();
        return battle && main && main->IsDirectorRunning() &&
               main->GetActMode() >= BattleMain::eMode::TurnStart;
    };
    if (!world.StepUntil(inBattle)) return state.SkipWithError("the raid battle never started");
    int64_t reports = 0;
    RaidBossBattle::eLateBattleActMode watch = battle->GetLateSubMode();
    for (auto _ : state) {
        BattleMain* main = BattleMgr::GetBattleMain();
        if (main && main->IsDirectorRunning() && main->GetActMode() == BattleMain::eMode::CommandConfirm)
            if (auto* hud = BattleUICommandSelect::Instantiate()) hud->OnButton(eBattleButton::Go);
        world.app->Step();
        state.PauseTiming();
        if (battle->GetMode() != RaidBossBattle::eMode::Battle) {
            state.SkipWithError("the sortie ended");
            break;
        }
        if (battle->GetLateSubMode() != watch &&
            (watch = battle->GetLateSubMode()) == RaidBossBattle::eLateBattleActMode::WaitResponse)
            ++reports;
        state.ResumeTiming();
    }
    state.counters["reports"] = static_cast<double>(reports);
}
BENCHMARK(BM_RaidBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace
