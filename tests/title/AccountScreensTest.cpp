// The account screens against the devserver: registration, changes, reissue and take-over, their
// client checks, the request guard and what they leave in the log.
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/text/Format.h"
#include "frame/TextManager.h"
#include "home/HomeWindowTest.h"
#include "net/LoginMgr.h"
#include "net/master/GetMastUserInfoResponse.h"
#include "support/LogCapture.h"
#include "title/AccountPageSteps.h"
#include "title/ChangeMailAddressController.h"
#include "title/ChangePasswordController.h"
#include "title/ChangeSecretQuestionController.h"
#include "title/RegisterUserAccountController.h"
#include "title/TransferUserAccountController.h"
#include "title/UserAccountMenuController.h"
#include "ui/UIController.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

namespace {

using eErrorCode = UserAccountMenuBaseController::eErrorCode;

// Runs the account pages against the suite's devserver with a logged-in user. OpenMenu sets the
// menu the inherited steps walk, and the helpers add error pages, golden frames, log searches and
// mail lookups. The server outlives a single test, so checks of its log take a starting mark where
// earlier output must not count.
class AccountScreensTest : public AccountPageSteps<HomeWindowTest> {
protected:
    using Base = AccountPageSteps<HomeWindowTest>;
    // The user master is loaded before Login, and the base fixture before both, since the server
    // and the presentation come from there.
    void SetUp() override {
        Base::SetUp();
        ASSERT_TRUE(SetMastUserInfo(ReadDevData("master/User.json")));
        ASSERT_TRUE(Login());
    }
    void TearDown() override {
        // A shift left behind by the reissue test would move the clock for whichever test runs
        // next.
        s_Server->SetClockShift(0);  // the suite's server outlives the test
        Base::TearDown();
    }
    UserAccountMenuController* OpenMenu() {
        // Replaces m_Menu, so pointers to screens of an earlier menu must not be used after a
        // reopen. The two callbacks do no more than count, which means a close request does not
        // close the menu by itself.
        auto* menu = UserAccountMenuController::Create("Templates/Title/UserAccountMenu",
                                                       UIController::GetUICanvas()->transform());
        menu->Init([this] { ++closeRequests; }, [this] { ++transfers; });
        menu->Open(false);
        m_Menu = menu;
        return menu;
    }
    std::string Guide(UserAccountMenuBaseController* s) { return s->WindowView()->text->text; }
    // Builds the expected text from the same format and message key that the client's text tables
    // hold, so a reworded message does not break the tests.
    static std::string ErrorText(eErrorCode code) {
        return engine::Format(TextManager::GetText("UserAccount_TransactionFail_GuideFormat"),
                              TextManager::GetText(UserAccountMenuBaseController::ErrorMessageKey(code)));
    }
    // Expects the error page with `code`'s message and leaves it through OK.
    void ExpectErrorAndBack(UserAccountMenuBaseController* s, eErrorCode code) {
        // Failing here returns from the helper and not from the test, so callers that depend on
        // the page being back assert its state themselves.
        ASSERT_TRUE(RunUntil([&] { return s->IsInErrorState(); })) << "no error page";
        EXPECT_EQ(Guide(s), ErrorText(code));
        EXPECT_TRUE(OK(s));
        // Waiting for the error state to end would also accept State_Default, so the wait goes on
        // until the machine has entered some other state.
        ASSERT_TRUE(RunUntil([&] {
            return !s->IsInErrorState() &&
                   !(s->ScreenMachine().Curr() == FSM::StateFunc(&FSM::State_Default));
        }));
    }
    // Registers the current user through the registration screen; with `goldens`, each page is
    // compared with its golden frame on the way.
    void RegisterThroughScreen(const std::string& mail, const std::string& password, bool goldens = false) {
        // Calls the base walk by its qualified name, because this overload hides those of the base
        // class. The page name completes the golden's name: "mail" becomes
        // "account_register_mail".
        Base::RegisterThroughScreen(mail, password, "たま", [&](const char* page) {
            if (goldens) {
                EXPECT_TRUE(Golden(std::string("account_register_") + page));
            }
        });
    }
    // The page as drawn once its window has finished opening.
    ::testing::AssertionResult Golden(const std::string& name) {
        // Thirty frames let the opening animation run out, otherwise the picture would depend on
        // how far the window had moved.
        Frames(30);
        return MatchesGolden(presentation->GetGraphics(),
                             std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/title/golden", name);
    }
    // The screen of the main menu's `content` once it shows its first page.
    template <class T>
    T* OpenPage(eContent content, bool (T::*onFirstPage)() const) {
        // T is deduced from the member function passed in, so the screen type and its first-page
        // query cannot be mismatched. Null stands for each failure alike: no button, no screen, or
        // a first page that did not show.
        if (!Choose(content)) return nullptr;
        T* screen = ScreenOf<T>();
        if (!screen || !RunUntil([&] { return (screen->*onFirstPage)(); })) return nullptr;
        return screen;
    }
    void CloseMenu() {
        // Destruction takes some frames. Waiting until no menu can be found keeps the old one from
        // overlapping the next and taking its taps.
        m_Menu->CloseAndDestroy();
        ASSERT_TRUE(
            RunUntil([&] { return engine::FindObjectOfType<UserAccountMenuController>() == nullptr; }));
    }

    // None of `secrets` is in a line that the client logged into `log` or the devserver logged
    // since `serverFrom`.
    static void ExpectNoneLogged(const LogCapture& log, size_t serverFrom,
                                 std::initializer_list<std::string> secrets) {
        const std::string all = s_Server->Log();
        // Clamping the mark avoids the exception substr throws for a start beyond the end. With a
        // mark of 500 and a log of 200 bytes, the search runs over an empty string.
        const std::string server = all.substr(std::min(serverFrom, all.size()));
        for (const std::string& secret : secrets) {
            EXPECT_FALSE(log.Contains(secret)) << secret;
            EXPECT_EQ(server.find(secret), std::string::npos) << secret;
        }
    }
    // The text of every mail in the devserver's outbox to `address` about `subject`.
    static std::string MailsTo(const std::string& address, const std::string& subject) {
        // With the error code passed in, a missing outbox gives an empty range and thus an empty
        // result instead of an exception. Matching mails are joined in directory order, which is
        // unspecified, so callers should not read the newest mail from a position in the text.
        std::string out;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(s_Server->DataDir() / "outbox", ec)) {
            std::ifstream in(e.path());
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // The match is on the exact opening of the file, To line first and Subject line
            // second, so an address quoted in a mail's body does not count.
            if (text.starts_with("To: " + address + "\nSubject: " + subject + "\n")) out += text;
        }
        return out;
    }

