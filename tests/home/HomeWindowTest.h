#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerTransactionManager.h"
#include "data/VCMng.h"
#include "data/VCTransactionManager.h"
#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Presentation.h"
#include "frame/DataStoreManager.h"
#include "home/HomeTransactionManager.h"
#include "home/HomeWindowUtil.h"
#include "home/PresentBoxDataManager.h"
#include "home/PresentBoxTransactionManager.h"
#include "net/master/MasterSets.h"
#include "support/DevData.h"
#include "support/GoldenFrame.h"
#include "support/LogCapture.h"
#include "support/NetTest.h"
#include "support/OffscreenPresentation.h"
#include "title/UserTransactionManager.h"
#include "ui/BackBtnMgr.h"

// The home windows opened one at a time, headless on the fixed clock, against a devserver of the
// suite; the player is a fresh one of the demo data, loaded from the server. Frames are drawn
// offscreen at a quarter of the layout for the golden pictures.
class HomeWindowTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        engine::Tween::Clear();
        presentation = OpenOffscreenPresentation(*app, 270, 480);
        ASSERT_TRUE(presentation);
        BackBtnMgr::Initialize();
        LoadMasters();
        ASSERT_TRUE(ReadFileVersionList());
    }
    void TearDown() override {
        presentation.reset();
        NetTest::TearDown();
        engine::Tween::Clear();
    }
    static void LoadMasters() {
        LogCapture quiet;
        using Set = bool (*)(std::string_view);
        const std::pair<const char*, Set> sets[] = {{"Monster", SetMastMonsterInfo},
                                                    {"Item", SetMastItemInfo},
                                                    {"Player", SetMastPlayerInfo},
                                                    {"PayService", SetMastPayServiceInfo},
                                                    {"Event", SetMastEventInfo}};
        for (auto [name, set] : sets)
            ASSERT_TRUE(set(ReadDevData(std::string("master/") + name + ".json"))) << name;
    }
    static std::shared_ptr<PlayerInfo> Player() { return PlayerDataManager::Instance()->GetPlayerInfo(); }

    // Logs in and loads the player, as the title does before Home.
    void LoadPlayer() {
        ASSERT_TRUE(Login());
        std::optional<eNetworkError> error;
        CommonTransactionManager::Instance().GetPlayerInfo(
            [&](const GetPlayerInfoResponse& r) { error = r.Error; });
        ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
        ASSERT_EQ(*error, eNetworkError::Success);
        ASSERT_TRUE(Player());
    }
    // The run-long stone manager, with the balance read from the server.
    void StartStoneManager() {
        engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
        Frames(1);
        VCMng::ReqStone();
        ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
    }
    // A tap on a window's button.
    ::testing::AssertionResult Press(engine::GameObject* layout, const std::string& path) {
        return TapOn(layout, path);
    }
    void BackKey() {
        presentation->Input().Queue([] {
            engine::Input::KeyDown(engine::eKeyCode::Escape);
            engine::Input::KeyUp(engine::eKeyCode::Escape);
        });
        Frames(2);
    }
    ::testing::AssertionResult Golden(const std::string& name) {
        return MatchesGolden(presentation->GetGraphics(),
                             std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/home/golden", name);
    }

    engine::Presentation* TapPresentation() override { return presentation.get(); }
    std::unique_ptr<engine::Presentation> presentation;
};
