#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/ObjectQueries.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Presentation.h"
#include "support/GoldenFrame.h"
#include "support/NetTest.h"
#include "support/OffscreenPresentation.h"
#include "title/CharaMakeSceneController.h"
#include "title/TitleMainController.h"

// The game from its first scene against the devserver, drawn offscreen at the window's size so
// that taps land as on screen and frames can be compared with golden pictures.
class TitleFlowTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        OpenPresentation();
    }
    void TearDown() override {
        presentation.reset();
        NetTest::TearDown();
    }
    // A new run on the same device.
    void Relaunch() {
        presentation.reset();
        NetTest::TearDown();
        StartRun();
        OpenPresentation();
    }

    // The game's own scenes, Boot's warning and common services included.
    void RegisterTestScenes() override { RegisterScenes(app->Scenes(), {}); }

    void OpenPresentation() {
        engine::Input::Reset();
        presentation = OpenOffscreenPresentation(*app);
        ASSERT_TRUE(presentation);
    }

    // A tap at a point of the 1080 x 1920 layout, from its top-left corner, as an input script
    // gives it: pressed in one frame, released in the next.
    void Tap(float x, float y) {
        const engine::Vector2 p = engine::InputScript::ToScreen({x, y});
        presentation->Input().Queue([p] { engine::Input::PointerDown(0, p); });
        Frames(1);
        presentation->Input().Queue([p] { engine::Input::PointerUp(0, p); });
        Frames(1);
    }
    // The back key (Escape), pressed and released.
    void Back() {
        const int32_t key = engine::InputScript::KeyByName("escape");
        presentation->Input().Queue([key] { engine::Input::KeyDown(key); });
        Frames(1);
        presentation->Input().Queue([key] { engine::Input::KeyUp(key); });
        Frames(1);
    }
    void Type(const std::string& text) {
        presentation->Input().Queue([text] { engine::Input::TypeText(text); });
        Frames(1);
    }

    static TitleMainController* Title() { return engine::FindObjectOfType<TitleMainController>(); }
    static CharaMakeSceneController* CharaMake() {
        return engine::FindObjectOfType<CharaMakeSceneController>();
    }

    bool WaitStep(TitleMainController::eStep step, double wall = 20.0) {
        return RunUntil([step] { return Title() && Title()->GetStep() == step; }, wall);
    }
    bool WaitStep(CharaMakeSceneController::eStep step, double wall = 20.0) {
        return RunUntil([step] { return CharaMake() && CharaMake()->GetStep() == step; }, wall);
    }
    bool WaitScene(GlobalMgr::eSceneID id, double wall = 20.0) {
        return RunUntil([id] { return GlobalMgr::GetCurrentSceneID() == id; }, wall);
    }
    // The top window of the shared message box, or none.
    static const UICommonMessageWindow::Window* Message() {
        UICommonMessageWindow* win = MessageWindow();
        return win && win->IsOpen() ? &win->Windows().back() : nullptr;
    }

    ::testing::AssertionResult Golden(const std::string& name) {
        static const std::filesystem::path dir =
            std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/title/golden";
        return MatchesGolden(presentation->GetGraphics(), dir, name);
    }

    engine::Presentation* TapPresentation() override { return presentation.get(); }
    std::unique_ptr<engine::Presentation> presentation;
};