    // Both start at zero for each test, as the fixture is constructed anew. They show whether the
    // menu asked its owner to close it or reported a completed take-over.
    int closeRequests = 0;
    int transfers = 0;
};

// Checks the result in three places: the address held by the menu, the registered flag derived
// from that account info, and which main menu buttons can be pressed afterwards.
TEST_F(AccountScreensTest, RegistrationWalksItsPagesAndTheMenuShowsTheRegisteredAccount) {
    OpenMenu();
    RegisterThroughScreen("hanako@example.com", "pass1234");
    ASSERT_TRUE(m_Menu->AccountInfo());
    EXPECT_EQ(m_Menu->AccountInfo()->mailAddress, "hanako@example.com");
    EXPECT_TRUE(UserLogic::IsRegisteredUserAccountInfo(m_Menu->AccountInfo().get()));
    WindowCView* v = m_Menu->MainMenu()->View();
    // The main menu must have been refreshed with the new account: the first button is switched
    // off and the third can be pressed.
    EXPECT_FALSE(v->newsIconButtonList[0].button->interactable);
    EXPECT_TRUE(v->newsIconButtonList[2].button->interactable);
}

// Stays on one registration screen throughout, first checking the field limits and the question
// list, then sending faulty entries one after another. The state left by one part is the starting
// point of the next.
TEST_F(AccountScreensTest, RegistrationChecksTheInputPageInOrder) {
    OpenMenu();
    ASSERT_TRUE(Choose(eContent::RegisterUserAccount));
    auto* r = ScreenOf<RegisterUserAccountController>();
    ASSERT_TRUE(r);
    ASSERT_TRUE(RunUntil([&] { return r->IsInRecommendState(); }));
    EXPECT_TRUE(Yes(r));
    ASSERT_TRUE(RunUntil([&] { return r->IsInConfirmMailAddressState(); }));
    TakeOverData4View* mailPage = r->ConfirmMailAddressView();
    EXPECT_EQ(mailPage->mailAddressInputField->characterLimit, 256);
    Enter(mailPage->mailAddressInputField.Get(), "a@example.com");
    EXPECT_TRUE(Taps().Tap(mailPage->mailAddressConfirmButton.Get()));
    // While the request is in flight Next does nothing.
    EXPECT_TRUE(r->IsWaitingForReply());
    // The tap's result is ignored on purpose, since what counts is the page after the reply: still
    // the mail page, with the address confirmed. An accepted press would have moved on to the
    // input page.
    Taps().Tap(r->WindowView()->yesButton.Get());
    ASSERT_TRUE(RunUntil([&] { return !r->IsWaitingForReply(); }));
    EXPECT_TRUE(r->IsInConfirmMailAddressState());
    EXPECT_TRUE(r->IsMailAddressConfirmed());
    EXPECT_TRUE(Yes(r));
    ASSERT_TRUE(RunUntil([&] { return r->IsInInputUserInfoState(); }));
    TakeOverData5View* in = r->InputUserInfoView();
    EXPECT_EQ(in->passwordInputField->contentType, engine::InputField::eContentType::Password);
    EXPECT_EQ(in->passwordInputField->characterLimit, 12);
    EXPECT_EQ(in->secretAnswerInputField->characterLimit, 12);
    ASSERT_FALSE(in->secretQuestionDropdown->options.empty());
    // Question IDs start at 1 while list rows start at 0, so the untouched first row gives ID 1
    // and the third row, picked below, gives ID 3.
    EXPECT_EQ(r->SecretQuestionID(), 1);
    // The question list opens over the fields below it and takes the tap on its third row.
    ASSERT_TRUE(Taps().Tap(in->secretQuestionDropdown.Get()));
    ASSERT_TRUE(in->secretQuestionDropdown->IsExpanded());
    engine::GameObject* list = in->secretQuestionDropdown->List();
    engine::GameObject* third = nullptr;
    std::vector<engine::Toggle*> rows;
    list->GetComponentsInChildren(rows);
    // Rows are found by the start of their object name, which holds the zero-based index, so the
    // test does not depend on the question's wording or on the order of the child objects.
    for (engine::Toggle* row : rows)
        if (row->gameObject()->GetName().starts_with("Item 2: ")) third = row->gameObject();
    ASSERT_TRUE(third);
    EXPECT_TRUE(Taps().Tap(third));
    // Choosing a row must close the list, which would otherwise keep covering the fields that the
    // cases below tap.
    EXPECT_FALSE(in->secretQuestionDropdown->IsExpanded());
    EXPECT_EQ(r->SecretQuestionID(), 3);

    // Each row leaves one thing wrong so that its error code can be put down to that fault. The
    // empty password is typed in both fields, for instance, so that the two still agree. The
    // edited address stands last because it stays in its field and would spoil later rows.
    struct Case {
        const char* name;
        const char* mail;  // as edited on this page, null: unchanged
        const char* password;
        const char* confirm;
        const char* answer;
        eErrorCode code;
    } cases[] = {
        {"empty password", nullptr, "", "", "x", eErrorCode::InvalidPassword},
        {"passwords differ", nullptr, "abcdef", "abcdeg", "x", eErrorCode::InvalidPassword},
        {"empty answer", nullptr, "abcdef", "abcdef", "", eErrorCode::Unknown},
        // The confirmation holds only for the address it was sent to.
        {"address edited after the confirmation", "b@example.com", "abcdef", "abcdef", "x",
         eErrorCode::UnconfirmedMailAddress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null leaves the confirmed address alone, whereas an empty string would erase it.
        if (c.mail) Enter(in->mailAddressInputField.Get(), c.mail);
        Enter(in->passwordInputField.Get(), c.password);
        Enter(in->passwordConfirmInputField.Get(), c.confirm);
        Enter(in->secretAnswerInputField.Get(), c.answer);
        EXPECT_TRUE(Yes(r));
        ExpectErrorAndBack(r, c.code);
        // The loop types into the input page again, so it must be back before the next case
        // starts.
        ASSERT_TRUE(r->IsInInputUserInfoState());
        // Both password fields come back empty, as the stored passwords are.
        EXPECT_EQ(in->passwordInputField->text, "");
        EXPECT_EQ(in->passwordConfirmInputField->text, "");
    }
    // Typing past the limit keeps twelve characters.
    Enter(in->passwordInputField.Get(), "1234567890abcdef");
    EXPECT_EQ(in->passwordInputField->text, "1234567890ab");
}

// Registers one account and then changes its password, secret question and mail address in turn.
// The order carries data: "second12" replaces "first123" in the first part, which makes the old
// password the wrong one for the parts after it.
TEST_F(AccountScreensTest, ChangesAfterRegistrationCheckOnTheClientAndOnTheServer) {
    LogCapture log;
    // The mark is taken before the first request, so the log check at the end covers the
    // registration too but leaves out what earlier tests logged.
    const size_t serverFrom = s_Server->Log().size();
    OpenMenu();
    RegisterThroughScreen("jiro@example.com", "first123");

    // Password: client checks first, then the server's answer.
    ASSERT_TRUE(Choose(eContent::ChangePassword));
    auto* p = ScreenOf<ChangePasswordController>();
    ASSERT_TRUE(p);
    ASSERT_TRUE(RunUntil([&] { return p->IsInChangePasswordState(); }));
    // Row 0 takes the current password, row 1 the new one and row 2 its confirmation.
    auto row = [&](int i) {
        return p->ChangePasswordView()->textInputUIList[static_cast<size_t>(i)].inputField.Get();
    };
    // The first three rows have a fault the client can see by itself. The last has a confirmed and
    // different new password, so it passes those checks and is refused by the server for its
    // current password.
    struct Case {
        const char* name;
        const char* oldPassword;
        const char* newPassword;
        const char* confirm;
        eErrorCode code;
    } cases[] = {
        {"empty current password", "", "second12", "second12", eErrorCode::InvalidPassword},
        {"confirmation differs", "first123", "second12", "second13", eErrorCode::InvalidPassword},
        {"same password", "first123", "first123", "first123", eErrorCode::SamePassword},
        {"wrong current password (server)", "wrong123", "second12", "second12", eErrorCode::InvalidPassword},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(row(0), c.oldPassword);
        Enter(row(1), c.newPassword);
        Enter(row(2), c.confirm);
        EXPECT_TRUE(Yes(p));
        ExpectErrorAndBack(p, c.code);
        // The error page must hand the form back with all three fields empty, so no password
        // lingers after a refusal.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(row(i)->text, "");
    }
    // None of the refused attempts may have changed the password: "first123" still has to be
    // accepted as the current one.
    Enter(row(0), "first123");
    Enter(row(1), "second12");
    Enter(row(2), "second12");
    EXPECT_TRUE(Yes(p));
    ASSERT_TRUE(RunUntil([&] { return p->IsInChangePasswordCompleteState(); }));
    EXPECT_TRUE(OK(p));

    // Secret question: a wrong password keeps the answer and the choice.
    ASSERT_TRUE(Choose(eContent::ChangeSecretQuestion));
    auto* q = ScreenOf<ChangeSecretQuestionController>();
    ASSERT_TRUE(q);
    ASSERT_TRUE(RunUntil([&] { return q->IsInChangeSecretQuestionState(); }));
    TakeOverDataEX3View* qv = q->ChangeSecretQuestionView();
    // Sets the choice directly instead of tapping the list. Index 1 is question ID 2, which is
    // expected both after the refusal and in the saved account info.
    qv->secretQuestionDropdown->SetValue(1);
    Enter(qv->secretAnswerInputField.Get(), "ぽち");
    // This was the right password until the change above, so the refusal also shows that the
    // server uses the new one.
    Enter(qv->passwordInputField.Get(), "first123");
    EXPECT_TRUE(Yes(q));
    ExpectErrorAndBack(q, eErrorCode::InvalidPassword);
    EXPECT_EQ(qv->passwordInputField->text, "");
    EXPECT_EQ(qv->secretAnswerInputField->text, "ぽち");
    EXPECT_EQ(q->SecretQuestionID(), 2);
    // Just the password is typed again. The request that succeeds carries the answer and question
    // kept from the refused attempt.
    Enter(qv->passwordInputField.Get(), "second12");
    EXPECT_TRUE(Yes(q));
    ASSERT_TRUE(RunUntil([&] { return q->IsInCompleteState(); }));
    EXPECT_TRUE(OK(q));
    ASSERT_TRUE(RunUntil([&] { return m_Menu->IsInMainMenuState(); }));
    // Reads the menu's own copy of the account, which the page must have brought up to date before
    // returning.
    EXPECT_EQ(m_Menu->AccountInfo()->secretQuestionID, 2);

    // Mail address: unconfirmed, then confirmed and changed.
    ASSERT_TRUE(Choose(eContent::ChangeMailAddress));
    auto* m = ScreenOf<ChangeMailAddressController>();
    ASSERT_TRUE(m);
    ASSERT_TRUE(RunUntil([&] { return m->IsInChangeMailAddressState(); }));
    TakeOverDataEX1View* mv = m->ChangeMailAddressView();
    EXPECT_EQ(mv->oldMailAddressText->text, "j***************");
    Enter(mv->newMailAddressInputField.Get(), "jiro2@example.com");
    Enter(mv->passwordInputField.Get(), "second12");
    // The password is right and the address is well formed, so the missing confirmation is what is
    // left to refuse.
    EXPECT_TRUE(Yes(m));
    ExpectErrorAndBack(m, eErrorCode::UnconfirmedMailAddress);
    EXPECT_EQ(mv->newMailAddressInputField->text, "jiro2@example.com");
    EXPECT_TRUE(Taps().Tap(mv->newMailAddressConfirmButton.Get()));
    // Gives the confirmation one frame to get under way. The page is already in the state waited
    // for below, so the wait could otherwise end before the request had begun.
    Frames(1);
    ASSERT_TRUE(RunUntil([&] {
        return m->IsInChangeMailAddressState() &&
               m->SubMachine().Curr() == FSM::StateFunc(&FSM::State_Default);
    }));
    Enter(mv->passwordInputField.Get(), "second12");
    EXPECT_TRUE(Yes(m));
    ASSERT_TRUE(RunUntil([&] { return m->IsInCompleteState(); }));
    EXPECT_TRUE(OK(m));
    ASSERT_TRUE(RunUntil([&] { return m_Menu->IsInMainMenuState(); }));
    EXPECT_EQ(m_Menu->AccountInfo()->mailAddress, "jiro2@example.com");
    // The list includes entries that were refused as well, since a mistyped password or address is
    // as private as a correct one. The certification code is taken from the account, as the server
    // issues it.
    ExpectNoneLogged(log, serverFrom,
                     {"jiro@example.com", "jiro2@example.com", "first123", "second12", "second13", "wrong123",
                      "たま", "ぽち", m_Menu->AccountInfo()->certificationCode});
}

// Goes from the password change into the reissue page, fails once with a wrong answer, succeeds,
// and then meets the daily limit. The same page view is used throughout, so its pointer is fetched
// once.
TEST_F(AccountScreensTest, ReissueFromThePasswordChangeReturnsToItsInputPageAndWaitsADayToRepeat) {
    LogCapture log;
    const size_t serverFrom = s_Server->Log().size();
    OpenMenu();
    RegisterThroughScreen("saburo@example.com", "first123");
    ASSERT_TRUE(Choose(eContent::ChangePassword));
    auto* p = ScreenOf<ChangePasswordController>();
    ASSERT_TRUE(p);
    ASSERT_TRUE(RunUntil([&] { return p->IsInChangePasswordState(); }));
    EXPECT_TRUE(Taps().Tap(p->ChangePasswordView()->reissueButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return p->IsInReissuePasswordState(); }));
    TakeOverDataEX7View* rv = p->ReissuePassword()->View();
    ASSERT_TRUE(rv);
    // A wrong answer: Certification; the page comes back empty with the first question.
    Enter(rv->mailAddressInputField.Get(), "saburo@example.com");
    // The address and question are right here, which leaves the answer as the cause of the
    // Certification error.
    Enter(rv->secretAnswerInputField.Get(), "ちがう");
    EXPECT_TRUE(Yes(p));
    ExpectErrorAndBack(p, eErrorCode::Certification);
    EXPECT_EQ(rv->mailAddressInputField->text, "");
    EXPECT_EQ(rv->secretQuestionDropdown->value(), 0);
    // The refusal cleared the address, so both fields are filled again. The question needs no
    // change: the first one is the question the account was registered with.
    Enter(rv->mailAddressInputField.Get(), "saburo@example.com");
    Enter(rv->secretAnswerInputField.Get(), "たま");
    EXPECT_TRUE(Yes(p));
    ASSERT_TRUE(RunUntil([&] { return p->IsInReissuePasswordCompleteState(); }));
    EXPECT_TRUE(OK(p));
    ASSERT_TRUE(RunUntil([&] { return p->IsInChangePasswordState(); }));
    // The new password goes by mail only.
    std::smatch mailed;
    // Kept in a variable of its own because the regex match refers into this string, which has to
    // outlive its use below.
    const std::string mail = MailsTo("saburo@example.com", "Password reissued");
    // Captures the run of non-blank characters after "password: ". The mail text is printed on
    // failure, and is empty when no such mail was found.
    ASSERT_TRUE(std::regex_search(mail, mailed, std::regex("password: (\\S+)"))) << mail;
    // The reissued password is searched for as well, so it may not show up in the client's or the
    // server's log on its way to the mail.
    ExpectNoneLogged(log, serverFrom, {"saburo@example.com", "first123", "たま", "ちがう", mailed[1].str()});

    // A second reissue within the day is refused with the time it is allowed again; a day later
    // it goes through.
    EXPECT_TRUE(Taps().Tap(p->ChangePasswordView()->reissueButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return p->IsInReissuePasswordState(); }));
    Enter(rv->mailAddressInputField.Get(), "saburo@example.com");
    Enter(rv->secretAnswerInputField.Get(), "たま");
    EXPECT_TRUE(Yes(p));
    // The shared error helper does not fit here, because this page has a title of its own and a
    // text with a time in it.
    ASSERT_TRUE(RunUntil([&] { return p->IsInErrorState(); }));
    EXPECT_EQ(p->WindowView()->titleText->text, "再発行できませんでした");
    // Checks the form of the time, as in "2000-01-31 09:05:00", and not its value, which depends
    // on when the test runs.
    EXPECT_TRUE(std::regex_match(Guide(p), std::regex("再発行の回数が上限に達しました。\n"
                                                      "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"
                                                      "以降に再度お試しください。")))
        << Guide(p);
    EXPECT_TRUE(OK(p));
    ASSERT_TRUE(RunUntil([&] { return p->IsInReissuePasswordState() && !p->IsInErrorState(); }));
    // 25 hours, or 90000 seconds, puts the server an hour past the day's limit. TearDown sets the
    // shift back to zero.
    s_Server->SetClockShift(25 * 3600);
    Enter(rv->mailAddressInputField.Get(), "saburo@example.com");
    Enter(rv->secretAnswerInputField.Get(), "たま");
    EXPECT_TRUE(Yes(p));
    ASSERT_TRUE(RunUntil([&] { return p->IsInReissuePasswordCompleteState(); }));
}

