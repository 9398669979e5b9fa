#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>

#include "app/SceneTable.h"
#include "engine/core/GameObject.h"
#include "frame/DataStoreManager.h"
#include "frame/GlobalMgr.h"
#include "net/FileVerMgr.h"
#include "net/LoginMgr.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"
#include "support/BoundButtons.h"
#include "support/DevServer.h"
#include "support/EngineTest.h"
#include "support/MessageTaps.h"
#include "support/UITap.h"
#include "ui/LoadingUIMgr.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

// The game booted on the virtual clock against a devserver of its own (one per test suite), with
// the UI root and the loading overlays in place.
class NetTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start());
    }
    static void TearDownTestSuite() { s_Server.reset(); }

    // A fresh device: nothing stored from earlier tests.
    void SetUp() override {
        DataStoreManager::Instance()->DeleteAll();
        StartRun();
    }

    // A new run of the application on the same device (after TearDown, when a test restarts).
    void StartRun() {
        ASSERT_TRUE(s_Server && s_Server->IsRunning());
        s_Server->ClearFaults();
        NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Localhost);
        NetworkSettings::OverrideUrls(NetworkMgr::eServerType::Localhost, s_Server->BaseUrl(),
                                      s_Server->BaseUrl());
        NetworkSettings::OverrideCAFile(s_Server->CaFile().string());
        EngineTest::SetUp();
        RegisterTestScenes();
        app->Scenes().LoadScene("Boot");
        Frames(1);
        engine::GameObject* ui = engine::GameObject::Create("UIController");
        ui->AddComponent<UIController>();
        engine::GameObject* loading = engine::GameObject::Create("LoadingUIMgr");
        loading->AddComponent<LoadingUIMgr>();
    }
    // The game's scenes; Boot makes only the scene owner, so a test starts from a bare run (the
    // UI root and the overlays come below) and Boot never moves on by itself.
    virtual void RegisterTestScenes() {
        RegisterScenes(app->Scenes(), {});
        app->Scenes().Register("Boot", [](engine::Scene&) {
            engine::GameObject::Create("GlobalMgr")->AddComponent<GlobalMgr>();
        });
    }
    void TearDown() override { EngineTest::TearDown(); }

    // Steps frames until `done` holds. Replies need real time while the virtual clock runs 1/30 s
    // a frame, so each frame also waits 2 ms: a reply may take 3.6 s of real time before the
    // request's 60 s time-out of frame time runs out. Gives up after the frames that `seconds`
    // hold at 2 ms a frame: a budget of frames, so a loaded machine only makes it last longer.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const long frames = std::lround(seconds * 1000.0 / kWaitMs);
        for (long frame = 0; !done(); ++frame) {
            if (frame >= frames) return false;
            app->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(kWaitMs));
        }
        return true;
    }
    static constexpr int kWaitMs = 2;

    // Creates or logs in this device's user, as the title flow does.
    ::testing::AssertionResult Login() {
        LoginMgr::StartLogin();
        // From an ended login the request is taken up one frame later.
        if (LoginMgr::IsEnd()) RunUntil([] { return !LoginMgr::IsEnd(); });
        if (!RunUntil([] { return LoginMgr::IsEnd(); }))
            return ::testing::AssertionFailure() << "login never ended";
        if (LoginMgr::GetState() != LoginMgr::eState::Completed)
            return ::testing::AssertionFailure() << "login failed";
        return ::testing::AssertionSuccess();
    }

    // Reads the server's file version list, as the start-up check does before anything is
    // downloaded; until then no picture or bundle loads.
    ::testing::AssertionResult ReadFileVersionList(int ver = 1) {
        FileVerMgr::Initialize(ver);
        if (!RunUntil([] { return FileVerMgr::isReady(); }))
            return ::testing::AssertionFailure() << "the file version list never came";
        return ::testing::AssertionSuccess();
    }

    static UICommonMessageWindow* MessageWindow() {
        engine::GameObject* go = UIController::GetMsgWinObject();
        return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    }

    // Real taps: through the presentation's input step when the test has one open, else through
    // input steps of their own joined to this run.
    virtual engine::Presentation* TapPresentation() { return nullptr; }
    UITap& Taps() {
        engine::Presentation* p = TapPresentation();
        if (p) {
            m_Taps = std::make_unique<UITap>(*p);  // cheap; a presentation may be opened anew
        } else if (!m_Taps || m_TapsPresentation || m_TapsApp != app.get()) {
            m_Taps.reset();
            m_Taps = std::make_unique<UITap>(*app);
        }
        m_TapsPresentation = p;
        m_TapsApp = app.get();
        return *m_Taps;
    }
    ::testing::AssertionResult TapOn(engine::GameObject* widget) { return Taps().Tap(widget); }
    ::testing::AssertionResult TapOn(engine::GameObject* root, std::string_view path) {
        return Taps().Tap(root, path);
    }
    // The button of a set-up window that reports `value` to its click handler.
    ::testing::AssertionResult TapBound(engine::GameObject* window, std::string_view value) {
        engine::GameObject* button = BoundButton(window, value);
        if (!button) return ::testing::AssertionFailure() << "no button reports \"" << value << "\"";
        return Taps().Tap(button);
    }
    // The buttons of a message box's top window (the shared box when none is named).
    ::testing::AssertionResult TapOK(UICommonMessageWindow* box = nullptr) {
        return message_taps::TapOK(Taps(), box);
    }
    ::testing::AssertionResult TapYes(UICommonMessageWindow* box = nullptr) {
        return message_taps::TapYes(Taps(), box);
    }
    ::testing::AssertionResult TapNo(UICommonMessageWindow* box = nullptr) {
        return message_taps::TapNo(Taps(), box);
    }

    static inline std::unique_ptr<DevServer> s_Server;

private:
    std::unique_ptr<UITap> m_Taps;
    engine::Presentation* m_TapsPresentation = nullptr;
    engine::Application* m_TapsApp = nullptr;
};
