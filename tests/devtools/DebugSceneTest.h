#pragma once

#include <memory>
#include <string>

#include "devtools/DebugCells.h"
#include "devtools/DebugGUI.h"
#include "engine/input/Input.h"
#include "engine/render/Presentation.h"
#include "frame/GlobalMgr.h"
#include "support/NetTest.h"

// The debug scenes against the devserver, drawn offscreen at 540 x 960 so that the immediate-mode
// GUI takes taps and typing as a developer's would. The device is logged in, as the debug menu
// scene leaves it.
class DebugSceneTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        presentation = std::make_unique<engine::Presentation>(*app);
        engine::PresentationOptions options;
        options.backend = engine::Graphics::eBackend::Offscreen;
        options.audio = false;
        ASSERT_TRUE(presentation->Open(options).IsOk());
        ASSERT_TRUE(Login());
    }
    void TearDown() override {
        presentation.reset();
        NetTest::TearDown();
    }
    engine::Presentation* TapPresentation() override { return presentation.get(); }

    ::testing::AssertionResult Enter(GlobalMgr::eSceneID scene) {
        GlobalMgr::ChangeScene(scene, false);
        if (!RunUntil([scene] { return GlobalMgr::GetCurrentSceneID() == scene; }))
            return ::testing::AssertionFailure() << "the scene never came";
        return ::testing::AssertionSuccess();
    }

    // A tap on the middle of cell (col, row) of the debug grid.
    void TapGrid(int col, int row) {
        TapCell(
            presentation->Input(), [this] { Frames(1); }, row * DebugGUI::Col + col);
    }
    // Taps the text field of the cell, types `text` over what it shows and ends the edit.
    void TypeInto(int col, int row, const std::string& text) {
        TapGrid(col, row);
        presentation->Input().Queue([text] { engine::Input::TypeText(text); });
        Frames(1);
        presentation->Input().Queue([] { engine::Input::KeyDown(engine::eKeyCode::Return); });
        Frames(1);
        presentation->Input().Queue([] { engine::Input::KeyUp(engine::eKeyCode::Return); });
        Frames(1);
    }

    std::unique_ptr<engine::Presentation> presentation;
};