// Plays both devices in one process: registers, notes the user ID and code, wipes the local store
// and logs in again as somebody else. The take-over is then refused once and completed once, and a
// last login shows which user the device now belongs to.
TEST_F(AccountScreensTest, TakeOverMovesTheRegisteredAccountToASecondDevice) {
    OpenMenu();
    RegisterThroughScreen("shiro@example.com", "pass5678");
    const int firstUserID = LoginMgr::GetUserID();
    // Copied before the menu closes, since the code is needed on the second device and the account
    // info belongs to this menu.
    const std::string code = m_Menu->AccountInfo()->certificationCode;
    ASSERT_FALSE(code.empty());
    m_Menu->CloseAndDestroy();
    ASSERT_TRUE(RunUntil([&] { return engine::FindObjectOfType<UserAccountMenuController>() == nullptr; }));

    // A second device: nothing stored, a user of its own.
    DataStoreManager::Instance()->DeleteAll();
    ASSERT_TRUE(Login());
    ASSERT_NE(LoginMgr::GetUserID(), firstUserID);
    OpenMenu();
    ASSERT_TRUE(Choose(eContent::TransferUserAccount));
    auto* t = ScreenOf<TransferUserAccountController>();
    ASSERT_TRUE(t);
    ASSERT_TRUE(RunUntil([&] { return t->IsInTransferUserAccountState(); }));
    auto row = [&](TransferUserAccountController::eInputUI i) {
        return t->TransferView()->textInputUIList[static_cast<size_t>(i)].inputField.Get();
    };
    using eInputUI = TransferUserAccountController::eInputUI;
    EXPECT_EQ(row(eInputUI::CertificationCode)->characterLimit, 12);
    EXPECT_EQ(row(eInputUI::CertificationCode)->contentType, engine::InputField::eContentType::Password);
    Enter(row(eInputUI::CertificationCode), code);
    Enter(row(eInputUI::MailAddress), "shiro@example.com");
    // The code and address are right, so the refusal comes from the password.
    Enter(row(eInputUI::Password), "wrong999");
    EXPECT_TRUE(Yes(t));
    ExpectErrorAndBack(t, eErrorCode::Certification);
    // The password is gone from the field as well as from what would be sent.
    EXPECT_EQ(row(eInputUI::Password)->text, "");
    // The other two rows still hold their values, so typing the password alone is enough for the
    // second attempt.
    Enter(row(eInputUI::Password), "pass5678");
    EXPECT_TRUE(Yes(t));
    ASSERT_TRUE(RunUntil([&] { return t->IsInTransferUserAccountCompleteState(); }));
    EXPECT_TRUE(OK(t));
    // The callback has run exactly once, counting the refused attempt before it. The page stays on
    // its completion state after OK, leaving the next move to the menu's owner.
    EXPECT_EQ(transfers, 1);
    EXPECT_TRUE(t->IsInTransferUserAccountCompleteState());
    ASSERT_TRUE(m_Menu->AccountInfo());
    EXPECT_EQ(m_Menu->AccountInfo()->userID, firstUserID);

    // The next login of this device enters the moved account.
    ASSERT_TRUE(Login());
    EXPECT_EQ(LoginMgr::GetUserID(), firstUserID);
}

