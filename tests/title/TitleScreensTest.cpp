/*
 * Checks the smaller pieces around the title: when the boot scene gives way, and how a fader, a
 * message dialog and the character making choice window behave by themselves. The boot tests run
 * inside the whole title flow and step it frame by frame. The widget tests need no scene; they
 * register the components, build an object or copy a template onto a canvas, then call it or tap
 * it directly. Their callbacks count or record calls, so a missing report and an extra one both
 * show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "frame/TextManager.h"
#include "monster/MonsterMessageDialogCController.h"
#include "quest/runtime/QuestFader.h"
#include "shop/RStoreMng.h"
#include "support/EngineTest.h"
#include "support/UITap.h"
#include "title/BootScene.h"
#include "title/CharaMakeController.h"
#include "title/CharaMakeTypeController.h"
#include "title/CharaMakeTypeView.h"
#include "title/CharaMakeView.h"
#include "title/CharaMakeViewPlayer.h"
#include "title/CharaMakeWindowController.h"
#include "title/CharaMakeWindowView.h"
#include "title/TitleComponents.h"
#include "title/TitleTestSupport.h"
#include "ui/UIController.h"
#include "ui/UISetupObject.h"

namespace {

using Scene = GlobalMgr::eSceneID;

// The first scene of a run.
class BootSceneTest : public TitleFlowTest {};

TEST_F(BootSceneTest, ATapCountsFromHalfASecond) {
    BootScene* boot = engine::FindObjectOfType<BootScene>();
    ASSERT_TRUE(boot);
    Frames(1);
    ASSERT_TRUE(boot->GetText());
    EXPECT_EQ(boot->GetText()->text, TextManager::GetText("BootWarning"));
    Tap(540, 960);
    // A frame is run after the early tap, so a change of scene that came one frame late would be
    // seen too.
    Frames(1);
    EXPECT_EQ(GlobalMgr::GetCurrentSceneID(), Scene::Boot);
    while (boot->GetCount() < boot->forceWaitSec) Frames(1);
    // The loop stops at the first frame whose count has reached forceWaitSec, so this tap falls
    // right on the limit. The scene is compared without another frame, so the change must be done
    // when Tap returns.
    Tap(540, 960);
    EXPECT_EQ(GlobalMgr::GetCurrentSceneID(), Scene::Title);
}

TEST_F(BootSceneTest, WithoutATapTheTitleComesAfterFourSeconds) {
    BootScene* boot = engine::FindObjectOfType<BootScene>();
    ASSERT_TRUE(boot);
    // The scene goes with the change, and its component with it.
    const float waitSec = boot->waitSec;
    int frames = 0;
    // Taken before each frame, so after the loop it holds the last count seen while Boot was still
    // the current scene.
    float countAtChange = 0;
    // The frame limit ends the loop if the scene never changes. At 1/30 second a frame, 200 frames
    // are about 6.7 seconds.
    while (GlobalMgr::GetCurrentSceneID() == Scene::Boot && frames < 200) {
        countAtChange = boot->GetCount();
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(GlobalMgr::GetCurrentSceneID(), Scene::Title);
    EXPECT_GT(countAtChange, waitSec);
    // Allows one frame of 1/30 second past the limit, plus a little for rounding. With waitSec at
    // 4, the last count must lie above 4 and be no more than about 4.0334.
    EXPECT_LE(countAtChange, waitSec + 1.0f / 30.0f + 1e-4f);
}

class TitleWidgetTest : public EngineTest {
protected:
    // The base goes first because UITap is built from the app, which has to exist by then.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterUIComponents();
        RegisterTitleComponents();
        taps = std::make_unique<UITap>(*app);
    }
    void TearDown() override {
        // Released before the base tears down, as it was built from the app.
        taps.reset();
        EngineTest::TearDown();
    }
    // A copy of a template on the UI root's canvas, where taps reach it.
    static engine::GameObject* OnScreen(const char* path) {
        // The canvas is created on first use and shared by later calls in the same test. It is
        // read again right below, so adding the component has to set it up at once.
        if (!UIController::GetUICanvas())
            engine::GameObject::Create("UIController")->AddComponent<UIController>();
        return engine::Template::Instantiate(path, UIController::GetUICanvas()->transform());
    }
    std::unique_ptr<UITap> taps;
};

TEST_F(TitleWidgetTest, TheFaderReportsTheEndOnTheCallAfterIt) {
    engine::GameObject* go = engine::GameObject::Create("Fader");
    go->AddComponent<engine::Image>();
    auto* fader = go->AddComponent<QuestFader>();
    // True means there is no fade left to run, which also holds before the first one.
    EXPECT_TRUE(fader->Exec(0.1f));  // nothing running
    fader->In(0.5f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(fader->GetAlpha(), 1.0f);
    EXPECT_FALSE(fader->Exec(0.25f));
    // The time adds up to 0.75 of a 0.5 second fade. The overshoot is clamped to alpha 0, and the
    // call that finishes still returns false; the next one returns true.
    EXPECT_FALSE(fader->Exec(0.5f));  // completes here
    EXPECT_EQ(fader->GetAlpha(), 0.0f);
    EXPECT_FALSE(go->activeSelf());  // a fade-in hides the fader at its end
    EXPECT_TRUE(fader->Exec(0.1f));
    fader->Out(1.0f);
    // This step meets the one second exactly and still counts as the finishing call. A fade-out
    // leaves the object active, so that it goes on covering the screen.
    EXPECT_FALSE(fader->Exec(1.0f));
    EXPECT_EQ(fader->GetAlpha(), 1.0f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(fader->Exec(0.1f));
}

TEST_F(TitleWidgetTest, DialogCShowsDecideOrYesAndNo) {
    engine::GameObject* go = OnScreen("Templates/Monster/MessageDialogC");
    ASSERT_TRUE(go);
    auto* dialog = go->GetComponent<MonsterMessageDialogCController>();
    ASSERT_TRUE(dialog && dialog->view);
    MonsterMessageDialogCView* v = dialog->view.Get();
    int decided = 0, yes = 0, no = 0;
    // This overload takes a decide callback ahead of yes and no, and giving one shows the decide
    // button alone.
    dialog->Open(
        "message", [&] { ++decided; }, [&] { ++yes; }, [&] { ++no; }, nullptr);
    EXPECT_TRUE(v->decideRoot.Get()->activeSelf());
    EXPECT_FALSE(v->yesRoot.Get()->activeSelf());
    EXPECT_FALSE(v->noRoot.Get()->activeSelf());
    EXPECT_EQ(v->messageText.Get()->text, "message");
    EXPECT_TRUE(taps->Tap(v->decideButton.Get()));
    EXPECT_EQ(decided, 1);

    // The overload without a decide callback switches the same dialog to yes and no, so Open has
    // to reset which roots are active.
    dialog->Open(
        "question", [&] { ++yes; }, [&] { ++no; }, nullptr);
    EXPECT_FALSE(v->decideRoot.Get()->activeSelf());
    EXPECT_TRUE(v->yesRoot.Get()->activeSelf());
    EXPECT_TRUE(taps->Tap(v->yesButton.Get()));
    // No can still be tapped after yes, so a tap doesn't close the dialog by itself; that is left
    // to the callbacks.
    EXPECT_TRUE(taps->Tap(v->noButton.Get()));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
    // A button without its callback does nothing.
    dialog->Open("again", nullptr, nullptr, nullptr);
    EXPECT_TRUE(taps->Tap(v->yesButton.Get()));
    EXPECT_EQ(yes, 1);
}

TEST_F(TitleWidgetTest, TheChoiceWindowShowsOneToggleAnEntryAndReportsTurningOn) {
    engine::GameObject* go = OnScreen("Templates/CharaMake/CharaMakeWindow");
    ASSERT_TRUE(go);
    auto* win = go->GetComponent<CharaMakeWindowController>();
    ASSERT_TRUE(win && win->view);
    CharaMakeWindowView* v = win->view.Get();
    ASSERT_EQ(v->partsToggleList.size(), 8u);
    // Three entries for eight toggles: 0 to 2 must show and 3 to 7 must hide. Giving a colour to
    // entry 1 alone ties the icon to its index.
    std::vector<CharaMakeWindowController::PartsData> list(3);
    list[1].iconColor = engine::Color(1, 0, 0, 1);
    win->SetPartsDataList(list);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(v->partsToggleList[i].Get()->gameObject()->activeSelf(), i < 3) << i;
    EXPECT_EQ(v->partsImageList[1].Get()->color, engine::Color(1, 0, 0, 1));

    // Nothing is reported while no callback is set.
    win->ShowPartsUI(0);
    EXPECT_TRUE(taps->Tap(v->partsToggleList[2].Get()));
    std::vector<int> reported;
    win->onPartsSelect = [&](int i) { reported.push_back(i); };
    // Toggle 2 is on from the tap before, so this turns 1 on and 2 off within their group. The
    // list must end up as just {1}: neither the group's turning off nor the SetIsOn(false) below
    // may add to it.
    EXPECT_TRUE(taps->Tap(v->partsToggleList[1].Get()));
    // Turned off by the code: in their group a tap never turns the shown toggle off.
    v->partsToggleList[1].Get()->SetIsOn(false);
    EXPECT_EQ(reported, std::vector<int>{1});
    win->ShowGenderUI();
    EXPECT_TRUE(taps->Tap(v->maleButton.Get()));  // no callback: nothing

    // Each Show call has to hide the other roots too; the parts and the gender controls were both
    // shown earlier in this test.
    win->ShowNameUI();
    EXPECT_TRUE(v->nameRoot.Get()->activeSelf());
    EXPECT_FALSE(v->partsRoot.Get()->activeSelf());
    EXPECT_FALSE(v->genderRoot.Get()->activeSelf());
    EXPECT_NE(v->nameCautionText.Get()->text.find("8"), std::string::npos);
}

}  // namespace
