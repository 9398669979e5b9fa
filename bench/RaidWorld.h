#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BenchData.h"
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

namespace bench {

// The game against the bench's devserver from a fresh device, logged in with the masters of a
// raid sortie, after the player met the demo boss and the resume named the battle. `fixedDt`
// runs the virtual clock, whose frames never wait for transfers.
constexpr int kRaidQuest = 2012;  // the demo boss's quest

// The game against the benchmark's devserver from a fresh device, logged in with the masters of a
// raid sortie, after the player met the demo boss and the resume named the battle. `fixedDt`
// runs the virtual clock, whose frames never wait for transfers.
struct RaidWorld : ServedWorld {
    RaidWorld(bool fixedDt, engine::Graphics::eBackend backend, int width = 540, int height = 960)
        : ServedWorld(fixedDt, width, height, backend, 0.0) {
        app->Scenes().Register("Empty", nullptr);
        app->Start("Boot");
        using Set = bool (*)(std::string_view);
        for (auto [name, set] : {std::pair<const char*, Set>{"Monster", SetMastMonsterInfo},
                                 {"Battle", SetMastBattleInfo},
                                 {"Item", SetMastItemInfo},
                                 {"Quest", SetMastQuestInfo},
                                 {"Event", SetMastEventInfo},
                                 {"RaidBoss", SetMastRaidBossInfo}})
            set(ReadFile(DevDataPath(std::string("master/") + name + ".json")));
        LogIn(false);  // the record is read once the boss is met
        if (!Meet() || !LoadPlayer() || !Resume()) std::abort();
    }

    bool Meet() {
        WebAct* web = WebAct::Create();
        web->SetURL("Test/MeetRaidBoss.php");
        web->AddField("QuestID", std::to_string(kRaidQuest));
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

    // The boss takes nothing from the party's blows and hits back for 1: the sortie runs on, turn
    // after turn, each ending in a report.
    static void EndlessSortie() {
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

    RaidBossBattle* battle = nullptr;
    // The raid battle scene entered on an endless sortie, until turns are played.
    bool EnterBattle() {
        EndlessSortie();
        GlobalMgr::ChangeScene(GlobalMgr::eSceneID::RaidBossBattle, false);
        return StepUntil([&] {
            auto* scene = engine::FindObjectOfType<RaidBossBattleSceneController>();
            battle = scene ? scene->GetRaidBossBattle() : nullptr;
            BattleMain* main = BattleMgr::GetBattleMain();
            return battle && main && main->IsDirectorRunning() &&
                   main->GetActMode() >= BattleMain::eMode::TurnStart;
        });
    }
    // One frame, Go at every command view; false once the sortie ended.
    bool Frame() {
        BattleMain* main = BattleMgr::GetBattleMain();
        if (main && main->IsDirectorRunning() && main->GetActMode() == BattleMain::eMode::CommandConfirm)
            if (auto* hud = BattleUICommandSelect::Instantiate()) hud->OnButton(eBattleButton::Go);
        app->Step();
        return battle->GetMode() == RaidBossBattle::eMode::Battle;
    }
};

}  // namespace bench
