/*
 * Runs the registration as a page state machine. Each state function sets up its window, buttons
 * and back key on Init, and the button handlers switch to the next or previous state. OnOpen makes
 * the panels and ties their input fields to the controller's strings, which the later pages and
 * the request read instead of the fields. Init has to run before OnOpen, because the question
 * dropdown is filled from the list fetched there. The account is requested from the review page
 * alone, and a successful reply leads to the completion page.
 */
#include "title/RegisterUserAccountController.h"

#include "engine/core/IfAlive.h"
#include "frame/TextManager.h"
#include "title/UserTransactionManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIUtil.h"

using eContentType = engine::InputField::eContentType;

// S takes the page as a template argument, so a pointer known only at run time cannot be handed to
// it; each page is matched to its own S call instead. Whatever matches no branch is treated as
// CompleteState, so a new page needs a branch of its own here.
bool RegisterUserAccountController::IsPage(void (RegisterUserAccountController::*page)(FSM::Case)) const {
    auto* self = const_cast<RegisterUserAccountController*>(this);
    if (page == &RegisterUserAccountController::RecommendState)
        return ScreenMachine().Curr() == self->S<&RegisterUserAccountController::RecommendState>(self);
    if (page == &RegisterUserAccountController::ConfirmMailAddressState)
        return ScreenMachine().Curr() ==
               self->S<&RegisterUserAccountController::ConfirmMailAddressState>(self);
    if (page == &RegisterUserAccountController::InputUserInfoState)
        return ScreenMachine().Curr() == self->S<&RegisterUserAccountController::InputUserInfoState>(self);
    if (page == &RegisterUserAccountController::ConfirmUserInfoState)
        return ScreenMachine().Curr() == self->S<&RegisterUserAccountController::ConfirmUserInfoState>(self);
    return ScreenMachine().Curr() == self->S<&RegisterUserAccountController::CompleteState>(self);
}

// Drops everything from an earlier run, the mail confirmation included, so each registration
// begins blank.
void RegisterUserAccountController::Init(Action cancel,
                                         std::function<void(std::shared_ptr<UserAccountInfo>)> complete) {
    onCancel = std::move(cancel);
    onComplete = std::move(complete);
    secretQuestionMastList = UserLogic::GetSecretQuestionMasterInfoList();
    mailAddress.clear();
    password.clear();
    passwordConfirm.clear();
    secretAnswer.clear();
    // Gives the question a starting value, so one is set before the dropdown reports a choice.
    secretQuestionID = FirstQuestionID(secretQuestionMastList);
    accountInfo = nullptr;
    isMailAddressConfirmed = false;
    m_ConfirmedMailAddress.clear();
}

// The mail fields of the confirmation page and the input page both store here, so an address typed
// on one shows up on the other when that page is entered.
void RegisterUserAccountController::OnInputMailAddress(const std::string& text) {
    mailAddress = text;
}

