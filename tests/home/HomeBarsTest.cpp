/*
 * Checks the bars at the top and bottom of the home screen and the text of the review request. The
 * bar tests set values through a controller and read the texts, scales and flags straight from its
 * view, without stepping frames, since the setters must take effect at once. Only the test of the
 * presses places a bar under the UI canvas, where taps can reach it. The time and review texts
 * come from static functions and need no bar.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/PlayerInfo.h"
#include "engine/core/GameObject.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeBottomController.h"
#include "home/HomeTopController.h"
#include "home/ReviewReqController.h"
#include "support/EngineTest.h"
#include "support/UITap.h"
#include "ui/UIController.h"

namespace {

class HomeBarsTest : public EngineTest {
protected:
    HomeTopController* MakeTop() {
        return engine::GameObject::Create("HomeTop")->AddComponent<HomeTopController>();
    }
    HomeBottomController* MakeBottom() {
        return engine::GameObject::Create("HomeBottom")->AddComponent<HomeBottomController>();
    }
};

}  // namespace

TEST_F(HomeBarsTest, TheShownBPStartsAtTheRealValueThenMovesFiveAFrame) {
    HomeTopController* top = MakeTop();
    HomeTopView& v = top->view();
    ASSERT_TRUE(v.bpText && v.bpTimeText && v.bpGaugeImage && v.menuButtonBadge.root);
    PlayerInfo player;
    player.name = "ヴァン";
    player.rank = 999;  // beyond any rank table: no next rank
    player.maxBP = 50;
    player.bp = 10;
    // The first call shows the real 10 at once instead of counting up from nothing, and the gauge
    // stands at 10 / 50 = 0.2.
    top->SetPlayerInfo(player, 0, 7200.0f);
    EXPECT_EQ(v.bpText->text, "10/50");
    EXPECT_EQ(v.playerNameText->text, "ヴァン");
    EXPECT_FLOAT_EQ(v.bpGaugeImage->transform()->localScale().x, 0.2f);
    player.bp = 50;
    std::vector<std::string> shown;
    // Each call moves the shown value by 5, so the way from 10 to 50 takes exactly these 8 calls:
    // 15, 20 and so on up to 50.
    for (int i = 0; i < 8; ++i) {
        top->SetPlayerInfo(player, 0, 0.0f);
        shown.push_back(v.bpText->text);
    }
    EXPECT_EQ(shown.front(), "15/50");
    EXPECT_EQ(shown.back(), "50/50");
    // Full BP: no time to the next point, a full gauge.
    EXPECT_FALSE(v.bpTimeText->IsEnabled());
    EXPECT_FLOAT_EQ(v.bpGaugeImage->transform()->localScale().x, 1.0f);
    // At the highest rank the experience gauge is full.
    EXPECT_FLOAT_EQ(v.expGaugeImage->transform()->localScale().x, 1.0f);
}

TEST_F(HomeBarsTest, TheTimeToTheNextPointCountsWithinOneStepOf180Seconds) {
    struct Case {
        float sec;
        const char* text;
    };
    // Only the remainder within 180 seconds is shown: 181 leaves 1 and 540 leaves 0. Fractions are
    // cut off, so 179.9 reads 2:59 and not 3:00.
    for (const Case& c : std::vector<Case>{{179.9f, "2:59"},
                                           {540.0f, "0:00"},
                                           {360.0f, "0:00"},
                                           {181.0f, "0:01"},
                                           {61.0f, "1:01"},
                                           {0.0f, "0:00"}})
        EXPECT_EQ(HomeTopController::BPTimeText(c.sec), c.text) << c.sec;
}

TEST_F(HomeBarsTest, BadgesHideBelowOneAndCapAtTheirMaximum) {
    HomeTopController* top = MakeTop();
    BadgeViewController& badge = top->view().menuButtonBadge;
    // 150 is shown as 99, and both 0 and -3 hide the badge. The text is compared only while the
    // badge is shown.
    for (auto [count, active, text] : std::vector<std::tuple<int, bool, std::string>>{
             {0, false, ""}, {-3, false, ""}, {7, true, "7"}, {150, true, "99"}, {99, true, "99"}}) {
        badge.SetCount(count);
        EXPECT_EQ(badge.root->activeSelf(), active) << count;
        if (active) {
            EXPECT_EQ(badge.countText->text, text);
        }
    }
}

TEST_F(HomeBarsTest, OneLocationIconAtATimeAndNoneForTheCount) {
    HomeTopController* top = MakeTop();
    // Returns how many icons are active and the index of the last one, or -1 for none; the index
    // tells the whole story only when the count is 1.
    auto shown = [&] {
        int n = 0, which = -1;
        for (size_t i = 0; i < 4; ++i)
            if (top->view().gpsStatusIcon[i]->activeSelf()) {
                ++n;
                which = static_cast<int>(i);
            }
        return std::make_pair(n, which);
    };
    top->SetGpsStatus_Error();
    EXPECT_EQ(shown(), std::make_pair(1, 1));
    top->SetGpsStatus_Done();
    EXPECT_EQ(shown(), std::make_pair(1, 0));
    // Num matches no icon, so the one left on by Done must go off too.
    top->SetGpsStatus(HomeTopView::eGpsStatus::Num);
    EXPECT_EQ(shown().first, 0);
}

TEST_F(HomeBarsTest, AButtonIsUsableOnlyWithItsOwnFlagAndTheBarFlag) {
    HomeBottomController* bottom = MakeBottom();
    HomeBottomView& v = bottom->view();
    ASSERT_TRUE(v.monsterButton && v.farmButton && bottom->FarmArrivals());
    // The two flags are kept apart: the monster button's own flag is set while the bar is off and
    // must not light the button, but it is remembered and takes effect when the bar comes on.
    bottom->AllButtonEnabled(false);
    bottom->SetMonsterButtonEnabled(true);
    EXPECT_FALSE(v.monsterButton->interactable);
    bottom->SetFarmButtonEnabled(false);
    bottom->AllButtonEnabled(true);
    EXPECT_TRUE(v.monsterButton->interactable);
    // Its own flag was cleared while the bar was off, so switching the bar on must not bring it
    // back.
    EXPECT_FALSE(v.farmButton->interactable);
    EXPECT_TRUE(v.questButton->interactable);

    bottom->SetFarmButtonNum(0);
    EXPECT_FALSE(bottom->FarmArrivals()->activeSelf());
    // Only 0 hides the arrivals; a negative number still shows them, unlike the badges, which hide
    // below one.
    bottom->SetFarmButtonNum(-2);
    EXPECT_TRUE(bottom->FarmArrivals()->activeSelf());
    bottom->SetFarmButtonNum(3);
    EXPECT_EQ(bottom->FarmArrivals()
                  ->transform()
                  ->Find("Text_no")
                  ->gameObject()
                  ->GetComponent<engine::Text>()
                  ->text,
              "3");
}

TEST_F(HomeBarsTest, TheTopBarPressesReachOnlySetDelegates) {
    HomeTopController* top = MakeTop();
    int menu = 0;
    top->menuButtonClickDelegate = [&] { ++menu; };
    // On the UI root, where a player reaches the bar.
    UITap taps(*app);
    // Created before the next line, which takes its canvas as the parent.
    engine::GameObject::Create("UIController")->AddComponent<UIController>();
    top->transform()->SetParent(UIController::GetUICanvas()->transform(), false);
    EXPECT_TRUE(taps.Tap(top->view().menuButton.Get()));
    EXPECT_TRUE(taps.Tap(top->view().itemButton.Get()));  // no delegate: nothing
    EXPECT_EQ(menu, 1);
    // Despite its name this leaves the world button usable, as the last check states.
    top->SetAllButtonEnabled(false);
    EXPECT_FALSE(top->view().menuButton->interactable);
    EXPECT_TRUE(top->view().worldButton->interactable);
}

TEST(ReviewReqTextTest, ThePresentLineFollowsTheKindOfPresent) {
    // Kind -1 stands for no present, so the question has no coloured part but still names the
    // game.
    const std::string base = ReviewReqController::QuestionText(-1, 0, 0);
    EXPECT_EQ(base.find("<color"), std::string::npos);
    EXPECT_NE(base.find(TextManager::GetText(AllText::CommonTitle)), std::string::npos);
    const std::string stones = ReviewReqController::CreateTextPresent(3, 0, 50);
    EXPECT_EQ(stones, "<color=#FF0000>" + TextManager::GetText(AllText::ShopStoneName) + "を50個</color>");
    EXPECT_NE(ReviewReqController::QuestionText(3, 0, 50).find(stones), std::string::npos);
    // A kind without a text of its own still gives the colour tags, with nothing between them.
    EXPECT_EQ(ReviewReqController::CreateTextPresent(4, 0, 1), "<color=#FF0000></color>");
    // Gold is written with a thousands separator, so 1200 becomes 1,200G.
    EXPECT_EQ(ReviewReqController::CreateTextPresent(2, 0, 1200), "<color=#FF0000>ゴールドを1,200G</color>");
}
