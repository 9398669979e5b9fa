/*
 * Drives the pages that replace a registered mail address: an input page and a completion page,
 * each a state function of the screen state machine. Init stores the callbacks and the old address
 * and has to run before OnOpen, whose input page reads them. The input listeners copy typed text
 * into members, and OnChange sends those members once the entered address has been confirmed. The
 * answer either moves the machine to the completion page or reports an error code.
 */
#include "title/ChangeMailAddressController.h"

#include "engine/core/IfAlive.h"
#include "frame/TextManager.h"
#include "title/UserTransactionManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIUtil.h"

using eContentType = engine::InputField::eContentType;

// A page is identified by its state function, so this compares the machine's current one with the
// one S yields for this object. The const_cast is there because S is given a non-const pointer;
// nothing is modified here.
bool ChangeMailAddressController::IsInChangeMailAddressState() const {
    auto* self = const_cast<ChangeMailAddressController*>(this);
    return ScreenMachine().Curr() == self->S<&ChangeMailAddressController::ChangeMailAddressState>(self);
}

bool ChangeMailAddressController::IsInCompleteState() const {
    auto* self = const_cast<ChangeMailAddressController*>(this);
    return ScreenMachine().Curr() == self->S<&ChangeMailAddressController::CompleteState>(self);
}

// Keeps the first character whole even when it takes several UTF-8 bytes. Continuation bytes have
// the bit pattern 10xxxxxx, so the loop steps over them: for "abc" first stays 1 and "bc" is
// masked, while a leading three-byte character moves first to 3. Cutting at byte 1 there would
// leave a broken character on screen.
std::string ChangeMailAddressController::MaskedMailAddress(const std::string& mailAddress) {
    if (mailAddress.empty()) return std::string();
    size_t first = 1;
    while (first < mailAddress.size() && (static_cast<unsigned char>(mailAddress[first]) & 0xC0) == 0x80)
        ++first;
    return mailAddress.substr(0, first) + Masked(mailAddress.substr(first));
}

// Starts a fresh session: typed values and any earlier confirmation are dropped, so an address
// confirmed last time has to be confirmed again. The panel isn't touched here; its fields are
// refilled when the input page is entered.
void ChangeMailAddressController::Init(const std::string& mailAddress, Action cancel,
                                       std::function<void(const std::string&)> complete) {
    onCancel = std::move(cancel);
    onComplete = std::move(complete);
    oldMailAddress = mailAddress;
    password.clear();
    newMailAddress.clear();
    isMailAddressConfirmed = false;
    m_ConfirmedMailAddress.clear();
}

void ChangeMailAddressController::OnOpen() {
    // The panel and its listeners are set up once and reused on later opens. That works because
    // the listeners read the members when they fire, not the values present at setup.
    if (!changeMailAddressView) {
        changeMailAddressView = MakePanel<TakeOverDataEX1View>(prefChangeMailAddress);
        if (TakeOverDataEX1View* v = changeMailAddressView.Get()) {
            SetText(v->oldMailAddressTitleText.Get(),
                    TextManager::GetText("UserAccount_ChangeMailAddress_OldMailAddressTitle"));
            SetText(v->newMailAddressTitleText.Get(),
                    TextManager::GetText("UserAccount_ChangeMailAddress_NewMailAddressTitle"));
            SetupInput(v->newMailAddressInputField.Get(), 256, eContentType::EmailAddress,
                       engine::IfAlive(this, [](ChangeMailAddressController& s, const std::string& text) {
                           s.newMailAddress = text;
                       }));
            SetText(v->newMailAddressConfirmButtonText.Get(),
                    TextManager::GetText("UserAccount_ChangeMailAddress_SendMailButton"));
            UIUtil::SetButtonClickListener(
                v->newMailAddressConfirmButton.Get(),
                engine::IfAlive(this, [](ChangeMailAddressController& s) {
                    // Passes the input page's state function along with the address as it stands
                    // at the moment of the click.
                    s.SendConfirmationMail(s.S<&ChangeMailAddressController::ChangeMailAddressState>(&s),
                                           s.newMailAddress);
                }));
            SetText(v->newMailAddressConfirmGuideText.Get(),
                    TextManager::GetText("UserAccount_ChangeMailAddress_SendMailGuide"));
            SetText(v->passwordTitleText.Get(),
                    TextManager::GetText("UserAccount_ChangeMailAddress_PasswordTitle"));
            SetupInput(v->passwordInputField.Get(), UserLogic::PasswordLengthMax, eContentType::Password,
                       engine::IfAlive(this, [](ChangeMailAddressController& s, const std::string& text) {
                           s.password = text;
                       }));
            SetText(v->passwordGuideText.Get(),
                    TextManager::GetText("UserAccount_ChangeMailAddress_PasswordGuide"));
        }
    }
    SetStateFunc(S<&ChangeMailAddressController::ChangeMailAddressState>(this));
}