// Compares the first view of each account page with its stored picture. The menu is closed and
// opened again between pages, because they are left unfinished and would not lead back to the main
// menu by themselves.
TEST_F(AccountScreensTest, GoldenPages) {
    OpenMenu();
    // The last argument turns on the comparison for the five registration pages, from "recommend"
    // to "complete".
    RegisterThroughScreen("goro@example.com", "goro1234", true);

    ChangePasswordController* p =
        OpenPage(eContent::ChangePassword, &ChangePasswordController::IsInChangePasswordState);
    ASSERT_TRUE(p);
    EXPECT_TRUE(Golden("account_change_password"));
    EXPECT_TRUE(Taps().Tap(p->ChangePasswordView()->reissueButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return p->IsInReissuePasswordState(); }));
    EXPECT_TRUE(Golden("account_reissue_password"));
    CloseMenu();

    OpenMenu();
    ASSERT_TRUE(OpenPage(eContent::ChangeSecretQuestion,
                         &ChangeSecretQuestionController::IsInChangeSecretQuestionState));
    EXPECT_TRUE(Golden("account_change_secret_question"));
    CloseMenu();

    OpenMenu();
    ASSERT_TRUE(
        OpenPage(eContent::ChangeMailAddress, &ChangeMailAddressController::IsInChangeMailAddressState));
    EXPECT_TRUE(Golden("account_change_mail"));
    CloseMenu();

    // The take-over page, on a second device.
    DataStoreManager::Instance()->DeleteAll();
    // Wiping the store and logging in gives the device a new user, so the take-over page is
    // pictured for an account without a registration.
    ASSERT_TRUE(Login());
    OpenMenu();
    ASSERT_TRUE(OpenPage(eContent::TransferUserAccount,
                         &TransferUserAccountController::IsInTransferUserAccountState));
    EXPECT_TRUE(Golden("account_take_over"));
}

