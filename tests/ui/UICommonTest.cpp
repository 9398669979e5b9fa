/*
 * Exercises the shared UI layer: the canvas that outlives scenes, the stack of back key handlers,
 * the popup stacker, the common message window and the components that put texts into a layout.
 * The fixture creates the UIController, which brings the canvas and the message window, and then
 * initialises the back key stack. Key presses are queued and take effect as frames run. Many tests
 * watch the back key as well as the window, since opening, answering and closing a message each
 * change who owns that key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/MessageTaps.h"
#include "support/UITap.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/SoundDataManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFocusObject.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupBehaviour.h"
#include "ui/UISetupObject.h"

namespace {

class UICommonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app->AddSystem(&animation);
        // Input state is static and outlives a test, so it is cleared here and again in TearDown.
        engine::Input::Reset();
        taps = std::make_unique<UITap>(*app);
        // A test can only leave its starting scene for one that is registered.
        app->Scenes().Register("Other", nullptr);
        engine::GameObject::Create("UIController")->AddComponent<UIController>();
        BackBtnMgr::Initialize();
    }
    void TearDown() override {
        // The tap helper was built on the app, so it goes before the base class tears the app
        // down.
        taps.reset();
        engine::Input::Reset();
        EngineTest::TearDown();
    }

    engine::AnimationSystem animation;
    std::unique_ptr<UITap> taps;

    void BackKey() {
        // Press and release are queued as one step, so the key cannot stay down into a later
        // press. The two frames let the queue run and the handler answer.
        taps->Input().Queue([] {
            engine::Input::KeyDown(engine::eKeyCode::Escape);
            engine::Input::KeyUp(engine::eKeyCode::Escape);
        });
        Frames(2);
    }

    static UICommonMessageWindow* Win() {
        return UIController::GetMsgWinObject()->GetComponent<UICommonMessageWindow>();
    }
    // Null while no message is open. With several messages stacked this is the newest one's
    // layout.
    static engine::GameObject* Layout() {
        return Win()->GetUISetup() ? Win()->GetUISetup()->UIObject() : nullptr;
    }
    static engine::GameObject* Part(const std::string& path) {
        engine::Transform* t = Layout() ? Layout()->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* go = Part(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
};

TEST_F(UICommonTest, RegisteredCanvasChildrenSurviveASceneLoadAndTheOthersGoWithIt) {
    engine::Transform* canvas = UIController::GetUICanvas()->transform();
    engine::GameObject* kept = engine::GameObject::Create("kept", canvas);
    // A Ref turns null once its object is destroyed, so it can still be tested after the scene
    // load where a raw pointer would dangle.
    engine::Ref<engine::GameObject> dropped = engine::GameObject::Create("dropped", canvas);
    UIController::RegisterSceneIndependentObject(kept);
    engine::Ref<engine::GameObject> keptRef = kept;

    app->Scenes().LoadScene("Other");
    Frames(2);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(UIController::GetMsgWinObject());  // the shared message window is registered

    // Once unregistered, the object is treated like any other canvas child and goes with the next
    // scene load.
    UIController::UnregisterSceneIndependentObject(keptRef.Get());
    app->Scenes().LoadScene("Empty");
    Frames(2);
    EXPECT_FALSE(keptRef);
    EXPECT_TRUE(UIController::GetMsgWinObject());
}

TEST_F(UICommonTest, TheBackKeyCallsOnlyTheTopHandlerUntilItIsPopped) {
    std::vector<int> calls;
    BackBtnMgr::Push([&] { calls.push_back(1); });
    BackBtnMgr::Push([&] { calls.push_back(2); });
    // Pressing twice shows that a call does not use the handler up: the top one answers until it
    // is popped.
    BackKey();
    BackKey();
    EXPECT_EQ(calls, (std::vector<int>{2, 2}));
    BackBtnMgr::Pop();
    BackKey();
    EXPECT_EQ(calls, (std::vector<int>{2, 2, 1}));

    // The first handler is still on the stack here, so the unchanged count of 3 is due to the
    // disabled key alone.
    BackBtnMgr::SetKeyEnable(false);
    BackKey();
    EXPECT_EQ(calls.size(), 3u);
    BackBtnMgr::Clear();  // empties the stack and enables the key
    EXPECT_TRUE(BackBtnMgr::Current()->IsKeyEnable());
    EXPECT_FALSE(BackBtnMgr::Current()->StackCountCheck());
    EXPECT_EQ(BackBtnMgr::Pop(), nullptr);
}

TEST_F(UICommonTest, APushedPopupTakesTheFocusAndPoppingGivesItBack) {
    auto* stacker = engine::GameObject::Create("stacker", UIController::GetUICanvas()->transform())
                        ->AddComponent<UIPopupWindowStacker>();
    // The background template is needed by each Push, because every popup is placed on a
    // background of its own.
    stacker->prefBG = "Templates/UI/PopupBG";
    engine::GameObject* first = stacker->Push("Templates/UI/CommonMessageWindow");
    engine::GameObject* second = stacker->Push("Templates/UI/CommonMessageWindow");
    ASSERT_TRUE(first && second);
    auto* f1 = first->GetComponent<UIFocusObject>();
    auto* f2 = second->GetComponent<UIFocusObject>();
    ASSERT_TRUE(f1 && f2);
    // Only the top popup has the focus, so the second Push must have taken it from the first.
    EXPECT_FALSE(f1->Focus());
    EXPECT_TRUE(f2->Focus());

    // Peek has to come before Pop, as the stacker no longer gives access to the entry afterwards.
    engine::Ref<engine::GameObject> secondBG = stacker->Peek();
    stacker->Pop();
    EXPECT_TRUE(f1->Focus());
    EXPECT_EQ(stacker->Count(), 1u);
    // The popped one fades out outside the stacker, then goes.
    ASSERT_TRUE(secondBG);
    EXPECT_NE(secondBG->transform()->parent(), stacker->transform());
    // 12 frames are 0.4 seconds, long enough for the fade to end and the object to be destroyed.
    Frames(12);
    EXPECT_FALSE(secondBG);
    stacker->Pop();
    stacker->Pop();  // empty: nothing
    EXPECT_TRUE(stacker->IsEmpty());
}

// A popped window fades out over everything, but what it uncovers takes the taps at once.
TEST_F(UICommonTest, AClosingPopupLetsTapsThroughToWhatItUncovers) {
    engine::Transform* canvas = UIController::GetUICanvas()->transform();
    auto* under = engine::GameObject::Create("under", canvas);
    auto* rect = under->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta stretch the object over the whole canvas,
    // so a tap on it is sure to lie below the popup.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    // The image gives the button an area that a tap can hit.
    under->AddComponent<engine::Image>();
    int presses = 0;
    under->AddComponent<engine::Button>()->onClick.AddListener([&] { ++presses; });
    auto* stacker = engine::GameObject::Create("stacker", canvas)->AddComponent<UIPopupWindowStacker>();
    stacker->prefBG = "Templates/UI/PopupBG";
    ASSERT_TRUE(stacker->Push("Templates/UI/CommonMessageWindow"));
    // Lets the opening finish, so that the blocked tap below meets a fully open window.
    Frames(12);
    EXPECT_FALSE(taps->Tap(under)) << "the open window covers it";
    engine::Ref<engine::GameObject> closing = stacker->Peek();
    stacker->Pop();
    ASSERT_TRUE(closing);
    EXPECT_TRUE(taps->Tap(under));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(closing) << "the tap came while it was still fading";
}

TEST_F(UICommonTest, AnOKWindowTakesTheBackKeyAndItsFirstPressAnswersOnce) {
    int calls = 0;
    Win()->Open_OK(
        "お知らせです", UICommonMessageWindow::Size::LINE8, [&] { ++calls; }, "",
        UICommonMessageWindow::BGMode::Attention);
    // An OK message switches the back key off. A no/yes message instead pushes a handler that
    // answers no.
    EXPECT_FALSE(BackBtnMgr::Current()->IsKeyEnable());
    EXPECT_EQ(TextAt("dummy/Text_02"), "お知らせです");
    EXPECT_EQ(TextAt("dummy/btn_ok/btn_00/btn/Text_btn"), TextManager::GetText(AllText::CommonOK));
    // The layout holds all the button groups at once, and opening a message shows just the one
    // that fits its kind.
    EXPECT_TRUE(Part("dummy/btn_ok")->activeSelf());
    EXPECT_FALSE(Part("dummy/btn_noyes")->activeSelf());
    EXPECT_FALSE(Part("dummy/btn_abc")->activeSelf());
    EXPECT_FALSE(Part("dummy/btn_yesno")->activeSelf());
    EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(Layout()->transform())->sizeDelta.y, 584.0f);
    // The attention mode tints the base picture. Colour channels run from 0 to 1, hence the
    // division by 255.
    engine::Color c = Part("dummy/base_normal")->GetComponent<engine::Image>()->color;
    EXPECT_FLOAT_EQ(c.r, 244.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 136.0f / 255.0f);

    EXPECT_TRUE(message_taps::TapOK(*taps));
    // The second tap still reaches the button, which is why it returns true, but the message has
    // its answer and the callback does not run again.
    EXPECT_TRUE(message_taps::TapOK(*taps));
    EXPECT_EQ(calls, 1);
    // The key comes back with the answer and does not wait for Close.
    EXPECT_TRUE(BackBtnMgr::Current()->IsKeyEnable());
    EXPECT_TRUE(Win()->IsOpen());  // only the caller closes it
    Win()->Close();
    EXPECT_FALSE(Win()->IsOpen());
}

// A scene's screen put on the canvas after the box (as scene controllers do in Start) stays under
// the message it shows.
TEST_F(UICommonTest, AMessageShowsOverAScreenMadeAfterTheBox) {
    auto* screen = engine::GameObject::Create("screen", UIController::GetUICanvas()->transform());
    auto* rect = screen->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    // The image catches taps, so the answer below would stay at 0 if this screen lay over the
    // message.
    screen->AddComponent<engine::Image>();
    int answers = 0;
    Win()->Open_OK("a", UICommonMessageWindow::Size::LINE2, [&] { ++answers; });
    EXPECT_TRUE(message_taps::TapOK(*taps));
    EXPECT_EQ(answers, 1);
}

TEST_F(UICommonTest, AnOKWindowClosedUnansweredGivesTheBackKeyBack) {
    Win()->Open_OK("a", UICommonMessageWindow::Size::LINE2, nullptr);
    EXPECT_FALSE(BackBtnMgr::Current()->IsKeyEnable());
    // No button was pressed, so Close itself has to switch the key on again. Otherwise it would
    // stay dead for the screens that follow.
    Win()->Close();
    EXPECT_TRUE(BackBtnMgr::Current()->IsKeyEnable());
}

TEST_F(UICommonTest, TheBackKeyAnswersANoYesWindowWithNoAndALaterYesIsIgnored) {
    // The sound needs a master entry to be found by name. Its file need not exist, because a slot
    // is taken as soon as the sound is asked for.
    auto se = std::make_shared<std::vector<std::shared_ptr<SoundSEMasterInfo>>>();
    se->push_back(
        std::make_shared<SoundSEMasterInfo>(SoundSEMasterInfo{3, "COMMON_CANCEL", "se_common_cancel"}));
    SoundDataManager::Instance()->SetSoundSEMasterInfoList(se);
    std::vector<bool> answers;
    Win()->Open_NoYes(
        "よろしいですか？", UICommonMessageWindow::Size::LINE4, [&](bool yes) { answers.push_back(yes); },
        "進む", "戻る");
    // The caller's captions are on the pair that is shown.
    EXPECT_TRUE(Part("dummy/btn_noyes")->activeSelf());
    EXPECT_EQ(TextAt("dummy/btn_noyes/btn_01/btn/Text_btn"), "進む");
    EXPECT_EQ(TextAt("dummy/btn_noyes/btn_00/btn/Text_btn"), "戻る");
    // The one entry on the stack is the handler that the message pushed for itself.
    EXPECT_EQ(BackBtnMgr::Current()->StackCount(), 1u);

    BackKey();
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Answering removes the message's handler, so a further back key press cannot answer it again.
    EXPECT_EQ(BackBtnMgr::Current()->StackCount(), 0u);
    EXPECT_EQ(SEManager::Instance()->FindSlot(3) >= 0, true);  // COMMON_CANCEL was asked for
    // The button can still be tapped because the window stays open, but the no that came first
    // stands.
    EXPECT_TRUE(message_taps::TapYes(*taps));
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(UICommonTest, DefaultNoYesCaptionsAndThreeChoices) {
    std::vector<int> picks;
    Win()->Open_NoYes("q", UICommonMessageWindow::Size::LINE2, nullptr);
    EXPECT_EQ(TextAt("dummy/btn_noyes/btn_01/btn/Text_btn"), TextManager::GetText(AllText::CommonYes));
    EXPECT_EQ(TextAt("dummy/btn_noyes/btn_00/btn/Text_btn"), TextManager::GetText(AllText::CommonNo));
    // Opened while the question above is still unanswered, so the two messages stack and the part
    // lookups now see this one.
    Win()->Open_ABC(
        "どれにする？", UICommonMessageWindow::Size::LINE2, [&](int i) { picks.push_back(i); }, "赤", "",
        "青");
    EXPECT_EQ(Win()->Windows().size(), 2u);
    EXPECT_EQ(TextAt("dummy/btn_abc/btn_00/btn/Text_btn"), "赤");
    EXPECT_EQ(TextAt("dummy/btn_abc/btn_02/btn/Text_btn"), "青");
    EXPECT_TRUE(message_taps::TapABC(*taps, 2));
    // The first pick settles the message, so tapping another choice afterwards adds nothing.
    EXPECT_TRUE(message_taps::TapABC(*taps, 0));
    EXPECT_EQ(picks, std::vector<int>{2});
    // Each Close takes away one message, so two stacked messages need two calls.
    Win()->Close();
    Win()->Close();
    EXPECT_FALSE(Win()->IsOpen());
}

TEST_F(UICommonTest, ASetupPairWithABadPathIsLoggedAndTheNextOneStillApplies) {
    LogCapture log;
    auto* holder = engine::GameObject::Create("holder");
    auto* target = engine::GameObject::Create("target");
    auto* label = engine::GameObject::Create("label", target->transform());
    label->AddComponent<engine::Text>();
    engine::GameObject::Create("plain", target->transform());
    auto* setup = holder->AddComponent<UISetup_Text>();
    // Each pair is a child path and the name of a text. The first path does not exist, the second
    // child has no Text, and the third is good, so reaching it shows that a bad pair does not end
    // the loop.
    setup->pairs = {{"missing", "CommonOK"}, {"plain", "CommonOK"}, {"label", "CommonClose"}};
    setup->Setup(target);
    EXPECT_TRUE(log.Contains("Object Not Found : missing"));
    EXPECT_TRUE(log.Contains("Component Not Found : Text"));
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, TextManager::GetText(AllText::CommonClose));
}

}  // namespace
