/*
 * Runs the account menu through its choices, its child screens and its failed fetches, using real
 * taps and back presses. A small screen defined here serves as both the register and the
 * change-password screen, and its static counters show how often it was made and how often its
 * page was entered. OpenMenu fills in the template paths before Init and Open; each test then
 * waits with RunUntil for a state before it taps or reads a window. The callback given to Init
 * only raises closeRequests, so the menu stays alive until a test calls Close itself.
 */
#include "title/UserAccountMenuController.h"

#include "engine/assets/ComponentRegistry.h"
#include "home/HomeWindowTest.h"
#include "net/NetworkMgr.h"
#include "ui/UIController.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

// An account screen of the tests: one page whose yes fails with a wrong password.
class TestAccountScreen : public UserAccountMenuBaseController {
    // The menu names its screens by template path, so this type has to be known to the component
    // registry before a choice is tapped; the fixture's SetUp sees to that.
    ENGINE_COMPONENT(TestAccountScreen)
public:
    TestAccountScreen() = default;
    TestAccountScreen(const TestAccountScreen& other) : UserAccountMenuBaseController(other) {}

    // Raised once in Awake, so it tells a choice that opened one screen from a double tap that
    // opened two.
    static inline int s_Made = 0;
    // Raised at each Init of the page state, so coming back from the error page counts as a new
    // entry on the same screen object.
    static inline int s_PageEntries = 0;

    // Compares the machine's current state with PageState bound to this object. The const_cast is
    // there because the state function is made from a non-const pointer; nothing is changed
    // through it.
    bool OnPage() const {
        return ScreenMachine().Curr() ==
               FSM::StateFunc::Of<&TestAccountScreen::PageState>(const_cast<TestAccountScreen*>(this));
    }

protected:
    void Awake() override {
        UserAccountMenuBaseController::Awake();
        ++s_Made;
    }
    // The page is the first state, so a screen that has just opened gives one page entry.
    void OnOpen() override { SetStateFunc(S<&TestAccountScreen::PageState>(this)); }

private:
    void PageState(FSM::Case c) {
        // The state function is called for other cases than Init as well; building the window on
        // those would repeat the set-up and spoil the entry count.
        if (c != FSM::Case::Init) return;
        ++s_PageEntries;
        // The same window may have shown the error page just before, so it is reset before the
        // title and buttons are set again.
        ResetBaseWindow();
        SetTitleText("テスト");
        // The button callback holds a Ref instead of a bare this, so a press that comes after the
        // screen is gone finds null and does nothing.
        engine::Ref<TestAccountScreen> self(this);
        SetupYesNoButton(
            "はい",
            [self] {
                // The state is checked again at the press: a yes that arrives once the error page
                // is showing must not raise a second error.
                if (TestAccountScreen* s = self.Get(); s && s->OnPage())
                    s->OnTransactionError(eErrorCode::InvalidPassword);
            },
            "いいえ", nullptr);
    }
};

