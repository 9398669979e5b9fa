#pragma once

#include <cstdlib>

#include "BenchData.h"
#include "ServedWorld.h"
#include "home/HomeMainController.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastHomeInfoResponse.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "net/master/GetMastPlayerInfoResponse.h"

namespace bench {

// Home against the bench's devserver, logged in from a fresh device, standing idle with the
// notices of the day skipped; its menus open from there.
struct ServedHome : ServedWorld {
    ServedHome(int width, int height)
        : ServedWorld(true, width, height, engine::Graphics::eBackend::Offscreen) {
        app->Start("Boot");
        app->Step();
        // The masters the title's start-up would have fetched, before the player's record.
        SetMastHomeInfo(ReadFile(DevDataPath("master/Home.json")));
        SetMastItemInfo(ReadFile(DevDataPath("master/Item.json")));
        SetMastPlayerInfo(ReadFile(DevDataPath("master/Player.json")));
        SetMastAreaInfo(ReadFile(DevDataPath("master/Area.json")));
        SetMastMonsterInfo(ReadFile(DevDataPath("master/Monster.json")));
        LogIn();
        app->Scenes().LoadScene("Home");
        // Past the main information; the notices of the day are skipped to the idle hub.
        if (!StepUntil([] {
                HomeMainController* h = HomeMainController::Instance();
                return h && (h->IsState<&HomeMainController::LoginBonusState>() ||
                             h->IsState<&HomeMainController::HomeNewsState>() || h->IsIdle());
            }))
            std::abort();
        HomeMainController::Instance()->SetStateFunc(
            HomeMainController::Instance()->State<&HomeMainController::DefaultState>());
        if (!StepUntil([] { return HomeMainController::Instance()->IsIdle(); })) std::abort();
        for (int i = 0; i < 30; ++i) app->Step();
    }
    bool Settle() {
        for (int i = 0; i < 30; ++i) app->Step();  // opening animations have ended
        return true;
    }
};

}  // namespace bench
