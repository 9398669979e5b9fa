/*
 * Runs the take-over screen as two states: an input page and a completion page. The input fields
 * write into string members as the user types, the decide button sends those members to the
 * server, and the reply either stores the received account and moves to the completion page or
 * goes to an error path. Init supplies the callbacks, and OnOpen builds the panels before entering
 * the input page. The button and reply handlers check the current state first, so a press or reply
 * that comes at the wrong moment has no effect.
 */
#include "title/TransferUserAccountController.h"

#include "engine/core/IfAlive.h"
#include "frame/TextManager.h"
#include "title/UserTransactionManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UIUtil.h"

using eContentType = engine::InputField::eContentType;

namespace {

// The number of rows comes from the template, so the index is checked against the list. With three
// rows, index 2 gives the password field and index 3 gives null; a missing view gives null too.
engine::InputField* Row(TakeOverDataEX2View* v, int i) {
    if (!v || i < 0 || static_cast<size_t>(i) >= v->textInputUIList.size()) return nullptr;
    return v->textInputUIList[static_cast<size_t>(i)].inputField.Get();
}

}  // namespace

// S is handed a non-const pointer to build the state value, hence the cast. The value is only
// compared with the current state.
bool TransferUserAccountController::IsInTransferUserAccountState() const {
    auto* self = const_cast<TransferUserAccountController*>(this);
    return ScreenMachine().Curr() == self->S<&TransferUserAccountController::TransferUserAccountState>(self);
}

bool TransferUserAccountController::IsInTransferUserAccountCompleteState() const {
    auto* self = const_cast<TransferUserAccountController*>(this);
    return ScreenMachine().Curr() ==
           self->S<&TransferUserAccountController::TransferUserAccountCompleteState>(self);
}

// Names the same page that OnOpen starts with, so the base class and this class agree on the main
// input state.
FSM::StateFunc TransferUserAccountController::MainInputState() {
    return S<&TransferUserAccountController::TransferUserAccountState>(this);
}

// Also drops the account of an earlier run, so the completion page cannot hand a stale one to the
// new callback.
void TransferUserAccountController::Init(Action cancel,
                                         std::function<void(std::shared_ptr<UserAccountInfo>)> complete) {
    onCancel = std::move(cancel);
    onComplete = std::move(complete);
    certificationCode.clear();
    mailAddress.clear();
    password.clear();
    accountInfo = nullptr;
}

// The panels come first because the input state's Init case writes to the transfer panel and shows
// it.
void TransferUserAccountController::OnOpen() {
    CreateAllUI();
    SetStateFunc(S<&TransferUserAccountController::TransferUserAccountState>(this));
}

void TransferUserAccountController::CreateAllUI() {
    CreateTransferUI();
    CreateReissuePasswordUI();
}

// Does nothing while the panel exists, so repeated calls neither build a second one nor wipe what
// was typed.
void TransferUserAccountController::CreateTransferUI() {
    if (transfer) return;
    transfer = MakePanel<TakeOverDataEX2View>(prefTransfer);
    TakeOverDataEX2View* v = transfer.Get();
    if (!v) return;
    // The member pointer lets one loop connect each field to its own setter.
    struct RowSpec {
        const char* title;
        int limit;
        eContentType type;
        void (TransferUserAccountController::*store)(const std::string&);
    };
    // The order must match eInputUI: the input state blanks the password field through index 2, so
    // moving a row here would make it blank another field.
    const RowSpec rows[] = {
        {"UserAccount_Transfer_CertificationCodeTitle", UserLogic::CertificationCodeLength,
         eContentType::Password, &TransferUserAccountController::OnInputCertificationCode},
        {"UserAccount_Transfer_MailAddressTitle", 256, eContentType::EmailAddress,
         &TransferUserAccountController::OnInputMailAddress},
        {"UserAccount_Transfer_PasswordTitle", UserLogic::PasswordLengthMax, eContentType::Password,
         &TransferUserAccountController::OnInputPassword},
    };
    // Copes with a template whose row count differs from the table. With five rows, 0 to 2 are
    // filled and 3 and 4 are hidden; with two, the password entry is left unused.
    for (size_t i = 0; i < v->textInputUIList.size(); ++i) {
        TakeOverTextInputUI& row = v->textInputUIList[i];
        const bool used = i < std::size(rows);
        // Switches the title's parent object rather than the text alone.
        if (row.titleText) row.titleText->gameObject()->GetParent()->SetActive(used);
        if (!used) continue;
        SetText(row.titleText.Get(), TextManager::GetText(rows[i].title));
        // The setter pointer is captured by value because the table is a local that is gone by the
        // time the user types.
        SetupInput(
            row.inputField.Get(), rows[i].limit, rows[i].type,
            engine::IfAlive(this, [store = rows[i].store](TransferUserAccountController& s,
                                                          const std::string& text) { (s.*store)(text); }));
        SetFieldText(row.inputField.Get(), "");
    }
    SetText(v->guideText.Get(), TextManager::GetText("UserAccount_Transfer_Guide"));
    SetText(v->reissueButtonText.Get(), TextManager::GetText("UserAccount_Transfer_ReissueButton"));
    SetText(v->reissueGuideText.Get(), TextManager::GetText("UserAccount_Transfer_ReissueGuide"));
    UIUtil::SetButtonClickListener(
        v->reissueButton.Get(),
        engine::IfAlive(this, &TransferUserAccountController::OnReissuePasswordRequest));
}

