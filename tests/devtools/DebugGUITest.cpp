/*
 * Checks the debug overlay in three stages: the cell arithmetic alone, the global display switch
 * with its command line flag, and a live overlay on a small screen. The fixture fills the entry
 * list with actions that count into `presses`, so a test taps a cell and reads which counter
 * moved. The display switch is global state that outlives a test, so the fixture resets it on the
 * way in and out, and a test that wants the overlay to react must turn it on first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Flags.h"
#include "devtools/DebugCells.h"
#include "devtools/DebugGUI.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DebugOverlay.h"
#include "frame/GlobalMgr.h"
#include "support/PresentationTest.h"

TEST(DebugGUICells, DivideTheScreenFirstThenMultiply) {
    struct Case {
        int width, height, x, y;
        engine::Rect expected;
    };
    // The odd sizes show that the remainder is dropped before the index is applied: 1081 / 4 gives
    // 270, so column 3 starts at 810 and not 810.75, and 1921 / 16 gives 120, so row 15 starts at
    // 1800.
    const Case cases[] = {
        {1080, 1920, 0, 0, {0, 0, 270, 120}},     {1080, 1920, 1, 1, {270, 120, 270, 120}},  // index 5
        {1081, 1921, 1, 1, {270, 120, 270, 120}}, {1081, 1921, 3, 15, {810, 1800, 270, 120}},
        {540, 960, 2, 3, {270, 180, 135, 60}},
    };
    for (const Case& c : cases) {
        const engine::Rect r = DebugGUI::CalcCellRect(c.x, c.y, c.width, c.height);
        EXPECT_EQ(r, c.expected) << c.width << "x" << c.height << " cell " << c.x << "," << c.y;
    }
}

TEST(DebugDisplaySwitch, IsOffUntilSetAndTheFlagSetsIt) {
    GlobalMgr::ResetForTesting();
    EXPECT_FALSE(GlobalMgr::IsDebugDisp());
    GlobalMgr::SetDebugDisp(true);
    EXPECT_TRUE(GlobalMgr::IsDebugDisp());
    GlobalMgr::ResetForTesting();
    EXPECT_FALSE(GlobalMgr::IsDebugDisp());

    const char* withFlag[] = {"vandrel", "--debug-gui"};
    auto flags = Flags::Parse(2, withFlag);
    ASSERT_TRUE(flags);
    EXPECT_TRUE(flags->debugGui);
    const char* without[] = {"vandrel"};
    EXPECT_FALSE(Flags::Parse(1, without)->debugGui);
}

namespace {

// A 540 x 960 screen with one overlay whose entries count their presses.
class DebugGUITest : public PresentationTest {
protected:
    void SetUp() override {
        width = 540;
        height = 960;
        PresentationTest::SetUp();
        engine::Screen::SetSize(width, height);
        GlobalMgr::ResetForTesting();
        gui = engine::GameObject::Create("Debug")->AddComponent<DebugGUI>();
        // 28 entries fill rows 1 to 7 of the four columns; row 0 is left to the Open button.
        gui->debugButtonList.assign(28, std::nullopt);
        presses.assign(28, 0);
        for (int j = 0; j < 28; ++j) {
            // These entries stay empty, so the cells 5 to 7 must be blank and still keep their
            // place in the grid.
            if (j >= 1 && j <= 3) continue;
            gui->debugButtonList[j] =
                DebugGUI::DebugButton{"B" + std::to_string(j), [this, j] { ++presses[j]; }};
        }
        Frames(1);
    }
    void TearDown() override {
        GlobalMgr::ResetForTesting();
        PresentationTest::TearDown();
    }
    void Tap(int cell) {
        // Each tap runs three frames: one to draw, one with the finger down and one with it up.
        TapCell(
            presentation->Input(), [this] { Frames(1); }, cell);
    }
    int TotalPresses() const {
        int n = 0;
        for (int p : presses) n += p;
        return n;
    }

    DebugGUI* gui = nullptr;
    std::vector<int> presses;
};

}  // namespace

TEST_F(DebugGUITest, DrawsNothingAndTakesNoTapWhileTheSwitchIsOff) {
    Tap(0);
    EXPECT_FALSE(gui->open);
    EXPECT_EQ(presentation->DebugGui()->LastVertexCount(), 0);
}

TEST_F(DebugGUITest, OpenShowsTheEntriesRowByRowFromTheSecondRowAndCloseHidesThem) {
    GlobalMgr::SetDebugDisp(true);
    Frames(1);
    EXPECT_GT(presentation->DebugGui()->LastVertexCount(), 0) << "the Open button is drawn";
    Tap(4);
    EXPECT_EQ(TotalPresses(), 0) << "entries are hidden while closed";
    Tap(0);
    ASSERT_TRUE(gui->open);

    // Entry 0 in the first cell of the second row; the cells of the empty entries 1 to 3 are blank.
    Tap(4);
    EXPECT_EQ(presses[0], 1);
    for (int cell : {5, 6, 7}) Tap(cell);
    EXPECT_EQ(TotalPresses(), 1);
    // Entry 27 in cell 31: row 7, last column.
    Tap(31);
    EXPECT_EQ(presses[27], 1);

    Tap(0);
    EXPECT_FALSE(gui->open);
    Tap(4);
    EXPECT_EQ(presses[0], 1);
}

TEST_F(DebugGUITest, AnActionThatAsksFirstRunsOnYesOnly) {
    GlobalMgr::SetDebugDisp(true);
    int wiped = 0;
    // Entry 4 sits in cell 8. AskFirst wraps the action, so pressing the entry just opens the
    // question and leaves `wiped` alone.
    gui->debugButtonList[4] = DebugGUI::DebugButton{"Wipe", gui->AskFirst("Wipe?", [&] { ++wiped; })};
    Frames(1);
    Tap(0);
    Tap(8);
    ASSERT_TRUE(gui->IsAsking());
    EXPECT_EQ(gui->Question(), "Wipe?");
    // While asking only the answers take taps.
    Tap(4);
    EXPECT_EQ(presses[0], 0);
    Tap(DebugGUI::kNoCell);
    EXPECT_FALSE(gui->IsAsking());
    EXPECT_EQ(wiped, 0);

    Tap(8);
    Tap(DebugGUI::kYesCell);
    EXPECT_EQ(wiped, 1);
    EXPECT_FALSE(gui->IsAsking());
}

// The overlay takes the presses on its cells; the game's UI keeps those elsewhere, and has them
// all while the overlay is hidden.
TEST_F(DebugGUITest, PressesOnTheOverlayDoNotReachTheGameUnderIt) {
    engine::GameObject* canvas = MakeCanvas();
    const float cellW = static_cast<float>(DebugGUI::CellWidth()),
                cellH = static_cast<float>(DebugGUI::CellHeight());
    // Game buttons under cell 0 and under cell 8 (row 2), from the bottom left.
    engine::Button* under0 = MakeButton(canvas, "under0", 0, height - cellH, cellW, cellH);
    // Cells count from the top and the canvas from the bottom, so row 2 has its lower edge three
    // cell heights below the top: 960 - 3 * 60 = 780.
    engine::Button* under8 = MakeButton(canvas, "under8", 0, height - 3 * cellH, cellW, cellH);
    int clicks0 = 0, clicks8 = 0;
    under0->onClick.AddListener([&] { ++clicks0; });
    under8->onClick.AddListener([&] { ++clicks8; });
    Frames(1);

    Tap(0);
    EXPECT_EQ(clicks0, 1) << "hidden overlay";
    GlobalMgr::SetDebugDisp(true);
    Frames(1);
    Tap(8);
    EXPECT_EQ(clicks8, 1) << "closed, the overlay covers its first cell only";
    Tap(0);
    EXPECT_TRUE(gui->open);
    EXPECT_EQ(clicks0, 1);
    // Cell 8 now belongs to entry 4, so the same tap that clicked the game button before must
    // leave its count at 1.
    Tap(8);
    EXPECT_EQ(presses[4], 1);
    EXPECT_EQ(clicks8, 1);
}