// Panels are made only when they do not exist yet, while texts and listeners are set at every
// opening. Each block is skipped when its panel could not be made.
void RegisterUserAccountController::OnOpen() {
    // Turns a member setter into a field callback. It is bound through IfAlive rather than to a
    // bare this, because the field's callback is held outside the controller.
    auto store = [this](void (RegisterUserAccountController::*input)(const std::string&)) {
        return engine::IfAlive(
            this, [input](RegisterUserAccountController& s, const std::string& text) { (s.*input)(text); });
    };
    if (!confirmMailAddressView)
        confirmMailAddressView = MakePanel<TakeOverData4View>(prefConfirmMailAddress);
    if (TakeOverData4View* v = confirmMailAddressView.Get()) {
        SetText(v->mailAddressTitleText.Get(),
                TextManager::GetText("UserAccount_Register_ConfirmMailAddress_MailAddressTitle"));
        SetupInput(v->mailAddressInputField.Get(), 256, eContentType::EmailAddress,
                   store(&RegisterUserAccountController::OnInputMailAddress));
        SetText(v->mailAddressConfirmButtonText.Get(),
                TextManager::GetText("UserAccount_Register_ConfirmMailAddress_SendMailButton"));
        UIUtil::SetButtonClickListener(
            v->mailAddressConfirmButton.Get(), engine::IfAlive(this, [](RegisterUserAccountController& s) {
                // The address is read at the click, so the mail goes to what is entered then, not
                // to what was there when the listener was set.
                s.SendConfirmationMail(s.S<&RegisterUserAccountController::ConfirmMailAddressState>(&s),
                                       s.mailAddress);
            }));
        SetText(v->guideText.Get(), TextManager::GetText("UserAccount_Register_ConfirmMailAddress_Guide"));
    }
    if (!inputUserInfoView) inputUserInfoView = MakePanel<TakeOverData5View>(prefInputUserInfo);
    if (TakeOverData5View* v = inputUserInfoView.Get()) {
        SetText(v->mailAddressTitleText.Get(),
                TextManager::GetText("UserAccount_Register_InputUserInfo_MailAddressTitle"));
        SetText(v->passwordTitleText.Get(),
                TextManager::GetText("UserAccount_Register_InputUserInfo_PasswordTitle"));
        SetText(v->passwordConfirmTitleText.Get(),
                TextManager::GetText("UserAccount_Register_InputUserInfo_PasswordConfirmTitle"));
        SetText(v->secretQuestionTitleText.Get(),
                TextManager::GetText("UserAccount_Register_InputUserInfo_SecretQuestionTitle"));
        SetText(v->secretAnswerTitleText.Get(),
                TextManager::GetText("UserAccount_Register_InputUserInfo_SecretAnswerTitle"));
        SetupInput(v->mailAddressInputField.Get(), 256, eContentType::EmailAddress,
                   store(&RegisterUserAccountController::OnInputMailAddress));
        SetupInput(v->passwordInputField.Get(), UserLogic::PasswordLengthMax, eContentType::Password,
                   store(&RegisterUserAccountController::OnInputPassword));
        SetupInput(v->passwordConfirmInputField.Get(), UserLogic::PasswordLengthMax, eContentType::Password,
                   store(&RegisterUserAccountController::OnInputPasswordConfirm));
        // The dropdown reports a question's ID, which is what the review page looks up and the
        // request sends.
        SetupQuestionDropdown(
            v->secretQuestionDropdown.Get(), secretQuestionMastList,
            engine::IfAlive(this, [](RegisterUserAccountController& s, int id) { s.secretQuestionID = id; }));
        SetupInput(v->secretAnswerInputField.Get(), 12, eContentType::Standard,
                   store(&RegisterUserAccountController::OnInputSecretAnswer));
    }
    if (!confirmAccountInfoView)
        confirmAccountInfoView = MakePanel<TakeOverData6View>(prefConfirmAccountInfo);
    if (TakeOverData6View* v = confirmAccountInfoView.Get()) {
        SetText(v->mailAddressTitleText.Get(),
                TextManager::GetText("UserAccount_Register_ConfirmUserInfo_MailAddressTitle"));
        SetText(v->passwordTitleText.Get(),
                TextManager::GetText("UserAccount_Register_ConfirmUserInfo_PasswordTitle"));
        SetText(v->secretQuestionTitleText.Get(),
                TextManager::GetText("UserAccount_Register_ConfirmUserInfo_SecretQuestionTitle"));
        SetText(v->secretAnswerTitleText.Get(),
                TextManager::GetText("UserAccount_Register_ConfirmUserInfo_SecretAnswerTitle"));
        SetText(v->guideText.Get(), TextManager::GetText("UserAccount_Register_ConfirmUserInfo_Guide"));
    }
    // Opening starts at the recommendation, whichever page was showing before.
    SetStateFunc(S<&RegisterUserAccountController::RecommendState>(this));
}

void RegisterUserAccountController::RecommendState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // Shared by the No button and the back key, so both leave the same way. The state check
        // ignores a press that arrives after the page has changed.
        auto no = engine::IfAlive(this, [](RegisterUserAccountController& s) {
            if (s.IsInRecommendState() && s.onCancel) s.onCancel();
        });
        ResetBaseWindow();
        SetTitleText(TextManager::GetText("UserAccount_Register_Recommend_Title"));
        SetGuideText(TextManager::GetText("UserAccount_Register_Recommend_Guide"));
        SetupYesNoButton(
            TextManager::GetText("UserAccount_Register_Recommend_YesButton"),
            engine::IfAlive(this,
                            [](RegisterUserAccountController& s) {
                                // This page sends no request, so a plain page check is enough
                                // where the pages after it ask IsIdleIn.
                                if (s.IsInRecommendState())
                                    s.SetStateFunc(
                                        s.S<&RegisterUserAccountController::ConfirmMailAddressState>(&s));
                            }),
            TextManager::GetText("UserAccount_Register_Recommend_NoButton"), no);
        PushBackKey(no);
    } else if (c == FSM::Case::Exit) {
        // Takes off the handler pushed on Init. Pushes and pops have to stay paired, or the back
        // key would act for a page already left.
        BackBtnMgr::Pop();
    }
}