namespace {

using eContent = UserAccountMainMenuController::eContent;

class UserAccountMenuTest : public HomeWindowTest {
protected:
    // The counters are static and outlive a test, so they go back to zero here; otherwise the
    // expected counts would depend on the order of the tests.
    void SetUp() override {
        HomeWindowTest::SetUp();
        engine::ComponentRegistry::Register<TestAccountScreen>();
        TestAccountScreen::s_Made = 0;
        TestAccountScreen::s_PageEntries = 0;
        ASSERT_TRUE(Login());
    }
    // The paths are set between AddComponent and Init, so they are in place before the menu can
    // open a screen. prefTransfer is left alone here; the test that needs it sets its own.
    UserAccountMenuController* OpenMenu(bool fromRegister) {
        auto* menu = engine::GameObject::Create("account", UIController::GetUICanvas()->transform())
                         ->AddComponent<UserAccountMenuController>();
        menu->prefRegister = "Templates/Test/AccountScreen";
        menu->prefChangePassword = "Templates/Test/AccountScreen";
        menu->Init([this] { ++closeRequests; }, nullptr);
        menu->Open(fromRegister);
        return menu;
    }
    TestAccountScreen* Screen(UserAccountMenuController* menu) {
        // Null as long as no screen exists below the menu's object, which the failure tests use as
        // proof that none was opened.
        return menu->gameObject()->GetComponentInChildren<TestAccountScreen>(true);
    }
    // Whether the main menu's button of `content` can be pressed.
    static bool IsButtonInteractable(UserAccountMainMenuController* main, eContent content) {
        WindowCView* v = main ? main->View() : nullptr;
        // The enum value doubles as the index in the button list, so the order of eContent and of
        // the window's buttons must agree.
        const size_t i = static_cast<size_t>(content);
        // A missing menu or a short list also answers false, so a test that expects a disabled
        // button first asserts that the menu and its view exist.
        if (!v || i >= v->newsIconButtonList.size()) return false;
        engine::Button* b = v->newsIconButtonList[i].button.Get();
        return b && b->interactable;
    }
    ::testing::AssertionResult TapChoice(UserAccountMenuController* menu, eContent content) {
        // Returns the outcome instead of asserting it, so a caller can drop the result where the
        // tap may rightly miss.
        UserAccountMainMenuController* main = menu->MainMenu();
        WindowCView* v = main ? main->View() : nullptr;
        const size_t i = static_cast<size_t>(content);
        if (!v || i >= v->newsIconButtonList.size()) return ::testing::AssertionFailure() << "no main menu";
        return Taps().Tap(v->newsIconButtonList[i].button.Get());
    }
    ::testing::AssertionResult TapScreenYes(TestAccountScreen* screen) {
        return Taps().Tap(screen->WindowView()->yesButton.Get());
    }
    ::testing::AssertionResult TapScreenOK(TestAccountScreen* screen) {
        return Taps().Tap(screen->WindowView()->okButton.Get());
    }
    int closeRequests = 0;
};

TEST_F(UserAccountMenuTest, AnUnregisteredAccountOffersRegistrationOnly) {
    UserAccountMenuController* menu = OpenMenu(false);
    ASSERT_TRUE(RunUntil([&] { return menu->IsInMainMenuState(); }));
    UserAccountMainMenuController* main = menu->MainMenu();
    ASSERT_TRUE(main && main->View());
    EXPECT_EQ(main->View()->titleText->text, "アカウント");
    EXPECT_TRUE(IsButtonInteractable(main, eContent::RegisterUserAccount));
    EXPECT_FALSE(IsButtonInteractable(main, eContent::ChangeMailAddress));
    EXPECT_FALSE(IsButtonInteractable(main, eContent::ChangePassword));
    EXPECT_FALSE(IsButtonInteractable(main, eContent::ChangeSecretQuestion));
    EXPECT_TRUE(IsButtonInteractable(main, eContent::TransferUserAccount));
    EXPECT_EQ(main->View()->newsIconButtonList[4].buttonText->text, "データ引き継ぎ");

    // A registered record turns it round.
    UserAccountInfo registered;
    registered.mailAddress = "a@example.com";
    registered.secretQuestionID = 2;
    // A second Init on the same controller sets the buttons anew from the given record, with no
    // need to reopen the menu.
    main->Init(&registered, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(IsButtonInteractable(main, eContent::RegisterUserAccount));
    EXPECT_TRUE(IsButtonInteractable(main, eContent::ChangePassword));
    EXPECT_FALSE(UserLogic::IsRegisteredUserAccountInfo(nullptr));
}

TEST_F(UserAccountMenuTest, ATwiceTappedChoiceOpensItsScreenOnceAndTheErrorPageLeadsBack) {
    UserAccountMenuController* menu = OpenMenu(false);
    ASSERT_TRUE(RunUntil([&] { return menu->IsInMainMenuState(); }));
    // Taken while the main menu is up, as the base that the later stack counts are compared with.
    const size_t handlers = BackBtnMgr::Instance()->StackCount();
    EXPECT_TRUE(TapChoice(menu, eContent::RegisterUserAccount));
    // The result is dropped on purpose: whether this tap still lands does not matter, only that
    // one screen is made.
    TapChoice(menu, eContent::RegisterUserAccount);  // the menu is on its way out
    ASSERT_TRUE(RunUntil([&] { return Screen(menu) && Screen(menu)->OnPage(); }));
    EXPECT_EQ(TestAccountScreen::s_Made, 1);
    EXPECT_FALSE(menu->MainMenu());
    // The main menu's own entry stays below the screen's.
    EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), handlers);

    TestAccountScreen* screen = Screen(menu);
    EXPECT_TRUE(TapScreenYes(screen));
    ASSERT_TRUE(RunUntil([&] { return screen->IsInErrorState(); }));
    EXPECT_EQ(screen->WindowView()->text->text,
              "手続きを完了できませんでした。\nパスワードが正しくありません。");
    EXPECT_EQ(screen->WindowView()->okButtonText->text, "戻る");
    EXPECT_FALSE(screen->WindowView()->yesButtonRoot->activeSelf());
    EXPECT_TRUE(TapScreenOK(screen));
    ASSERT_TRUE(RunUntil([&] { return screen->OnPage(); }));
    // One entry from opening and one from the return after OK make 2; the back key below brings
    // the third.
    EXPECT_EQ(TestAccountScreen::s_PageEntries, 2);  // entered anew

