/*
 * Drives the password change: an input page with three password rows, then a completion page, with
 * a reissue button for the case where the old password is lost. OnOpen builds the panel on first
 * use, and its listeners keep three strings in step with the rows. OnChange checks those strings
 * locally before it sends a request. The answer leads to the completion page or to an error code,
 * and Init must have stored the callbacks beforehand.
 */
#include "title/ChangePasswordController.h"

#include "engine/core/IfAlive.h"
#include "frame/TextManager.h"
#include "title/UserTransactionManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIUtil.h"

using eContentType = engine::InputField::eContentType;

// Compares state functions to tell which page is showing; the const_cast only satisfies S, which
// is given a non-const pointer.
bool ChangePasswordController::IsInChangePasswordState() const {
    auto* self = const_cast<ChangePasswordController*>(this);
    return ScreenMachine().Curr() == self->S<&ChangePasswordController::ChangePasswordState>(self);
}

bool ChangePasswordController::IsInChangePasswordCompleteState() const {
    auto* self = const_cast<ChangePasswordController*>(this);
    return ScreenMachine().Curr() == self->S<&ChangePasswordController::ChangePasswordCompleteState>(self);
}

// Gives the base class the same input page that OnOpen enters, so both have to name the same state
// if the page is ever replaced.
FSM::StateFunc ChangePasswordController::MainInputState() {
    return S<&ChangePasswordController::ChangePasswordState>(this);
}

// Clears typed passwords left over from an earlier session along with replacing the callbacks.
void ChangePasswordController::Init(Action cancel, Action complete) {
    onCancel = std::move(cancel);
    onComplete = std::move(complete);
    oldPassword.clear();
    newPassword.clear();
    newPasswordConfirm.clear();
}

void ChangePasswordController::OnOpen() {
    if (!changePasswordView) {
        changePasswordView = MakePanel<TakeOverDataEX2View>(prefChangePassword);
        if (TakeOverDataEX2View* v = changePasswordView.Get()) {
            const char* titles[] = {"UserAccount_ChangePassword_OldPasswordTitle",
                                    "UserAccount_ChangePassword_NewPasswordTitle",
                                    "UserAccount_ChangePassword_NewPasswordConfirmTitle"};
            // Pointers to members, matched by index with titles: row 0 is the old password, row 1
            // the new one, row 2 its repetition. Reordering one array without the other would
            // store text under the wrong label.
            std::string ChangePasswordController::*stores[] = {&ChangePasswordController::oldPassword,
                                                               &ChangePasswordController::newPassword,
                                                               &ChangePasswordController::newPasswordConfirm};
            for (size_t i = 0; i < v->textInputUIList.size(); ++i) {
                TakeOverTextInputUI& row = v->textInputUIList[i];
                // The template may hold more rows than are needed here. The title's parent object
                // is switched, which takes along everything beneath it; with five rows, 3 and 4
                // are hidden and then skipped, which also keeps i inside the three-element arrays.
                if (row.titleText) row.titleText->gameObject()->GetParent()->SetActive(i < 3);
                if (i >= 3) continue;
                SetText(row.titleText.Get(), TextManager::GetText(titles[i]));
                // The member pointer is captured by value, since the stores array is gone by the
                // time the player types.
                SetupInput(
                    row.inputField.Get(), UserLogic::PasswordLengthMax, eContentType::Password,
                    engine::IfAlive(this, [store = stores[i]](ChangePasswordController& s,
                                                              const std::string& text) { s.*store = text; }));
            }
            SetText(v->guideText.Get(), TextManager::GetText("UserAccount_ChangePassword_Guide"));
            SetText(v->reissueButtonText.Get(),
                    TextManager::GetText("UserAccount_ChangePassword_ReissueButton"));
            UIUtil::SetButtonClickListener(
                v->reissueButton.Get(),
                engine::IfAlive(this, &ChangePasswordController::OnReissuePasswordRequest));
        }
    }
    // Stands outside the first-use block, so it runs on each open, and before the input page is
    // entered.
    CreateReissuePasswordUI();
    SetStateFunc(S<&ChangePasswordController::ChangePasswordState>(this));
}

