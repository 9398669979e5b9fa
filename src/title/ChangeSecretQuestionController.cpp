/*
 * Drives the change of the secret question: an input page for the current password, a question and
 * an answer, followed by a completion page. Init loads the question list and picks a starting ID;
 * OnOpen then builds the panel from that list, so the order of the two matters. Listeners copy
 * each input into a member, OnChange sends the members, and the result code decides between the
 * completion page and an error.
 */
#include "title/ChangeSecretQuestionController.h"

#include "engine/core/IfAlive.h"
#include "frame/TextManager.h"
#include "title/UserTransactionManager.h"
#include "ui/BackBtnMgr.h"

using eContentType = engine::InputField::eContentType;

// Tells the current page by its state function. S is given a non-const pointer, hence the cast in
// a const method.
bool ChangeSecretQuestionController::IsInChangeSecretQuestionState() const {
    auto* self = const_cast<ChangeSecretQuestionController*>(this);
    return ScreenMachine().Curr() ==
           self->S<&ChangeSecretQuestionController::ChangeSecretQuestionState>(self);
}

bool ChangeSecretQuestionController::IsInCompleteState() const {
    auto* self = const_cast<ChangeSecretQuestionController*>(this);
    return ScreenMachine().Curr() == self->S<&ChangeSecretQuestionController::CompleteState>(self);
}

void ChangeSecretQuestionController::Init(Action cancel, std::function<void(int)> complete) {
    onCancel = std::move(cancel);
    onComplete = std::move(complete);
    secretQuestionMastList = UserLogic::GetSecretQuestionMasterInfoList();
    password.clear();
    secretAnswer.clear();
    // Gives the request a question ID even if the player never touches the dropdown, whose
    // listener is what changes this value later. The list must be loaded first, as the ID is taken
    // from it.
    secretQuestionID = FirstQuestionID(secretQuestionMastList);
}

void ChangeSecretQuestionController::OnOpen() {
    // Built on first open only; later opens reuse the panel together with its listeners, which
    // write to this object's members.
    if (!changeSecretQuestionView) {
        changeSecretQuestionView = MakePanel<TakeOverDataEX3View>(prefChangeSecretQuestion);
        if (TakeOverDataEX3View* v = changeSecretQuestionView.Get()) {
            SetText(v->passwordTitleText.Get(),
                    TextManager::GetText("UserAccount_ChangeSecretQuestion_PasswordTitle"));
            SetupInput(v->passwordInputField.Get(), UserLogic::PasswordLengthMax, eContentType::Password,
                       engine::IfAlive(this, [](ChangeSecretQuestionController& s, const std::string& text) {
                           s.password = text;
                       }));
            SetText(v->passwordGuideText.Get(),
                    TextManager::GetText("UserAccount_ChangeSecretQuestion_PasswordGuide"));
            SetText(v->secretQuestionTitleText.Get(),
                    TextManager::GetText("UserAccount_ChangeSecretQuestion_SecretQuestionTitle"));
            // The dropdown reports a question ID, not a row position, so the value can go straight
            // into the request.
            SetupQuestionDropdown(v->secretQuestionDropdown.Get(), secretQuestionMastList,
                                  engine::IfAlive(this, [](ChangeSecretQuestionController& s, int id) {
                                      s.secretQuestionID = id;
                                  }));
            SetText(v->secretAnswerTitleText.Get(),
                    TextManager::GetText("UserAccount_ChangeSecretQuestion_SecretAnswerTitle"));
            SetupInput(v->secretAnswerInputField.Get(), 12, eContentType::Standard,
                       engine::IfAlive(this, [](ChangeSecretQuestionController& s, const std::string& text) {
                           s.secretAnswer = text;
                       }));
        }
    }
    SetStateFunc(S<&ChangeSecretQuestionController::ChangeSecretQuestionState>(this));
}

void ChangeSecretQuestionController::ChangeSecretQuestionState(FSM::Case c) {
    const FSM::StateFunc page = S<&ChangeSecretQuestionController::ChangeSecretQuestionState>(this);
    if (c == FSM::Case::Init) {
        // Only the password is dropped on entry. The answer is kept and put back into its field
        // below, so returning to the page doesn't cost the player that text.
        password.clear();
        // Used for the "previous page" button and the back key alike. The idle check makes both do
        // nothing while a request is running or another page is showing.
        auto no = engine::IfAlive(this, [page](ChangeSecretQuestionController& s) {
            if (s.IsIdleIn(page) && s.onCancel) s.onCancel();
        });
        ResetBaseWindow();
        SetTitleText(TextManager::GetText("UserAccount_ChangeSecretQuestion_Title"));
        SetupYesNoButton(TextManager::GetText("CommonChange"),
                         engine::IfAlive(this, &ChangeSecretQuestionController::OnChange),
                         TextManager::GetText("CommonPagePrev"), no);
        if (TakeOverDataEX3View* v = changeSecretQuestionView.Get()) {
            SetFieldText(v->passwordInputField.Get(), "");
            SetFieldText(v->secretAnswerInputField.Get(), secretAnswer);
            SetPanelActive(v, true);
        }
        PushBackKey(no);
    } else {
        // Cases other than Init have no special handling on this page and go to the shared page
        // step with the panel.
        StepPage(c, changeSecretQuestionView.Get());
    }
}

// Sends the inputs as typed without checking them here; a wrong password or an unusable value
// comes back as a result code from the request.
void ChangeSecretQuestionController::OnChange() {
    const FSM::StateFunc page = S<&ChangeSecretQuestionController::ChangeSecretQuestionState>(this);
    if (!IsIdleIn(page)) return;
    // Has to come before the request, since the handler accepts an answer only while this page is
    // waiting for one.
    BeginRequest();
    UserTransactionManager::Instance().ChangeSecretQuestion(
        password, secretQuestionID, secretAnswer,
        engine::IfAlive(
            this, [page](ChangeSecretQuestionController& s, const ChangeSecretQuestionResponse& r) {
                // Discards an answer that arrives after the page was left, which would otherwise
                // pull the player to the completion page.
                if (!s.IsWaitingIn(page)) return;
                using R = eChangeSecretQuestionResult;
                // A transport failure is settled first, because the result code means something
                // only in an answer that arrived.
                if (r.Error != eNetworkError::Success) return s.OnTransactionError(eErrorCode::Unknown);
                // Every listed result returns from the handler. A number outside the enum matches
                // no case and ends in OnUnknownResult, so the page isn't left waiting without a
                // reaction.
                switch (static_cast<R>(r.result)) {
                    case R::Success:
                        return s.SetStateFunc(s.S<&ChangeSecretQuestionController::CompleteState>(&s));
                    case R::UncertificatedUser:
                        return s.OnTransactionError(eErrorCode::Certification);
                    case R::InvalidPassword:
                        return s.OnTransactionError(eErrorCode::InvalidPassword);
                    case R::InvalidParameter:
                        return s.OnTransactionError(eErrorCode::Unknown);
                }
                s.OnUnknownResult();
            }));
}

void ChangeSecretQuestionController::CompleteState(FSM::Case c) {
    if (c == FSM::Case::Init)
        ShowCompletePage("UserAccountMenu_ChangeSecretQuestionButton",
                         engine::IfAlive(this, [](ChangeSecretQuestionController& s) {
                             // Passes on the ID that was sent, so the caller can update its own
                             // record of the question; the answer text is not handed out.
                             if (s.IsInCompleteState() && s.onComplete) s.onComplete(s.secretQuestionID);
                         }));
}