// Covers two kinds of bad answer: an error in place of the account info when the menu opens, and a
// reply that reports no error but carries a result value the client does not know.
TEST_F(AccountScreensTest, AFailedFetchAndAResultOutsideItsEnumerationAreShownAsErrors) {
    // Must be set before OpenMenu, because opening the menu is what sends the request.
    s_Server->SetFaults({{"Game/User/GetUserAccountInfo.php", "error=10005"}});
    OpenMenu();
    ASSERT_TRUE(RunUntil([&] { return m_Menu->IsInFetchErrorState(); }));
    EXPECT_FALSE(m_Menu->IsInRegisterState());
    engine::GameObject* msg = UIController::GetMsgWinObject();
    ASSERT_TRUE(msg);
    // The menu asks to be closed only after the message is acknowledged, so the tap has to come
    // before the wait for closeRequests.
    EXPECT_TRUE(Taps().Tap(msg->GetComponentInChildren<engine::Button>()));
    ASSERT_TRUE(RunUntil([&] { return closeRequests == 1; }));
    // The callback merely counted the request, so the test closes the menu itself.
    m_Menu->CloseAndDestroy();
    Frames(60);  // the message window's closing
    ASSERT_TRUE(RunUntil([&] { return engine::FindObjectOfType<UserAccountMenuController>() == nullptr; }));
    // Without this the second menu would fail its fetch too and not reach the main menu.
    s_Server->ClearFaults();

    // "Error":0 lets the reply through as a success, so what is tested is the handling of result 9
    // itself.
    s_Server->SetFaults({{"Game/User/ConfirmMailAddress.php", "text={\"Error\":0,\"result\":9}"}});
    OpenMenu();
    ASSERT_TRUE(Choose(eContent::RegisterUserAccount));
    auto* r = ScreenOf<RegisterUserAccountController>();
    ASSERT_TRUE(r);
    ASSERT_TRUE(RunUntil([&] { return r->IsInRecommendState(); }));
    EXPECT_TRUE(Yes(r));
    ASSERT_TRUE(RunUntil([&] { return r->IsInConfirmMailAddressState(); }));
    Enter(r->ConfirmMailAddressView()->mailAddressInputField.Get(), "c@example.com");
    EXPECT_TRUE(Taps().Tap(r->ConfirmMailAddressView()->mailAddressConfirmButton.Get()));
    ExpectErrorAndBack(r, eErrorCode::Unknown);
    // An unknown result must not be taken for a confirmation, or registration could go on with an
    // address that was not confirmed.
    EXPECT_FALSE(r->IsMailAddressConfirmed());
}

