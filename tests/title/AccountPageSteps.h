/*
 * Drives the account menu by taps, typed text and waits, so a test can go through registration or
 * take-over as a sequence of page names and field values. A test sets m_Menu first, since the
 * steps find their buttons and screens through it. Choose leaves the main menu, ScreenOf fetches
 * the controller behind the chosen page, and Enter, Yes, No and OK act on that page. The longer
 * walks chain these steps and wait for the controller's state before touching its widgets, because
 * a page changes over several frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Widgets.h"
#include "title/RegisterUserAccountController.h"
#include "title/TransferUserAccountController.h"
#include "title/UserAccountMenuController.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

// The account menu's pages walked as a player walks them: taps on the buttons and fields that are
// shown, text typed into the field in focus. Over any fixture with a presentation and taps.
template <class Base>
class AccountPageSteps : public Base {
protected:
    using eContent = UserAccountMainMenuController::eContent;

    ::testing::AssertionResult Choose(eContent content) {
        // The wait covers both the state and the view's owner, so a step can follow directly on an
        // OK that is still leading back to the main menu.
        if (!this->RunUntil([&] { return m_Menu->IsInMainMenuState() && m_Menu->MainMenu(); }))
            return ::testing::AssertionFailure() << "no main menu";
        WindowCView* v = m_Menu->MainMenu()->View();
        // The value of `content` is used directly as the index into the button list, so the
        // enumeration and the list must keep the same order.
        return this->Taps().Tap(v->newsIconButtonList[static_cast<size_t>(content)].button.Get());
    }
    template <class T>
    T* ScreenOf() {
        // The last value polled is the one returned: null when no T turned up before RunUntil gave
        // up, so callers check it before use.
        T* s = nullptr;
        this->RunUntil(
            [&] { return (s = m_Menu->gameObject()->GetComponentInChildren<T>(true)) != nullptr; });
        return s;
    }
    void Key(const char* name) {
        // Down and up go into separate frames, so the key is seen held for one frame before it is
        // let go. One call therefore costs two frames.
        const int32_t key = engine::InputScript::KeyByName(name);
        this->Taps().Input().Queue([key] { engine::Input::KeyDown(key); });
        this->Frames(1);
        this->Taps().Input().Queue([key] { engine::Input::KeyUp(key); });
        this->Frames(1);
    }
    // Types into a field as a player: a tap on it, what it holds erased, the text, Return.
    void Enter(engine::InputField* field, const std::string& text) {
        // The assertions end just this function when they fail. The failure is recorded, but the
        // caller carries on with its next step.
        ASSERT_TRUE(field);
        ASSERT_TRUE(this->Taps().Tap(field));
        // Erases one character per key press and stops once the field is empty. The bound of 300
        // keeps a field that ignores the key from looping forever, and lies above the 256
        // characters a mail field accepts.
        for (int i = 0; i < 300 && !field->text.empty(); ++i) Key("backspace");
        ASSERT_EQ(field->text, "");
        this->Taps().Input().Queue([text] { engine::Input::TypeText(text); });
        this->Frames(1);
        // Return ends the editing, so the next tap starts from a field that is no longer being
        // typed into.
        Key("return");
    }
    ::testing::AssertionResult Yes(UserAccountMenuBaseController* s) {
        return this->Taps().Tap(s->WindowView()->yesButton.Get());
    }
    ::testing::AssertionResult No(UserAccountMenuBaseController* s) {
        return this->Taps().Tap(s->WindowView()->noButton.Get());
    }
    ::testing::AssertionResult OK(UserAccountMenuBaseController* s) {
        return this->Taps().Tap(s->WindowView()->okButton.Get());
    }

    // Registers the current user through the registration pages, from the main menu back to it;
    // `shoot` is called with each page's name once it is shown.
    template <class Shoot>
    void RegisterThroughScreen(const std::string& mail, const std::string& password,
                               const std::string& answer, Shoot shoot) {
        // Each ASSERT stops the walk at the first page that fails to appear, since later steps
        // would use views of a page that is not there. The taps use EXPECT, as the wait after them
        // catches a lost one.
        ASSERT_TRUE(Choose(eContent::RegisterUserAccount));
        auto* r = ScreenOf<RegisterUserAccountController>();
        ASSERT_TRUE(r);
        ASSERT_TRUE(this->RunUntil([&] { return r->IsInRecommendState(); }));
        shoot("recommend");
        EXPECT_TRUE(Yes(r));
        ASSERT_TRUE(this->RunUntil([&] { return r->IsInConfirmMailAddressState(); }));
        Enter(r->ConfirmMailAddressView()->mailAddressInputField.Get(), mail);
        shoot("mail");
        EXPECT_TRUE(this->Taps().Tap(r->ConfirmMailAddressView()->mailAddressConfirmButton.Get()));
        // Both conditions matter: Yes has no effect while the reply is pending, and without the
        // confirmation the address would be refused later.
        ASSERT_TRUE(this->RunUntil([&] { return r->IsMailAddressConfirmed() && !r->IsWaitingForReply(); }));
        EXPECT_TRUE(Yes(r));
        ASSERT_TRUE(this->RunUntil([&] { return r->IsInInputUserInfoState(); }));
        TakeOverData5View* in = r->InputUserInfoView();
        Enter(in->passwordInputField.Get(), password);
        Enter(in->passwordConfirmInputField.Get(), password);
        Enter(in->secretAnswerInputField.Get(), answer);
        shoot("input");
        EXPECT_TRUE(Yes(r));
        ASSERT_TRUE(this->RunUntil([&] { return r->IsInConfirmUserInfoState(); }));
        // The confirmation page shows one asterisk per byte of the password, so "pass1234" must
        // appear as eight. The comparison holds for single-byte characters.
        EXPECT_EQ(r->ConfirmAccountInfoView()->passwordText->text, std::string(password.size(), '*'));
        shoot("confirm");
        EXPECT_TRUE(Yes(r));
        ASSERT_TRUE(this->RunUntil([&] { return r->IsInCompleteState(); }));
        shoot("complete");
        EXPECT_TRUE(OK(r));
        ASSERT_TRUE(this->RunUntil([&] { return m_Menu->IsInMainMenuState() && m_Menu->MainMenu(); }));
    }
    // Uses a fixed secret answer and takes no pictures. Tests that need the answer again, as for a
    // reissue, rely on this same word.
    void RegisterThroughScreen(const std::string& mail, const std::string& password) {
        RegisterThroughScreen(mail, password, "たま", [](const char*) {});
    }

    // The take-over page filled and decided; true once its completion page shows.
    ::testing::AssertionResult TakeOverThroughScreen(const std::string& code, const std::string& mail,
                                                     const std::string& password) {
        using eInputUI = TransferUserAccountController::eInputUI;
        if (!Choose(eContent::TransferUserAccount))
            return ::testing::AssertionFailure() << "no take-over button";
        auto* t = ScreenOf<TransferUserAccountController>();
        // The null check comes first because the state query runs on `t`.
        if (!t || !this->RunUntil([&] { return t->IsInTransferUserAccountState(); }))
            return ::testing::AssertionFailure() << "no take-over page";
        auto row = [&](eInputUI i) {
            return t->TransferView()->textInputUIList[static_cast<size_t>(i)].inputField.Get();
        };
        Enter(row(eInputUI::CertificationCode), code);
        Enter(row(eInputUI::MailAddress), mail);
        Enter(row(eInputUI::Password), password);
        // Hands back the tap's own failure, which names what took the press, rather than waiting
        // for a completion that cannot come.
        if (::testing::AssertionResult yes = Yes(t); !yes) return yes;
        if (!this->RunUntil([&] { return t->IsInTransferUserAccountCompleteState(); }))
            return ::testing::AssertionFailure() << "the take-over never completed";
        return ::testing::AssertionSuccess();
    }

    // The menu being walked.
    UserAccountMenuController* m_Menu = nullptr;
};