void ChangeMailAddressController::ChangeMailAddressState(FSM::Case c) {
    const FSM::StateFunc page = S<&ChangeMailAddressController::ChangeMailAddressState>(this);
    if (c == FSM::Case::Init) {
        // The password has to be typed again on each entry to the page, while the new address is
        // kept and written back into its field below.
        password.clear();
        // One handler serves both the "previous page" button and the back key. It captures the
        // page by value and does nothing unless the controller is idle on that page, so it can't
        // cancel in the middle of a request.
        auto no = engine::IfAlive(this, [page](ChangeMailAddressController& s) {
            if (s.IsIdleIn(page) && s.onCancel) s.onCancel();
        });
        ResetBaseWindow();
        SetTitleText(TextManager::GetText("UserAccount_ChangeMailAddress_Title"));
        SetupYesNoButton(TextManager::GetText("CommonChange"),
                         engine::IfAlive(this, &ChangeMailAddressController::OnChange),
                         TextManager::GetText("CommonPagePrev"), no);
        if (TakeOverDataEX1View* v = changeMailAddressView.Get()) {
            SetText(v->oldMailAddressText.Get(), MaskedMailAddress(oldMailAddress));
            SetFieldText(v->newMailAddressInputField.Get(), newMailAddress);
            SetFieldText(v->passwordInputField.Get(), "");
            SetPanelActive(v, true);
        }
        PushBackKey(no);
    } else {
        StepPage(c, changeMailAddressView.Get());
    }
}

// Keeps the address as well as the flag, because the input field can still be edited after the
// confirmation.
void ChangeMailAddressController::OnMailAddressConfirmed(const std::string& address) {
    isMailAddressConfirmed = true;
    m_ConfirmedMailAddress = address;
}

void ChangeMailAddressController::OnChange() {
    const FSM::StateFunc page = S<&ChangeMailAddressController::ChangeMailAddressState>(this);
    if (!IsIdleIn(page)) return;
    // The confirmation counts only for the exact text it was given for. Confirm A, then edit the
    // field to B, and the change is refused here without a request; restoring A makes it pass
    // again.
    if (!isMailAddressConfirmed || m_ConfirmedMailAddress != newMailAddress)
        return OnTransactionError(eErrorCode::UnconfirmedMailAddress);
    // The waiting state has to be set before the request goes out, because the answer handler
    // discards anything that arrives while the page isn't waiting.
    BeginRequest();
    UserTransactionManager::Instance().ChangeMailAddress(
        password, newMailAddress,
        engine::IfAlive(this, [page](ChangeMailAddressController& s, const ChangeMailAddressResponse& r) {
            // Drops an answer that comes after the page was left or stopped waiting, so it can't
            // switch pages or raise an error somewhere else.
            if (!s.IsWaitingIn(page)) return;
            using R = eChangeMailAddressResult;
            // The result code is looked at only after the transport succeeded; a failed request is
            // reported as Unknown whatever result holds.
            if (r.Error != eNetworkError::Success) return s.OnTransactionError(eErrorCode::Unknown);
            // Each listed case returns, and there is no default, so a number outside the enum
            // falls out of the switch and reaches OnUnknownResult.
            switch (static_cast<R>(r.result)) {
                case R::Success:
                    return s.SetStateFunc(s.S<&ChangeMailAddressController::CompleteState>(&s));
                case R::UncertificatedUser:
                    return s.OnTransactionError(eErrorCode::Certification);
                case R::RegisteredMailAddress:
                    return s.OnTransactionError(eErrorCode::RegisteredMailAddress);
                case R::InvalidPassword:
                    return s.OnTransactionError(eErrorCode::InvalidPassword);
                case R::InvalidParameter:
                    return s.OnTransactionError(eErrorCode::Unknown);
            }
            s.OnUnknownResult();
        }));
}

void ChangeMailAddressController::CompleteState(FSM::Case c) {
    if (c == FSM::Case::Init)
        ShowCompletePage("UserAccountMenu_ChangeMailAddressButton",
                         engine::IfAlive(this, [](ChangeMailAddressController& s) {
                             // Hands the new address to the caller, which had supplied the old one
                             // through Init. The state check ignores a press once the completion
                             // page is no longer current.
                             if (s.IsInCompleteState() && s.onComplete) s.onComplete(s.newMailAddress);
                         }));
}
