#pragma once

#include <string>

#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Selectable.h"
#include "home/HomeMainController.h"
#include "home/HomeTransactionManager.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastHomeInfoResponse.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastPlayerInfoResponse.h"
#include "support/DevData.h"
#include "support/FeatureEndpoints.h"
#include "support/NetTest.h"

// A logged-in player with the demo masters, entering the Home scene against the devserver.
class HomeSceneTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Animation, UI events and drawing come with the presentation layer.
        presentation = std::make_unique<engine::Presentation>(*app);
        engine::PresentationOptions options;
        options.backend = drawing ? engine::Graphics::eBackend::Offscreen : engine::Graphics::eBackend::None;
        options.audio = false;
        ASSERT_TRUE(presentation->Open(options).IsOk());
        feature_endpoints::ResetFacades();
        HomeMainController::ResetBadgesForTesting();
        ASSERT_TRUE(SetMastHomeInfo(ReadDevData("master/Home.json")));
        ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
        ASSERT_TRUE(SetMastPlayerInfo(ReadDevData("master/Player.json")));
        ASSERT_TRUE(SetMastAreaInfo(ReadDevData("master/Area.json")));
        ASSERT_TRUE(Login());
        bool loaded = false;
        CommonTransactionManager::Instance().GetPlayerInfo([&](const auto&) { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        ASSERT_TRUE(PlayerDataManager::Instance()->GetPlayerInfo());
        ASSERT_TRUE(ReadFileVersionList());
    }

    void EnterHome() {
        app->Scenes().LoadScene("Home");
        ASSERT_TRUE(RunUntil([] { return HomeMainController::Instance() != nullptr; }));
    }

    void TearDown() override {
        presentation.reset();
        NetTest::TearDown();
    }

    bool drawing = false;
    std::unique_ptr<engine::Presentation> presentation;

    static HomeMainController* Home() { return HomeMainController::Instance(); }
    bool InState(const FSM::StateFunc& s) const { return Home() && Home()->IsCurrentState(s); }
    template <void (HomeMainController::*M)(FSM::Case)>
    bool RunUntilState(double wall = 10.0) {
        return RunUntil([this] { return Home() && Home()->IsCurrentState(Home()->State<M>()); }, wall);
    }

    // Clicks the button at `path` below `root`, as a tap would.
    static bool Click(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (!button || !button->IsInteractable()) return false;
        button->onClick.Invoke();
        return true;
    }
};
