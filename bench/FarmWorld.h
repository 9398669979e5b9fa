#pragma once

#include <memory>

#include "BenchData.h"
#include "ServedWorld.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/core/ObjectQueries.h"
#include "farm/FarmMain.h"
#include "farm/PlayerFarmInfo.h"
#include "frame/GlobalMgr.h"
#include "net/master/GetMastFarmInfoResponse.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "quest/runtime/TiledMapRenderer.h"
#include "ui/QuestRT.h"

namespace bench {

// The farm scene with a full farm (size 8, all 49 plots planted, vermin out) against the bench's
// devserver.
constexpr int kFeed = 200003;

struct FullFarm : ServedWorld {
    FullFarm(int width, int height)
        : ServedWorld(true, width, height, engine::Graphics::eBackend::Offscreen) {
        app->Scenes().Register("Empty", nullptr);
        app->Start("Boot");
        SetMastItemInfo(ReadFile(DevDataPath("master/Item.json")));
        SetMastFarmInfo(ReadFile(DevDataPath("master/Farm.json")));
        LogIn();
        Plant();
    }

    // Farm 1 at its largest, every plot half grown, vermin come.
    static void Plant() {
        auto player = PlayerDataManager::Instance()->GetPlayerInfo();
        if (!player) return;
        auto farm = player->GetFarmInfo(1);
        if (!farm) {
            farm = std::make_shared<PlayerFarmInfo>();
            farm->farmID = 1;
            farm->isRelease = true;
            player->farmList.push_back(farm);
        }
        const engine::DateTime now = GlobalMgr::GetNow();
        farm->size = 8;
        farm->farmRank = 3;
        farm->hasVermin = true;
        farm->verminAppearTime = now.AddMinutes(-1);
        farm->plantCondition = eFarmPlantCondition::Normal;
        farm->plantList.clear();
        for (int i = 0; i < 49; ++i) {
            auto plant = std::make_shared<PlayerFarmPlantInfo>();
            plant->farmID = 1;
            plant->itemID = kFeed;
            plant->localPlantTime = plant->serverPlantTime = now.AddMinutes(-49 * 45 / 2);
            plant->condition = eFarmPlantCondition::Normal;
            farm->plantList.push_back(plant);
        }
        player->farmID = 1;
    }

    static FarmMain* Main() { return engine::FindObjectOfType<FarmMain>(); }

    // Until the scene stands in its main menu, its map drawn.
    bool EnterMain() {
        app->Scenes().LoadScene("Farm");
        return StepUntil([] { return Main() && Main()->GetMode() == FarmMain::eMode::Main; }) &&
               Main()->MapRenderer() && Main()->MapRenderer()->IsLoadTexture();
    }
    // And the 3D view above the map loaded, the opening over, vermin out.
    bool EnterMainWithView() {
        if (!EnterMain() || !StepUntil([] {
                QuestRT* inset = Main()->InsetView();
                return inset && inset->GetState() == 1;
            }))
            return false;
        for (int i = 0; i < 30; ++i) app->Step();
        return Main()->VerminCount() == 3;
    }
};

}  // namespace bench