void ChangePasswordController::ChangePasswordState(FSM::Case c) {
    const FSM::StateFunc page = S<&ChangePasswordController::ChangePasswordState>(this);
    if (c == FSM::Case::Init) {
        // The strings are emptied here and the visible fields further down; doing one without the
        // other would let OnChange send text the player can't see.
        oldPassword.clear();
        newPassword.clear();
        newPasswordConfirm.clear();
        // Shared by the "previous page" button and the back key, and ignored unless this page is
        // idle, so a running request can't be cancelled from here.
        auto no = engine::IfAlive(this, [page](ChangePasswordController& s) {
            if (s.IsIdleIn(page) && s.onCancel) s.onCancel();
        });
        ResetBaseWindow();
        SetTitleText(TextManager::GetText("UserAccount_ChangePassword_Title"));
        SetupYesNoButton(TextManager::GetText("CommonChange"),
                         engine::IfAlive(this, &ChangePasswordController::OnChange),
                         TextManager::GetText("CommonPagePrev"), no);
        if (TakeOverDataEX2View* v = changePasswordView.Get()) {
            for (TakeOverTextInputUI& row : v->textInputUIList) SetFieldText(row.inputField.Get(), "");
            SetText(v->reissueGuideText.Get(), "");
            SetPanelActive(v, true);
        }
        PushBackKey(no);
    } else {
        StepPage(c, changePasswordView.Get());
    }
}

void ChangePasswordController::OnChange() {
    const FSM::StateFunc page = S<&ChangePasswordController::ChangePasswordState>(this);
    if (!IsIdleIn(page)) return;
    // An empty old password and a mistyped repetition share one error code, and neither costs a
    // request.
    if (oldPassword.empty() || newPassword != newPasswordConfirm)
        return OnTransactionError(eErrorCode::InvalidPassword);
    // Reached only when the repetition matches. With old "a", new "a" and repetition "b", the
    // player is told InvalidPassword first, and SamePassword only after fixing the repetition.
    if (newPassword == oldPassword) return OnTransactionError(eErrorCode::SamePassword);
    // Marks the page as waiting before the call; the answer handler below relies on that to accept
    // the response.
    BeginRequest();
    UserTransactionManager::Instance().ChangePassword(
        oldPassword, newPassword,
        engine::IfAlive(this, [page](ChangePasswordController& s, const ChangePasswordResponse& r) {
            // An answer for a page that has been left or is no longer waiting is ignored.
            if (!s.IsWaitingIn(page)) return;
            using R = eChangePasswordResult;
            if (r.Error != eNetworkError::Success) return s.OnTransactionError(eErrorCode::Unknown);
            // Without a default case, a result number the enum doesn't list drops through to
            // OnUnknownResult below.
            switch (static_cast<R>(r.result)) {
                case R::Success:
                    return s.SetStateFunc(s.S<&ChangePasswordController::ChangePasswordCompleteState>(&s));
                case R::UncertificatedUser:
                    return s.OnTransactionError(eErrorCode::Certification);
                // The server can report this too, even though equal entries were already turned
                // away locally.
                case R::SamePassword:
                    return s.OnTransactionError(eErrorCode::SamePassword);
                case R::InvalidPassword:
                    return s.OnTransactionError(eErrorCode::InvalidPassword);
                case R::InvalidParameter:
                    return s.OnTransactionError(eErrorCode::Unknown);
            }
            s.OnUnknownResult();
        }));
}

void ChangePasswordController::ChangePasswordCompleteState(FSM::Case c) {
    if (c == FSM::Case::Init)
        ShowCompletePage("UserAccountMenu_ChangePasswordButton",
                         engine::IfAlive(this, [](ChangePasswordController& s) {
                             // Runs the caller's callback only while the completion page is
                             // current and a callback was given.
                             if (s.IsInChangePasswordCompleteState() && s.onComplete) s.onComplete();
                         }));
}