// Every page that sends a request, answered with a result no enumeration has: its error page,
// and back on the page it came from.
TEST_F(AccountScreensTest, AResultOutsideItsEnumerationEndsEveryPageOnTheErrorPage) {
    // Sets the fault for one path just before the page sends its request. Registration runs before
    // the first fault is set, as it needs real answers.
    auto answerOutside = [](const char* path) {
        s_Server->SetFaults({{std::string("Game/User/") + path, "text={\"Error\":0,\"result\":9}"}});
    };
    OpenMenu();
    RegisterThroughScreen("rokuro@example.com", "pass4321");

    ChangePasswordController* p =
        OpenPage(eContent::ChangePassword, &ChangePasswordController::IsInChangePasswordState);
    ASSERT_TRUE(p);
    answerOutside("ChangePassword.php");
    // The entries pass the client's own checks: the current password is right, the new one differs
    // and is confirmed. The request is therefore sent and gets the faulty answer.
    for (int i = 0; i < 3; ++i)
        Enter(p->ChangePasswordView()->textInputUIList[static_cast<size_t>(i)].inputField.Get(),
              i == 0 ? "pass4321" : "pass8765");
    EXPECT_TRUE(Yes(p));
    ExpectErrorAndBack(p, eErrorCode::Unknown);
    EXPECT_TRUE(p->IsInChangePasswordState());
    // Set while still on the password page; opening the reissue page follows from its button and
    // needs no good answer from this path.
    answerOutside("ReissuePassword.php");
    EXPECT_TRUE(Taps().Tap(p->ChangePasswordView()->reissueButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return p->IsInReissuePasswordState(); }));
    Enter(p->ReissuePassword()->View()->mailAddressInputField.Get(), "rokuro@example.com");
    Enter(p->ReissuePassword()->View()->secretAnswerInputField.Get(), "たま");
    EXPECT_TRUE(Yes(p));
    ExpectErrorAndBack(p, eErrorCode::Unknown);
    // The error leads back to the reissue page and not to the password page it was opened from.
    EXPECT_TRUE(p->IsInReissuePasswordState());
    CloseMenu();

    OpenMenu();
    auto* q = OpenPage(eContent::ChangeSecretQuestion,
                       &ChangeSecretQuestionController::IsInChangeSecretQuestionState);
    ASSERT_TRUE(q);
    answerOutside("ChangeSecretQuestion.php");
    // Both fields are filled because an empty answer could be refused by the client with the same
    // Unknown code, and the test would then pass without a request.
    Enter(q->ChangeSecretQuestionView()->secretAnswerInputField.Get(), "ぽち");
    Enter(q->ChangeSecretQuestionView()->passwordInputField.Get(), "pass4321");
    EXPECT_TRUE(Yes(q));
    ExpectErrorAndBack(q, eErrorCode::Unknown);
    EXPECT_TRUE(q->IsInChangeSecretQuestionState());
    CloseMenu();

    OpenMenu();
    auto* m = OpenPage(eContent::ChangeMailAddress, &ChangeMailAddressController::IsInChangeMailAddressState);
    ASSERT_TRUE(m);
    TakeOverDataEX1View* mv = m->ChangeMailAddressView();
    Enter(mv->newMailAddressInputField.Get(), "rokuro2@example.com");
    answerOutside("ConfirmMailAddress.php");
    EXPECT_TRUE(Taps().Tap(mv->newMailAddressConfirmButton.Get()));
    ExpectErrorAndBack(m, eErrorCode::Unknown);
    // The confirmation has to succeed for once, since the change below would otherwise stop at
    // UnconfirmedMailAddress before sending anything. The address typed earlier is still in its
    // field.
    s_Server->ClearFaults();
    EXPECT_TRUE(Taps().Tap(mv->newMailAddressConfirmButton.Get()));
    Frames(1);
    ASSERT_TRUE(RunUntil([&] {
        return m->IsInChangeMailAddressState() &&
               m->SubMachine().Curr() == FSM::StateFunc(&FSM::State_Default);
    }));
    answerOutside("ChangeMailAddress.php");
    Enter(mv->passwordInputField.Get(), "pass4321");
    EXPECT_TRUE(Yes(m));
    ExpectErrorAndBack(m, eErrorCode::Unknown);
    EXPECT_TRUE(m->IsInChangeMailAddressState());
    CloseMenu();

    OpenMenu();
    auto* t =
        OpenPage(eContent::TransferUserAccount, &TransferUserAccountController::IsInTransferUserAccountState);
    ASSERT_TRUE(t);
    answerOutside("TransferUserAccount.php");
    EXPECT_TRUE(Yes(t));
    ExpectErrorAndBack(t, eErrorCode::Unknown);
    EXPECT_TRUE(t->IsInTransferUserAccountState());
    // A take-over with an unknown result must not be reported to the owner as done.
    EXPECT_EQ(transfers, 0);
}

// Follows a successful registration, the walk that handles the address, password, answer and code
// together, and looks for each in both logs.
TEST_F(AccountScreensTest, NoLogLineCarriesAnAddressPasswordAnswerOrCode) {
    // Created before the menu opens, so that the client's lines from the first request on are
    // captured.
    LogCapture log;
    OpenMenu();
    RegisterThroughScreen("secret-mail@example.com", "pw9secret");
    const std::string code = m_Menu->AccountInfo()->certificationCode;
    // Takes the server's log from its beginning, without a mark, so lines from earlier tests of
    // the suite are searched as well.
    const std::string server = s_Server->Log();
    for (const std::string& secret :
         {std::string("secret-mail@example.com"), std::string("pw9secret"), std::string("たま"), code}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
        EXPECT_EQ(server.find(secret), std::string::npos) << secret;
    }
    // Guards against an empty success: the searches above would also pass if nothing had been
    // captured, so the request's name must be there.
    EXPECT_TRUE(log.Contains(">> RegisterUserAccount"));
}

}  // namespace
