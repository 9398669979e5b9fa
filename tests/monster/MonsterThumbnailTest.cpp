/*
 * Drives one monster thumbnail panel through its setters, taps and holds, and checks what its view
 * shows and which callbacks fire. The fixture builds a new panel under the UI canvas for each
 * test, so marks and detectors set in one test don't reach the next. Tests change the panel
 * through its controller, then read the view's widgets directly or let frames run where a hold or
 * an animation needs time.
 */
#include <vector>

#include "data/MonsterDataManager.h"
#include "monster/MonsterDescriptionWindowController.h"
#include "monster/MonsterThumbnailController.h"
#include "monster/PartyTestSupport.h"
#include "ui/LongPressHandler.h"
#include "ui/UIFactory.h"

namespace {

class MonsterThumbnailTest : public PartyScreenTest {
protected:
    void SetUp() override {
        PartyScreenTest::SetUp();
        thumb = UIFactory::Instance()->MakeMonsterThumbnail();
        ASSERT_TRUE(thumb);
        thumb->transform()->SetParent(UIController::GetUICanvas()->transform(), false);
        thumb->Init();
        Frames(1);
    }
    // Queries the select button's object afresh on each call, so the size shows whether a call
    // added a detector or reused the one already there.
    std::vector<LongPressHandler*> Detectors() {
        return thumb->view->selectButton->gameObject()->GetComponents<LongPressHandler>();
    }
    MonsterThumbnailController* thumb = nullptr;
};

TEST_F(MonsterThumbnailTest, NoMonsterGivesTheEmptyPanelThatReportsZero) {
    auto monster = Monster(42, 1, 6);
    thumb->SetMonsterInfo(monster.get());
    EXPECT_TRUE(Shown(thumb->view->levelText));
    thumb->SetMonsterInfo(static_cast<const PlayerMonsterInfo*>(nullptr));
    EXPECT_FALSE(Shown(thumb->view->levelText));
    EXPECT_FALSE(Shown(thumb->view->rarityImage));
    EXPECT_FALSE(Shown(thumb->view->monsterImage));
    EXPECT_EQ(thumb->view->frameImage->sprite, UIFactory::Instance()->GetIconFrameSprite(eElement::Void));
    std::vector<int> reported;
    // Collecting the ids in a list checks two things at once: the empty panel still answers a tap,
    // and it does so exactly once, with id 0.
    thumb->selectDelegate = [&](int id) { reported.push_back(id); };
    EXPECT_TRUE(taps->Tap(thumb->view->selectButton.Get()));
    EXPECT_EQ(reported, std::vector<int>{0});
}

TEST_F(MonsterThumbnailTest, MarksFollowTheirSetters) {
    thumb->SetIsLock(false);
    EXPECT_TRUE(Shown(thumb->view->lockRoot.Get()));  // the node stays, undrawn
    EXPECT_FALSE(thumb->view->lockImage->IsEnabled());
    thumb->SetIsLock(true);
    EXPECT_TRUE(thumb->view->lockImage->IsEnabled());
    thumb->SetIsDisable(true);
    EXPECT_TRUE(Shown(thumb->view->disableRoot.Get()));
    EXPECT_FALSE(thumb->view->selectButton->interactable);
    thumb->SetNumberVisible(true);
    thumb->SetNumber(3);
    EXPECT_EQ(thumb->view->numberText->text, "3");
    thumb->SetSoundCommonOk(true, 2);
    EXPECT_EQ(thumb->view->soundPlayer->se, UIButtonSoundPlayer::SEType::Check);
    // Turning the sound off disables the player but leaves its last sound choice in place, so
    // Check is still expected here.
    thumb->SetSoundCommonOk(false, -1);
    EXPECT_FALSE(thumb->view->soundPlayer->IsEnabled());
    EXPECT_EQ(thumb->view->soundPlayer->se, UIButtonSoundPlayer::SEType::Check);
    // The lock, the number and the disabled state are all on at this point, so the checks below
    // show that a second Init clears them.
    thumb->Init();
    EXPECT_FALSE(thumb->view->lockImage->IsEnabled());
    EXPECT_FALSE(Shown(thumb->view->numberRoot.Get()));
    EXPECT_TRUE(thumb->view->selectButton->interactable);
}

TEST_F(MonsterThumbnailTest, TheOwnersHoldDetectorIsOneAndTheDescriptionHoldAnotherAddedOnce) {
    int holds = 0;
    thumb->SetLongPressDelegate([&](int) { ++holds; }, 0.4f);
    thumb->SetLongPressDelegate([&](int) { ++holds; }, 0.5f);
    ASSERT_EQ(Detectors().size(), 1u);
    EXPECT_FLOAT_EQ(Detectors()[0]->targetTime, 0.5f);
    // A null delegate switches the detector off but keeps the component, so the count stays at
    // one.
    thumb->SetLongPressDelegate(nullptr, 0.5f);
    ASSERT_EQ(Detectors().size(), 1u);
    EXPECT_FALSE(Detectors()[0]->IsEnabled());

    const MonsterMasterInfo* wolf = MonsterDataManager::Instance()->GetMonsterMasterInfo(1).get();
    ASSERT_TRUE(wolf);
    thumb->OnLongPress(*wolf, UIController::GetUICanvas()->transform());
    thumb->OnLongPress(*wolf, UIController::GetUICanvas()->transform());
    ASSERT_EQ(Detectors().size(), 2u);
    ASSERT_TRUE(thumb->DescriptionLongPressHandler());
    EXPECT_FLOAT_EQ(thumb->DescriptionLongPressHandler()->targetTime, 0.6f);
    // 0.8 s; the window opens over the panel before the release.
    (void)taps->Hold(thumb->view->selectButton.Get(), 24);
    ASSERT_TRUE(thumb->m_Description);
    EXPECT_EQ(thumb->m_Description->View()->nameText->text, wolf->name);
    EXPECT_EQ(holds, 0);  // the owner's detector is off
    // One window per hold, not one per call.
    std::vector<MonsterDescriptionWindowController*> windows;
    UIController::GetUICanvas()->GetComponentsInChildren<MonsterDescriptionWindowController>(windows, true);
    EXPECT_EQ(windows.size(), 1u);
}

TEST_F(MonsterThumbnailTest, BlinkCyclesAreReportedOncePerCycle) {
    std::vector<int> cycles;
    thumb->PlayGuideTextBlinkAnimation([&](MonsterThumbnailController* t, int n) {
        EXPECT_EQ(t, thumb);
        cycles.push_back(n);
    });
    EXPECT_EQ(thumb->GuideTextBlinkCount(), 0);
    // At 30 frames a second this is 2.5 s, enough for the 0.2 s lead-in and two full idle loops.
    Frames(75);  // the blink state: 0.2 s in, then a looping 1 s idle
    thumb->StopGuideTextBlinkAnimation();
    const size_t seen = cycles.size();
    ASSERT_GE(seen, 1u);
    // Neighbouring reports must differ, as a repeated number would mean one cycle was reported
    // twice.
    for (size_t i = 1; i < cycles.size(); ++i) EXPECT_NE(cycles[i], cycles[i - 1]);
    // Another 2 s spans two loops, so a blink that was still running would add to the count taken
    // after the stop.
    Frames(60);
    EXPECT_EQ(cycles.size(), seen);
}

}  // namespace
