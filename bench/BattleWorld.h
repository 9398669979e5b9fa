#pragma once

#include <chrono>
#include <cstdlib>

#include "ServedWorld.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "engine/render/Graphics.h"

namespace bench {

// The battle test scene as it runs in the game: start-up check against a devserver of its own,
// then battle after battle with the downloaded models and stage.

struct BattleWorld : bench::ServedWorld {
    BattleWorld(engine::Graphics::eBackend backend, int width, int height)
        : ServedWorld(true, width, height, backend) {
        app->Start("Battle");
        if (!ReachBattle()) std::abort();
    }
    // A battle on screen: its models and stage have loaded and turns are being played.
    static bool InBattle() {
        BattleMain* m = BattleMgr::GetBattleMain();
        return m && m->IsDirectorRunning() && m->GetActMode() >= BattleMain::eMode::TurnStart &&
               !BattleMgr::IsEnd();
    }
    // Steps (downloads answer in real time) until a battle is on screen.
    bool ReachBattle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!InBattle()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frame();
        }
        return true;
    }
    // One frame of the running battle; Go at every command view.
    void Frame() {
        BattleMain* m = BattleMgr::GetBattleMain();
        if (m && m->IsDirectorRunning() && m->GetActMode() == BattleMain::eMode::CommandConfirm)
            if (auto* hud = BattleUICommandSelect::Instantiate()) hud->OnButton(eBattleButton::Go);
        app->Step();
    }
    // Between battles the scene reloads and loads again: not part of a battle frame.
    void KeepRunning() {
        if (!InBattle() && !ReachBattle()) std::abort();
    }
};

}  // namespace bench