void RegisterUserAccountController::ConfirmMailAddressState(FSM::Case c) {
    const FSM::StateFunc page = S<&RegisterUserAccountController::ConfirmMailAddressState>(this);
    if (c == FSM::Case::Init) {
        // The page is captured so that the handler can ask whether this very page is current and
        // idle; a mail request may be running here.
        auto prev = engine::IfAlive(this, [page](RegisterUserAccountController& s) {
            if (s.IsIdleIn(page)) s.SetStateFunc(s.S<&RegisterUserAccountController::RecommendState>(&s));
        });
        ResetBaseWindow();
        SetTitleText(TextManager::GetText("UserAccount_Register_ConfirmMailAddress_Title"));
        SetupYesNoButton(
            TextManager::GetText("CommonPageNext"),
            engine::IfAlive(this,
                            [page](RegisterUserAccountController& s) {
                                // Next does not ask for a confirmed address. An unconfirmed one is
                                // turned down later, in OnInputNext.
                                if (s.IsIdleIn(page))
                                    s.SetStateFunc(
                                        s.S<&RegisterUserAccountController::InputUserInfoState>(&s));
                            }),
            TextManager::GetText("CommonPagePrev"), prev);
        if (TakeOverData4View* v = confirmMailAddressView.Get()) {
            // Refilled from the stored string, so coming back shows the address typed before. The
            // text is set before the panel is shown.
            SetFieldText(v->mailAddressInputField.Get(), mailAddress);
            SetPanelActive(v, true);
        }
        PushBackKey(prev);
    } else {
        StepPage(c, confirmMailAddressView.Get());
    }
}

void RegisterUserAccountController::OnMailAddressConfirmed(const std::string& address) {
    isMailAddressConfirmed = true;
    // Keeps the address passed in rather than mailAddress, which may have been edited by the time
    // the confirmation arrives.
    m_ConfirmedMailAddress = address;
}

void RegisterUserAccountController::InputUserInfoState(FSM::Case c) {
    const FSM::StateFunc page = S<&RegisterUserAccountController::InputUserInfoState>(this);
    if (c == FSM::Case::Init) {
        // Both passwords have to be typed again at every entry, also when coming back from the
        // review page. The mail address and the secret answer are kept.
        password.clear();
        passwordConfirm.clear();
        auto prev = engine::IfAlive(this, [page](RegisterUserAccountController& s) {
            if (s.IsIdleIn(page))
                s.SetStateFunc(s.S<&RegisterUserAccountController::ConfirmMailAddressState>(&s));
        });
        ResetBaseWindow();
        SetTitleText(TextManager::GetText("UserAccount_Register_InputUserInfo_Title"));
        SetupYesNoButton(TextManager::GetText("CommonPageNext"),
                         engine::IfAlive(this, &RegisterUserAccountController::OnInputNext),
                         TextManager::GetText("CommonPagePrev"), prev);
        if (TakeOverData5View* v = inputUserInfoView.Get()) {
            SetFieldText(v->mailAddressInputField.Get(), mailAddress);
            // Emptied together with the strings above; otherwise the fields could show a password
            // that OnInputNext sees as empty.
            SetFieldText(v->passwordInputField.Get(), "");
            SetFieldText(v->passwordConfirmInputField.Get(), "");
            SetFieldText(v->secretAnswerInputField.Get(), secretAnswer);
            SetPanelActive(v, true);
        }
        PushBackKey(prev);
    } else if (c == FSM::Case::Exit) {
        // No request starts from this page, so leaving it only means hiding the panel and dropping
        // the back-key handler.
        SetPanelActive(inputUserInfoView.Get(), false);
        BackBtnMgr::Pop();
    }
}

// Checks the input in a fixed order and reports only the first problem: with an empty password and
// an unconfirmed address, the player sees InvalidPassword. The page stays current after an error.
void RegisterUserAccountController::OnInputNext() {
    if (!IsIdleIn(S<&RegisterUserAccountController::InputUserInfoState>(this))) return;
    // The empty test is needed beside the comparison, because two empty fields are equal to each
    // other.
    if (password.empty() || password != passwordConfirm)
        return OnTransactionError(eErrorCode::InvalidPassword);
    if (!IsMailAddressConfirmed()) return OnTransactionError(eErrorCode::UnconfirmedMailAddress);
    if (secretAnswer.empty()) return OnTransactionError(eErrorCode::Unknown);
    SetStateFunc(S<&RegisterUserAccountController::ConfirmUserInfoState>(this));
}

