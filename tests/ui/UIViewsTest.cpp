/*
 * Drives the windows, lists, buttons and small UI helpers through their templates or through
 * objects built by hand, and checks what the player would see or set off. Most steps follow one
 * path: instantiate under the UI canvas, set callbacks or values on the controller, tap a widget
 * through the fixture, then read the view. Openings, deferred destruction and start-up wiring need
 * frames to pass, so the Frames calls between steps are part of each test. The sound tests count
 * play requests or read the source's volume.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CommonServices.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Template.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/MonsterMenuBGController.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/UITap.h"
#include "ui/BackBtnMgr.h"
#include "ui/DragThresholdAdjuster.h"
#include "ui/LongPressHandler.h"
#include "ui/SEManager.h"
#include "ui/ScrollRectSeparator.h"
#include "ui/SelectListTopView.h"
#include "ui/SelectListTopViewController.h"
#include "ui/SelectListView.h"
#include "ui/SelectListViewController.h"
#include "ui/SoundDataManager.h"
#include "ui/SoundManager.h"
#include "ui/TouchPanel.h"
#include "ui/UIAnimationEvent.h"
#include "ui/UIButtonSoundPlayer.h"
#include "ui/UIColorDistributer.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

namespace {

// Adds animation, taps and the common services to the engine fixture. The animation system is a
// plain member registered with the app by address, so it has to stay in place as long as the app
// may update it.
class UIViewsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app->AddSystem(&animation);
        taps = std::make_unique<UITap>(*app);
        // The empty scene that the drag threshold test loads to set off a scene change.
        app->Scenes().Register("Next", nullptr);
        LogCapture quiet;
        InstallCommonServices();
    }
    void TearDown() override {
        // The tap helper was built on the app, so it goes before the base class takes the app
        // down.
        taps.reset();
        EngineTest::TearDown();
    }
    ::testing::AssertionResult Tap(const engine::Component* widget) { return taps->Tap(widget); }
    // Looks for the component on the template's root only, and gives null if either the template
    // or the component is not there.
    template <class T>
    T* Make(const char* path) {
        engine::GameObject* go =
            engine::Template::Instantiate(path, UIController::GetUICanvas()->transform());
        return go ? go->GetComponent<T>() : nullptr;
    }
    engine::AnimationSystem animation;
    std::unique_ptr<UITap> taps;
};

TEST_F(UIViewsTest, WindowBButtonsCallWhatIsSetAtTheTimeOfThePress) {
    auto* w = Make<WindowBController>("Templates/UI/WindowB");
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->view);
    WindowBView* v = w->view.Get();
    // The tap itself must still land, so an unset callback is told apart from a button that cannot
    // be reached.
    EXPECT_TRUE(Tap(v->yesButton.Get()));  // nothing set yet: nothing happens
    int yes = 0, no = 0, ok = 0, check = 0;
    w->onYes = [&] { ++yes; };
    w->onNo = [&] { ++no; };
    w->onOK = [&] { ++ok; };
    w->onCheckBox = [&] { ++check; };
    EXPECT_TRUE(Tap(v->yesButton.Get()));
    EXPECT_TRUE(Tap(v->noButton.Get()));
    EXPECT_TRUE(Tap(v->okButton.Get()));
    w->SetCheckBoxVisible(true);  // hidden until asked for
    EXPECT_TRUE(Tap(v->checkBoxButton.Get()));
    // Four taps with callbacks set give 4; the earlier tap on the yes button must not be made up
    // for later.
    EXPECT_EQ(yes + no + ok + check, 4);

    w->SetTitle("確認");
    w->SetText("本当によろしいですか？");
    w->SetYesButtonCaption("はい");
    w->SetOKButtonVisible(false);
    w->SetCheckBoxVisible(true);
    w->SetCheckBoxCheckVisible(true);
    EXPECT_EQ(v->titleText->text, "確認");
    EXPECT_EQ(v->text->text, "本当によろしいですか？");
    EXPECT_EQ(v->yesButtonText->text, "はい");
    EXPECT_FALSE(v->okButtonRoot->activeSelf());
    EXPECT_TRUE(v->checkBoxRoot->activeSelf());
    EXPECT_TRUE(v->checkBoxCheck->activeSelf());
    EXPECT_TRUE(w->scrollRect());
    EXPECT_TRUE(w->iconRoot());
}

TEST_F(UIViewsTest, WindowBOpenAndCloseCallBackOnceAfterTheirStatesAndKeepTheWindow) {
    auto* w = Make<WindowBController>("Templates/UI/WindowB");
    int opened = 0, closed = 0;
    w->Open([&] { ++opened; });
    // Three frames are too few for the opening state to end, which shows that the callback waits
    // for the animation instead of running inside Open.
    Frames(3);
    EXPECT_EQ(opened, 0);
    Frames(10);
    EXPECT_EQ(opened, 1);
    // Taken before closing, to show afterwards that Close leaves the window object alive for its
    // owner.
    engine::Ref<WindowBController> ref(w);
    w->Close([&] { ++closed; });
    Frames(20);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(ref);
}

TEST_F(UIViewsTest, WindowAAndCViewsBindTheirParts) {
    engine::GameObject* a = engine::Template::Instantiate("Templates/UI/WindowAView");
    ASSERT_TRUE(a);
    auto* av = a->GetComponent<WindowAView>();
    EXPECT_TRUE(av->scrollRect && av->scrollBar && av->closeButton);
    engine::GameObject* c = engine::Template::Instantiate("Templates/UI/WindowCView");
    auto* cv = c->GetComponent<WindowCView>();
    ASSERT_TRUE(cv);
    // A fatal check, because the loop below would pass without testing anything on an empty list.
    ASSERT_EQ(cv->newsIconButtonList.size(), 4u);
    for (const auto& b : cv->newsIconButtonList)
        EXPECT_TRUE(b.root && b.button && b.buttonText && b.newsRoot);
    // The copy's parts are the copy's own.
    EXPECT_EQ(cv->newsIconButtonList[0].root->transform()->parent()->parent()->parent(), c->transform());
}

TEST_F(UIViewsTest, SeparatorSizesTheContentAndPlacesCells) {
    engine::GameObject* viewGo = engine::GameObject::Create("view", UIController::GetUICanvas()->transform());
    auto* viewRect = viewGo->AddComponent<engine::RectTransform>();
    viewRect->sizeDelta = {400, 300};
    auto* scroll = viewGo->AddComponent<engine::ScrollRect>();
    engine::GameObject* contentGo = engine::GameObject::Create("content", viewGo->transform());
    scroll->content = contentGo->AddComponent<engine::RectTransform>();
    auto* sep = viewGo->AddComponent<ScrollRectSeparator>();
    ASSERT_EQ(sep->content(), scroll->content.Get());

    // Two rows of three cells. Width is 10 + 3 * 200 + 10 = 620; height would be 10 + 2 * 100 + 10
    // = 220, but the content never gets smaller than the 300 high view.
    sep->Resize(2, 3, {200, 100}, {10, 10, 10, 10});
    EXPECT_EQ(scroll->content->sizeDelta, engine::Vector2(620, 300));
    EXPECT_EQ(scroll->content->anchorMin, engine::Vector2(0, 1));
    EXPECT_EQ(scroll->content->anchoredPosition, engine::Vector2(0, -300));

    const int columns = 3;
    for (int i = 0; i < 5; ++i) {
        auto* cell = engine::GameObject::Create("cell")->AddComponent<engine::RectTransform>();
        // Row first, then column: with three columns, index 4 becomes row 1, column 1.
        sep->Add(i / columns, i % columns, cell);
    }
    ASSERT_EQ(scroll->content->childCount(), 5);
    auto* fifth = dynamic_cast<engine::RectTransform*>(scroll->content->GetChild(4));
    // Margin plus one cell each way gives (210, -110); y is negative because rows run downwards
    // from the top.
    EXPECT_EQ(fifth->anchoredPosition, engine::Vector2(10 + 1 * 200, -(10 + 1 * 100)));

    // Starting over drops the old cells, which are gone after a frame. One 200 by 100 cell is
    // smaller than the view on both axes, so the content takes the view's 400 by 300.
    sep->Init(1, 1, {200, 100}, {0, 0, 0, 0});
    Frames(1);
    EXPECT_EQ(scroll->content->childCount(), 0);
    EXPECT_EQ(scroll->content->sizeDelta, engine::Vector2(400, 300));
}

TEST_F(UIViewsTest, SelectListEntryStartsPlainAndFollowsItsSetters) {
    auto* e = Make<SelectListViewController>("Templates/UI/SelectList");
    ASSERT_TRUE(e);
    SelectListView* v = e->view.Get();
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->gaugeRoot->activeSelf());
    EXPECT_FALSE(v->newIconImage->gameObject()->activeSelf());
    EXPECT_FALSE(v->exclamationIconImage->gameObject()->activeSelf());
    EXPECT_FALSE(v->bugRoot->activeSelf());
    // Hides the fixture's member of the same name within this test; Tap still uses the member.
    int taps = 0;
    e->buttonClickDelegate = [&] { ++taps; };
    EXPECT_TRUE(Tap(v->button.Get()));
    EXPECT_EQ(taps, 1);
    e->SetGaugeEnable(true);
    e->SetGaugeRate(0.25f);
    // A quarter gives 75, so the gauge is 300 wide when full.
    EXPECT_FLOAT_EQ(v->gaugeImage->rectTransform()->sizeDelta.x, 75.0f);
    e->SetButtonEnabled(false);
    EXPECT_FALSE(v->button->interactable);
    e->SetStatusEnable(true);
    e->SetStatusText("収穫");
    EXPECT_EQ(v->statusText->text, "収穫");
}

TEST_F(UIViewsTest, SelectListHeaderWiresButtonsAndWritesTheBoxSummonEnd) {
    auto* h = Make<SelectListTopViewController>("Templates/UI/SelectListTop");
    ASSERT_TRUE(h);
    SelectListTopView* v = h->view.Get();
    int one = 0, box = 0;
    h->button01ClickDelegate = [&] { ++one; };
    h->buttonBoxClickDelegate = [&] { ++box; };
    h->SetBoxSummonButtonEnable(true);  // hidden until asked for
    Frames(15);                         // past the opening
    EXPECT_TRUE(Tap(v->button01.Get()));
    // This button has no delegate, and pressing it must do nothing to the two counts.
    EXPECT_TRUE(Tap(v->button02.Get()));
    EXPECT_TRUE(Tap(v->buttonBox.Get()));
    EXPECT_EQ(one, 1);
    EXPECT_EQ(box, 1);

    // A null sprite switches the image component off, and a real one has to switch it on again.
    h->SetCharaImage(nullptr);
    EXPECT_FALSE(v->charaImage->IsEnabled());
    h->SetCharaImage(UIFactory::Instance()->GetElementIconSprite(eElement::Fire));
    EXPECT_TRUE(v->charaImage->IsEnabled());
    h->SetButton02Enable(false);
    EXPECT_FALSE(v->button02Root->activeSelf());
    h->SetBoxSummonEndTime(engine::DateTime(2026, 12, 24, 18, 30, 0));
    // The text takes month, day and hour from the time and ends in 00, so the 30 minutes do not
    // appear.
    EXPECT_EQ(v->buttonBoxText->text, "12/24 18:00まで");

    h->SetBoxSummonButtonEnable(true);
    EXPECT_TRUE(v->buttonBoxRoot->activeSelf());
    Frames(15);
    // After the frames the animator must have left the button's opening state and rest in the wait
    // state named by the view.
    EXPECT_EQ(v->buttonBoxAnimator->GetCurrentAnimatorStateInfo(0).name, v->buttonBoxWaitAnimatorStateName);
    EXPECT_TRUE(h->scrollRect());
}

TEST_F(UIViewsTest, KeyFlagSwitchesTheMonsterMenuBackButtonsAndClearLeavesThem) {
    auto* bg = Make<MonsterMenuBGController>("Templates/UI/MonsterMenuBG");
    ASSERT_TRUE(bg);
    int backs = 0;
    bg->SetInfo(eMonsterMenuBGIconType::Party, "パーティ", [&] { ++backs; });
    EXPECT_EQ(bg->view->titleText->text, "パーティ");
    Frames(15);  // past the opening
    EXPECT_TRUE(Tap(bg->view->backButton.Get()));
    EXPECT_EQ(backs, 1);
    // The flag reaches the header's button as well as the manager's own state.
    BackBtnMgr::SetKeyEnable(false);
    EXPECT_FALSE(BackBtnMgr::Current()->IsKeyEnable());
    EXPECT_FALSE(bg->IsBackButtonEnabled());
    BackBtnMgr::Clear();
    EXPECT_TRUE(BackBtnMgr::Current()->IsKeyEnable());
    // Clear puts the manager's flag back to true without touching the button, so the two differ
    // until SetKeyEnable is called again.
    EXPECT_FALSE(bg->IsBackButtonEnabled());
    BackBtnMgr::SetKeyEnable(true);
    EXPECT_TRUE(bg->IsBackButtonEnabled());
    engine::Object::Destroy(bg->gameObject());
    // Destruction is deferred, so a frame has to pass before the header is really gone.
    Frames(1);
    BackBtnMgr::SetKeyEnable(false);  // a destroyed header is skipped
}

// The detector's own press and release, called directly to time the hold from the press itself;
// held through real input in UIFactoryTest and BattleHUDInputTest.
TEST_F(UIViewsTest, LongPressFiresOnceAndMarksTheEndingTap) {
    auto* lp = engine::GameObject::Create("held")->AddComponent<LongPressHandler>();
    int fired = 0;
    lp->onLongPress.AddListener([&] { ++fired; });
    // The hold passes 0.6 s with 0.4 s of the second left over, which would expose a second
    // firing.
    lp->targetTime = 0.6f;
    lp->PointerDown();
    Frames(30);  // one second
    EXPECT_EQ(fired, 1);
    lp->PointerUp();
    Frames(2);
    // The mark outlives the release, so whatever handles the tap that ends the hold can still see
    // it; only the next press clears it.
    EXPECT_TRUE(lp->isLongPressed());
    lp->PointerDown();
    Frames(1);
    EXPECT_FALSE(lp->isLongPressed());
    lp->PointerUp();
    EXPECT_EQ(fired, 1);

    // Held for the same second, but with targetTime left at its default: no long press may come.
    auto* never = engine::GameObject::Create("never")->AddComponent<LongPressHandler>();
    int n = 0;
    never->onLongPress.AddListener([&] { ++n; });
    never->PointerDown();
    Frames(30);
    EXPECT_EQ(n, 0);
}

TEST_F(UIViewsTest, DragThresholdFollowsTheDisplayAndNeverDrops) {
    auto* adj = engine::GameObject::Create("adj")->AddComponent<DragThresholdAdjuster>();
    // The results fit 40 scaled by the smaller of width / 1080 and height / 1920: for 1080 by 960
    // that is min(1, 0.5) * 40 = 20.
    EXPECT_EQ(adj->CalcThreshold(1080, 1920), 40);
    EXPECT_EQ(adj->CalcThreshold(540, 960), 20);
    EXPECT_EQ(adj->CalcThreshold(1080, 960), 20);
    Frames(1);
    engine::EventSystem* es = engine::EventSystem::current();
    ASSERT_TRUE(es);
    // Larger than the threshold calculated for the display, so Adjust has to leave it.
    es->pixelDragThreshold = 50;
    adj->Adjust();
    EXPECT_EQ(es->pixelDragThreshold, 50);
    es->pixelDragThreshold = 5;
    // The adjuster must survive the scene change, since it is what sets the threshold again after
    // the load.
    engine::GameObject::DontDestroyOnLoad(adj->gameObject());
    app->Scenes().LoadScene("Next");
    Frames(2);
    // Whichever is larger, the calculated threshold or the 5 already set, as the threshold may
    // only rise.
    EXPECT_EQ(es->pixelDragThreshold,
              adj->CalcThreshold(engine::Screen::width(), engine::Screen::height()) > 5
                  ? adj->CalcThreshold(engine::Screen::width(), engine::Screen::height())
                  : 5);
}

TEST_F(UIViewsTest, ColourDistributerCopiesToLiveObservers) {
    auto* go = engine::GameObject::Create("colours", UIController::GetUICanvas()->transform());
    auto* d = go->AddComponent<UIColorDistributer>();
    auto* subject = engine::GameObject::Create("s", go->transform())->AddComponent<engine::Image>();
    auto* observer = engine::GameObject::Create("o", go->transform())->AddComponent<engine::Text>();
    auto* gone = engine::GameObject::Create("g", go->transform())->AddComponent<engine::Image>();
    d->subject = subject;
    d->observerList = {observer, gone};
    // Destroyed while still in the observer list; the copy has to skip it and still reach the
    // text.
    engine::Object::Destroy(gone->gameObject());
    subject->color = engine::Color(0.2f, 0.4f, 0.6f, 0.5f);
    Frames(2);
    EXPECT_EQ(observer->color, subject->color);
}

TEST_F(UIViewsTest, DropdownListGoesToTheLowestFilmedLayer) {
    engine::GameObject* root = engine::GameObject::Create("canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    auto* camera = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
    // The camera films layers 5 and 9, and the lowest set bit wins.
    camera->cullingMask = (1 << 5) | (1 << 9);
    canvas->renderMode = engine::Canvas::eRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    engine::GameObject* ddGo = engine::GameObject::Create("dd", root->transform());
    ddGo->AddComponent<engine::RectTransform>();
    auto* dd = ddGo->AddComponent<engine::Dropdown>();
    engine::GameObject* list = engine::GameObject::Create("Template", ddGo->transform());
    dd->templateRect = list->AddComponent<engine::RectTransform>();
    UIUtil::ResetDropdownLayer(dd);
    EXPECT_EQ(list->GetLayer(), 5);
    // With nothing filmed there is no layer to choose, so the list keeps its own. Layer 3 differs
    // from the earlier 5, which makes an unwanted change visible.
    camera->cullingMask = 0;
    list->SetLayer(3);
    UIUtil::ResetDropdownLayer(dd);
    EXPECT_EQ(list->GetLayer(), 3);
}

TEST_F(UIViewsTest, CanvasPositionOfAViewportPoint) {
    auto* rect = engine::GameObject::Create("c")->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {1080, 1920};
    // Viewport points count from a corner and canvas positions from the centre: (0.75 - 0.5) *
    // 1080 = 270 and (0.25 - 0.5) * 1920 = -480. The depth of 9 is dropped.
    const engine::Vector3 p = UIUtil::CanvasPositionFromViewportPoint(rect, {0.75f, 0.25f, 9.0f});
    EXPECT_FLOAT_EQ(p.x, 270.0f);
    EXPECT_FLOAT_EQ(p.y, -480.0f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
}

TEST_F(UIViewsTest, ButtonSoundsPlayTheirCommonKey) {
    // Counts the play requests for a key, with 0 for an unknown key or one that has no slot yet,
    // so the count can be compared before and after the first play.
    auto slotPlays = [](const char* key) {
        auto mast = SoundDataManager::Instance()->GetSoundSEMasterInfo(key);
        const int slot = mast ? SEManager::Instance()->FindSlot(mast->soundID) : -1;
        return slot < 0 ? 0 : SEManager::Instance()->GetSlotPlayReq(slot);
    };
    // The list belongs to a shared manager, so it is kept here and put back at the end. The checks
    // in between are non-fatal, which lets a failing run reach that line too.
    auto saved = SoundDataManager::Instance()->GetSoundSEMasterInfoList();
    auto se = std::make_shared<std::vector<std::shared_ptr<SoundSEMasterInfo>>>();
    se->push_back(
        std::make_shared<SoundSEMasterInfo>(SoundSEMasterInfo{3, "COMMON_CANCEL", "se_common_cancel"}));
    SoundDataManager::Instance()->SetSoundSEMasterInfoList(se);
    auto* go = engine::GameObject::Create("btn", UIController::GetUICanvas()->transform());
    go->AddComponent<engine::RectTransform>()->sizeDelta = {200, 100};
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    auto* player = go->AddComponent<UIButtonSoundPlayer>();
    player->se = UIButtonSoundPlayer::SEType::Cancel;
    Frames(1);  // start wires the click
    const int before = slotPlays("COMMON_CANCEL");
    EXPECT_TRUE(Tap(button));
    EXPECT_EQ(slotPlays("COMMON_CANCEL"), before + 1);
    // The type is read at the press, so None silences a button whose click is already wired.
    player->se = UIButtonSoundPlayer::SEType::None;
    EXPECT_TRUE(Tap(button));
    EXPECT_EQ(slotPlays("COMMON_CANCEL"), before + 1);
    SoundDataManager::Instance()->SetSoundSEMasterInfoList(saved);
}

TEST_F(UIViewsTest, AnimationSoundsMakeOneSourcePerClipAtTheVolumeOfTheirFirstUse) {
    auto* go = engine::GameObject::Create("anim");
    auto* ev = go->AddComponent<UIAnimationEvent>();
    ev->clip = {std::make_shared<engine::AudioClip>(), nullptr};
    Frames(1);
    SoundManager::SetSEVolume(0.5f);
    // The first use of clip 0 makes its source at the current volume of 0.5. The calls after it
    // cover an empty clip and an index off either end, none of which may fail.
    ev->PlayeSE(0);
    ev->PlayeSE(1);  // an empty clip
    ev->PlayeSE(2);  // beyond the clips
    ev->PlayeSE(-1);
    ASSERT_TRUE(ev->GetSource(0));
    EXPECT_FALSE(ev->GetSource(1));
    EXPECT_FLOAT_EQ(ev->GetSource(0)->volume, 0.5f);
    SoundManager::SetSEVolume(1.0f);
    engine::AnimatorController::Event e;
    // An animation event finds the method by this string, so it must match the method's spelling
    // exactly.
    e.function = "PlayeSE";
    e.intParameter = 0;
    ev->OnAnimationEvent(e);
    EXPECT_FLOAT_EQ(ev->GetSource(0)->volume, 0.5f);  // taken when the source was made
}

TEST_F(UIViewsTest, TouchPanelReportsThePointerGoingUp) {
    TouchPanel* panel = UIFactory::Instance()->MakeTouchPanel();
    ASSERT_TRUE(panel);
    panel->OnPointUp();  // nothing set
    int ups = 0;
    panel->onPointUp = [&] { ++ups; };
    // The panel is put under the canvas before the tap, which goes through the app's input rather
    // than calling OnPointUp directly.
    panel->transform()->SetParent(UIController::GetUICanvas()->transform(), false);
    EXPECT_TRUE(Tap(panel));
    EXPECT_EQ(ups, 1);
}

}  // namespace