void TransferUserAccountController::TransferUserAccountState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // Runs on each entry to this page, so the password has to be typed again after coming
        // back, while the code and mail address are kept.
        password.clear();
        // The field must not keep showing a password that is no longer going to be sent.
        SetFieldText(Row(transfer.Get(), static_cast<int>(eInputUI::Password)), "");
        ResetBaseWindow();
        SetTitleText(TextManager::GetText("UserAccount_Transfer_Title"));
        SetupYesNoButton(TextManager::GetText("CommonDecide"),
                         engine::IfAlive(this, &TransferUserAccountController::OnTransferUserAccountRequest),
                         TextManager::GetText("CommonPagePrev"),
                         engine::IfAlive(this, &TransferUserAccountController::OnTransferUserAccountCancel));
        // The back key shares the handler of the previous-page button; OnCancel removes this entry
        // again.
        PushBackKey(engine::IfAlive(this, &TransferUserAccountController::OnTransferUserAccountCancel));
        SetPanelActive(transfer.Get(), true);
    } else {
        StepPage(c, transfer.Get());
    }
}

// BeginRequest comes before the send so that the page already counts as waiting when the reply
// handler checks it.
void TransferUserAccountController::OnTransferUserAccountRequest() {
    const FSM::StateFunc page = S<&TransferUserAccountController::TransferUserAccountState>(this);
    if (!IsIdleIn(page)) return;
    BeginRequest();
    // All three arguments are strings and their order differs from the rows on screen, so a mix-up
    // would still compile.
    UserTransactionManager::Instance().TransferUserAccount(
        mailAddress, password, certificationCode,
        engine::IfAlive(this, [page](TransferUserAccountController& s, const TransferUserAccountResponse& r) {
            // A reply that arrives once the page no longer waits for it is dropped instead of
            // changing the state.
            if (!s.IsWaitingIn(page)) return;
            using R = eTransferUserAccountResult;
            // The result code is read only after the transfer itself succeeded.
            if (r.Error != eNetworkError::Success) return s.OnTransactionError(eErrorCode::Unknown);
            switch (static_cast<R>(r.result)) {
                case R::Success:
                    // Stored before the state change because closing the completion page passes
                    // this account on.
                    s.accountInfo = r.accountInfo;
                    return s.SetStateFunc(
                        s.S<&TransferUserAccountController::TransferUserAccountCompleteState>(&s));
                case R::UncertificatedUser:
                    return s.OnTransactionError(eErrorCode::Certification);
                case R::TooManyRequest:
                    return s.OnRestrictionError("UserAccount_TransferFail_Title",
                                                "UserAccount_TransferFail_MessageFormat",
                                                r.restrictionRemoveTime);
            }
            // Each case above returns, so this is reached only by a result number that matches
            // none of them.
            s.OnUnknownResult();
        }));
}

// Serves both the button and the back key, and is ignored unless the input page is idle.
void TransferUserAccountController::OnTransferUserAccountCancel() {
    if (IsIdleIn(S<&TransferUserAccountController::TransferUserAccountState>(this))) OnCancel();
}

// Without a callback nothing happens at all: the back entry stays and no sound plays.
void TransferUserAccountController::OnCancel() {
    if (!onCancel) return;
    onCancel();
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

// The account is passed on as the reply delivered it, so the receiver must allow for null.
void TransferUserAccountController::OnTransferUserAccountCompleteCloseRequest() {
    if (IsInTransferUserAccountCompleteState() && onComplete) onComplete(accountInfo);
}

// Only the Init case does anything; the page is then left through its close handler.
void TransferUserAccountController::TransferUserAccountCompleteState(FSM::Case c) {
    if (c == FSM::Case::Init)
        ShowCompletePage(
            "UserAccountMenu_TransferButton",
            engine::IfAlive(this, &TransferUserAccountController::OnTransferUserAccountCompleteCloseRequest));
}
