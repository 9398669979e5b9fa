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

namespace title_points {

// Points of the screens' layouts (1080 x 1920, from the top-left).
inline constexpr float kStart[] = {540, 1220};
inline constexpr float kAgree[] = {760, 1280};
inline constexpr float kDisagree[] = {320, 1280};
inline constexpr float kFemale[] = {770, 1540};
inline constexpr float kDecide[] = {730, 1830};
inline constexpr float kNameField[] = {540, 1350};
inline constexpr float kConfirmYes[] = {750, 1110};

// Toggle i of the choice row.
inline void TogglePoint(int i, float& x, float& y) {
    x = 195.0f + static_cast<float>(i % 4) * 230.0f;
    y = i < 4 ? 1405.0f : 1635.0f;
}

}  // namespace title_points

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
    void TapAt(const float (&p)[2]) { Tap(p[0], p[1]); }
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

    // From a fresh device's idle title: terms agreed and a character made with the first choice
    // of each step, up to the confirmation's yes (the first quest comes next).
    void MakeCharacter() {
        using namespace title_points;
        using MakeStep = CharaMakeSceneController::eStep;
        ASSERT_TRUE(WaitStep(TitleMainController::eStep::Default));
        TapAt(kStart);
        ASSERT_TRUE(WaitStep(TitleMainController::eStep::TermsOfService));
        Frames(12);
        TapAt(kAgree);
        ASSERT_TRUE(WaitScene(GlobalMgr::eSceneID::CharaMake, 30.0));
        ASSERT_TRUE(WaitStep(MakeStep::Init));
        TapAt(kFemale);
        ASSERT_TRUE(WaitStep(MakeStep::Gender));
        TapAt(kFemale);
        for (MakeStep next : {MakeStep::HairStyle, MakeStep::HairColor, MakeStep::Face, MakeStep::SkinColor,
                              MakeStep::EyeColor, MakeStep::Name}) {
            if (next != MakeStep::HairStyle) TapAt(kDecide);
            ASSERT_TRUE(WaitStep(next));
        }
        TapAt(kNameField);
        Type("ゆうしゃ");
        TapAt(kDecide);
        ASSERT_TRUE(WaitStep(MakeStep::Confirm));
        Frames(10);
        TapAt(kConfirmYes);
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
