/*
 * Opens a list window with three tabs and works it with simulated taps. Inits takes the captions,
 * the entry count of each tab and the callbacks, and the fixture records what those callbacks
 * report in clicks, fills, tabs and closes. Each tab has a list object of its own whose rows come
 * from a ring buffer, so a fill pass covers at most seven rows however many entries there are.
 * Tests clear fills before a step to see that step's fills alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"
#include "support/UITap.h"
#include "ui/ScrollRectRingBuffer.h"
#include "ui/UICommonListWindow.h"
#include "ui/UIController.h"

namespace {

class UICommonListWindowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app->AddSystem(&animation);
        taps = std::make_unique<UITap>(*app);
        engine::GameObject::Create("UIController")->AddComponent<UIController>();
        window = engine::GameObject::Create("list", UIController::GetUICanvas()->transform())
                     ->AddComponent<UICommonListWindow>();
    }
    void Open(std::vector<int> counts) {
        window->Inits(
            "アイテム", "Templates/UI/CommonListRow", {"果物", "野菜", "きのこ"}, counts,
            {nullptr, nullptr, nullptr}, [this](int tab, int row) { clicks.emplace_back(tab, row); },
            [this](int tab, int row, engine::GameObject* obj) {
                fills.emplace_back(tab, row);
                // The row shows its entry index as text, so a recycled row can be told apart on
                // screen.
                obj->transform()->Find("list/Text_01")->gameObject()->GetComponent<engine::Text>()->text =
                    std::to_string(row);
            },
            [this](int tab) { tabs.push_back(tab); }, [this] { ++closes; }, "ありません");
    }
    engine::GameObject* Guide() { return window->NothingObject(); }
    // Null when the tab strip is absent or idx is past its end. Negative values are not checked,
    // so idx must be 0 or more.
    engine::GameObject* Tab(int idx) {
        engine::Transform* tabs = window->Window()->transform()->Find("link_btntab");
        return tabs && idx < tabs->childCount() ? tabs->GetChild(idx)->gameObject() : nullptr;
    }

    engine::AnimationSystem animation;
    std::unique_ptr<UITap> taps;
    UICommonListWindow* window = nullptr;
    std::vector<std::pair<int, int>> clicks, fills;
    std::vector<int> tabs;
    int closes = 0;
};

TEST_F(UICommonListWindowTest, TabsShowTheirOwnRowsAndAnEmptyTabShowsTheText) {
    Open({3, 0});  // the third tab gets 0 entries
    EXPECT_EQ(tabs, std::vector<int>{0});
    // Filled when the list is made and again when its tab is shown.
    ASSERT_GE(fills.size(), 3u);
    // Only the last three fills are compared, because making the list already filled the same rows
    // before the tab was shown.
    EXPECT_EQ(std::vector(fills.end() - 3, fills.end()),
              (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_FALSE(Guide()->activeSelf());
    EXPECT_TRUE(window->List(0)->activeSelf());
    EXPECT_FALSE(window->List(1)->activeSelf());

    fills.clear();
    EXPECT_TRUE(taps->Tap(Tab(1)));
    EXPECT_EQ(window->TabIdx(), 1);
    EXPECT_EQ(tabs, (std::vector<int>{0, 1}));
    // A tab with no entries calls the fill callback for no row, and the guide text takes the place
    // of the list.
    EXPECT_TRUE(fills.empty());
    EXPECT_TRUE(Guide()->activeSelf());
    EXPECT_EQ(Guide()->GetComponent<engine::Text>()->text, "ありません");

    // The counts change while tab 1 is open. The record is cleared after this call, so the fills
    // compared below come from the explicit tab update.
    window->SetButtonNum({3, 12, 1});
    fills.clear();
    window->OnUpdateTab(1);
    EXPECT_FALSE(Guide()->activeSelf());
    // The pool of seven rows over twelve entries.
    EXPECT_EQ(fills,
              (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}));
    EXPECT_TRUE(taps->Tap(Tab(2)));
    EXPECT_EQ(window->TabIdx(), 2);
}

TEST_F(UICommonListWindowTest, ARowTapReportsTheShownTabAndTheEntry) {
    Open({3, 2, 0});
    auto* ring = window->List(0)->GetComponent<ScrollRectRingBuffer>();
    // Nothing has scrolled, so the row at position 2 still holds entry 2.
    engine::GameObject* row = ring->Elements()[2]->gameObject();
    EXPECT_TRUE(taps->Tap(row, "list"));
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 2}}));
    // The close button does no more than call back, which is why the window object must still
    // exist afterwards.
    EXPECT_TRUE(taps->Tap(window->Window(), "btn/btn_04/btn"));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(window->Window());  // the owner closes it
}

}  // namespace