void RegisterUserAccountController::ConfirmUserInfoState(FSM::Case c) {
    const FSM::StateFunc page = S<&RegisterUserAccountController::ConfirmUserInfoState>(this);
    if (c == FSM::Case::Init) {
        // Going back enters InputUserInfoState anew, which clears both passwords.
        auto no = engine::IfAlive(this, [page](RegisterUserAccountController& s) {
            if (s.IsIdleIn(page)) s.SetStateFunc(s.S<&RegisterUserAccountController::InputUserInfoState>(&s));
        });
        ResetBaseWindow();
        SetTitleText(TextManager::GetText("UserAccount_Register_ConfirmUserInfo_Title"));
        SetupYesNoButton(TextManager::GetText("UserAccount_Register_ConfirmUserInfo_YesButton"),
                         engine::IfAlive(this, &RegisterUserAccountController::OnRegister),
                         TextManager::GetText("UserAccount_Register_ConfirmUserInfo_NoButton"), no);
        if (TakeOverData6View* v = confirmAccountInfoView.Get()) {
            SetText(v->mailAddressText.Get(), mailAddress);
            // Only the shown text is masked; OnRegister sends the strings as typed.
            SetText(v->passwordText.Get(), Masked(password));
            auto question = UserLogic::GetSecretQuestionMasterInfo(secretQuestionID);
            // An ID without a master entry gives an empty line here instead of a null access.
            SetText(v->secretQuestionText.Get(), question ? question->sentence : std::string());
            SetText(v->secretAnswerText.Get(), Masked(secretAnswer));
            SetPanelActive(v, true);
        }
        PushBackKey(no);
    } else {
        StepPage(c, confirmAccountInfoView.Get());
    }
}

// Sends the entered data once per wait: a press while the page is not idle is dropped at the top.
// The reply either moves on to CompleteState or ends in an error on this page.
void RegisterUserAccountController::OnRegister() {
    const FSM::StateFunc page = S<&RegisterUserAccountController::ConfirmUserInfoState>(this);
    if (!IsIdleIn(page)) return;
    // Has to come before the call, since the reply handler accepts an answer only while the page
    // is waiting.
    BeginRequest();
    UserTransactionManager::Instance().RegisterUserAccount(
        mailAddress, password, secretQuestionID, secretAnswer,
        engine::IfAlive(this, [page](RegisterUserAccountController& s, const RegisterUserAccountResponse& r) {
            // A reply that comes after the page was left or the wait ended is dropped, so it can
            // neither change the page nor set accountInfo.
            if (!s.IsWaitingIn(page)) return;
            using R = eRegisterUserAccountResult;
            // The transport error is looked at first, because the result code means something only
            // when the exchange itself worked.
            if (r.Error != eNetworkError::Success) return s.OnTransactionError(eErrorCode::Unknown);
            // The code arrives as a plain value and may match no enumerator. Each case returns, so
            // only an unlisted value falls through to OnUnknownResult.
            switch (static_cast<R>(r.result)) {
                case R::Success:
                    // Stored before the page changes, because CompleteState's handler passes it to
                    // onComplete.
                    s.accountInfo = r.accountInfo;
                    return s.SetStateFunc(s.S<&RegisterUserAccountController::CompleteState>(&s));
                case R::RegisteredMailAddress:
                    return s.OnTransactionError(eErrorCode::RegisteredMailAddress);
                case R::InvalidParameter:
                    return s.OnTransactionError(eErrorCode::Unknown);
            }
            s.OnUnknownResult();
        }));
}

void RegisterUserAccountController::CompleteState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // OK and the back key both finish the registration, and no handler leads back to the
        // review. The state is not left here; what happens next is up to onComplete.
        auto ok = engine::IfAlive(this, [](RegisterUserAccountController& s) {
            if (s.IsInCompleteState() && s.onComplete) s.onComplete(s.accountInfo);
        });
        ShowCompletePage("UserAccountMenu_RegisterButton", ok);
        PushBackKey(ok);
    } else if (c == FSM::Case::Exit) {
        BackBtnMgr::Pop();
    }
}