    // The back key on the error page does what OK does.
    EXPECT_TRUE(TapScreenYes(screen));
    ASSERT_TRUE(RunUntil([&] { return screen->IsInErrorState(); }));
    BackKey();
    ASSERT_TRUE(RunUntil([&] { return screen->OnPage(); }));
    EXPECT_EQ(TestAccountScreen::s_PageEntries, 3);

    // The earlier main menu entry: one back press removes it and nothing else happens.
    BackKey();
    EXPECT_EQ(closeRequests, 0);
    EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), handlers - 1);
}

TEST_F(UserAccountMenuTest, AFailedRequestIsShownAsAnErrorEvenFromTheRegistrationRecommendation) {
    // The fault is set before the menu opens, so that its account fetch already meets it.
    s_Server->SetFaults({{"Game/User/GetUserAccountInfo.php", "error=10005"}});
    UserAccountMenuController* menu = OpenMenu(true);
    ASSERT_TRUE(RunUntil([&] { return menu->IsInFetchErrorState(); }));
    EXPECT_FALSE(menu->AccountInfo());
    // Half a minute of game time is not needed: these frames just give a wrongly opened screen the
    // chance to appear before its absence is checked.
    Frames(30);
    EXPECT_FALSE(Screen(menu));
    // Its OK asks the owner to close the menu.
    engine::GameObject* msg = UIController::GetMsgWinObject();
    ASSERT_TRUE(msg);
    auto* ok = msg->GetComponentInChildren<engine::Button>();
    ASSERT_TRUE(ok);
    EXPECT_TRUE(Taps().Tap(ok));
    ASSERT_TRUE(RunUntil([&] { return closeRequests == 1; }));
}

// Offline the fetch answers that it is not available: the same error, no registration page.
TEST_F(UserAccountMenuTest, OfflineTheFetchIsShownAsAnErrorToo) {
    // Switched after the fixture has logged in, so the menu's own fetch is what meets the offline
    // mode.
    NetworkMgr::SetServerType(NetworkMgr::eServerType::Offline);
    UserAccountMenuController* menu = OpenMenu(true);
    ASSERT_TRUE(RunUntil([&] { return menu->IsInFetchErrorState(); }));
    EXPECT_FALSE(menu->AccountInfo());
    Frames(30);
    EXPECT_FALSE(Screen(menu));
}

TEST_F(UserAccountMenuTest, AScreenNotBuiltYetLeadsBackToTheMainMenu) {
    UserAccountMenuController* menu = OpenMenu(false);
    menu->prefTransfer = "Templates/Test/NoSuchScreen";
    ASSERT_TRUE(RunUntil([&] { return menu->IsInMainMenuState(); }));
    EXPECT_TRUE(TapChoice(menu, eContent::TransferUserAccount));
    // Lets the menu leave its main-menu state first; otherwise the wait below could be met at once
    // by the state the tap started from.
    Frames(2);
    ASSERT_TRUE(RunUntil([&] { return menu->IsInMainMenuState() && menu->MainMenu(); }));
    EXPECT_EQ(TestAccountScreen::s_Made, 0);
}

TEST_F(UserAccountMenuTest, CloseRequestAndCloseEndWithTheWindowGone) {
    UserAccountMenuController* menu = OpenMenu(false);
    ASSERT_TRUE(RunUntil([&] { return menu->IsInMainMenuState(); }));
    // A Ref turns false once its object is destroyed, so it can be tested after the close, where a
    // bare pointer would dangle.
    engine::Ref<engine::GameObject> window(menu->MainMenu()->gameObject());
    EXPECT_TRUE(Taps().Tap(menu->MainMenu()->View()->closeButton.Get()));
    EXPECT_EQ(closeRequests, 1);
    bool closed = false;
    // Close reports its end through the callback, possibly frames later, so the test waits for the
    // flag before it looks at the window.
    menu->Close([&] { closed = true; });
    ASSERT_TRUE(RunUntil([&] { return closed; }));
    EXPECT_FALSE(window);
    EXPECT_TRUE(menu->IsClosed());
}

}  // namespace
