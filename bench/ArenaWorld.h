#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "BenchData.h"
#include "ServedWorld.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/core/ObjectQueries.h"
#include "events/ArenaBattle.h"
#include "events/ArenaBattleSceneController.h"
#include "events/ArenaTransactionManager.h"
#include "frame/GlobalMgr.h"
#include "net/master/MasterSets.h"

namespace bench {

// The demo season's arena battle against the bench's devserver, started as the arena menu starts
// it, against an opponent that neither falls nor hurts.
constexpr int kEvent = 101;  // the demo season

struct ArenaWorld : ServedWorld {
    ArenaWorld(int width, int height)
        : ServedWorld(true, width, height, engine::Graphics::eBackend::Offscreen) {
        app->Scenes().Register("Empty", nullptr);
        app->Start("Boot");
        SetMastMonsterInfo(ReadFile(DevDataPath("master/Monster.json")));
        SetMastBattleInfo(ReadFile(DevDataPath("master/Battle.json")));
        SetMastItemInfo(ReadFile(DevDataPath("master/Item.json")));
        SetMastArenaInfo(ReadFile(DevDataPath("master/Arena.json")));
        SetMastEventInfo(ReadFile(DevDataPath("master/Event.json")));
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
    ArenaBattle* battle = nullptr;
    // The arena battle scene entered as the arena menu enters it, until turns are played.
    bool EnterBattle() {
        GlobalMgr::SetSceneParam(kEvent);
        GlobalMgr::ChangeScene(GlobalMgr::eSceneID::ArenaBattle, false);
        return StepUntil([&] {
            auto* scene = engine::FindObjectOfType<ArenaBattleSceneController>();
            battle = scene ? scene->GetArenaBattle() : nullptr;
            BattleMain* main = BattleMgr::GetBattleMain();
            return battle && battle->HasMode() && main && main->IsDirectorRunning() &&
                   main->GetActMode() >= BattleMain::eMode::TurnStart;
        });
    }
    // One frame, Go at every command view; false once the battle ended.
    bool Frame() {
        BattleMain* main = BattleMgr::GetBattleMain();
        if (main && main->IsDirectorRunning() && main->GetActMode() == BattleMain::eMode::CommandConfirm)
            if (auto* hud = BattleUICommandSelect::Instantiate()) hud->OnButton(eBattleButton::Go);
        app->Step();
        return battle->GetMode() == ArenaBattle::eMode::Battle;
    }
};

}  // namespace bench
