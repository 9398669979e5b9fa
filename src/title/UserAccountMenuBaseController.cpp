/*
 * Runs the shared window and request handling behind the account screens. Open pushes a window on
 * the stacker and calls OnOpen once it is shown; a derived screen then moves between pages with
 * SetStateFunc, and Close plays the closing animation before popping the window. The page lives in
 * stateMachine, while subStateMachine tells whether that page is idle or waiting for a reply.
 * Requests start only from an idle page and replies count only on a waiting one. A failure stores
 * its texts and the current page, shows the error page, and returns to the stored page when
 * dismissed.
 */
#include "title/UserAccountMenuBaseController.h"

#include "title/UserAccountMenuController.h"

#include "backup/LocalBackup.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/Debug.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "title/ChangeMailAddressController.h"
#include "title/ChangePasswordController.h"
#include "title/ChangeSecretQuestionController.h"
#include "title/RegisterUserAccountController.h"
#include "title/TitleComponents.h"
#include "title/TransferUserAccountController.h"
#include "title/UserTransactionManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

namespace {

// Component types are registered before the template is instantiated, so its stacker can be found
// on the new object. The result is null when the template is missing or has no stacker, and Open
// copes with that by running without a window.
UIPopupWindowStacker* MakeStacker(const std::string& pref, engine::Transform* parent) {
    RegisterUIComponents();
    engine::GameObject* go = engine::Template::Instantiate(pref, parent);
    return go ? go->GetComponent<UIPopupWindowStacker>() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(active);
}

}  // namespace

const char* UserAccountMenuBaseController::ErrorMessageKey(eErrorCode code) {
    switch (code) {
        case eErrorCode::UnconfirmedMailAddress:
            return "UserAccount_TransactionFail_UnconfirmedMailAddress";
        case eErrorCode::RegisteredMailAddress:
            return "UserAccount_TransactionFail_RegisteredMailAddress";
        case eErrorCode::InvalidPassword:
            return "UserAccount_TransactionFail_InvalidPassword";
        case eErrorCode::SamePassword:
            return "UserAccount_TransactionFail_SamePassword";
        case eErrorCode::Certification:
            return "UserAccount_TransactionFail_Authentication";
        default:
            return "UserAccount_TransactionFail_Unknown";
    }
}

// The page and request machines both start in State_Default, which IsIdleIn compares against. The
// stacker is made here, so Awake has to run before Open for a window to appear.
void UserAccountMenuBaseController::Awake() {
    InitStateMachines(FSM::State_Default);
    subStateMachine.Init(FSM::State_Default);
    errorOccuredState = FSM::StateFunc();
    stacker = MakeStacker(prefPopupStacker, transform());
}

void UserAccountMenuBaseController::Update() {
    superStateMachine.Update();
}

// Pushes the window, blanks it, and plays its opening animation. OnOpen runs before the caller's
// callback, so the screen's panels exist by the time the caller hears of it. With no window or no
// animator, both run at once inside this call, so the caller is not left waiting.
void UserAccountMenuBaseController::Open(Action onAnimationEnd) {
    UIPopupWindowStacker* s = stacker.Get();
    engine::GameObject* window = s ? s->Push(prefWindow) : nullptr;
    windowView = window ? window->GetComponent<WindowBView>() : nullptr;
    ResetBaseWindow();
    WindowBView* v = windowView.Get();
    auto opened = engine::IfAlive(this, [onAnimationEnd](UserAccountMenuBaseController& me) {
        me.OnOpen();
        if (onAnimationEnd) onAnimationEnd();
    });
    if (v && v->animator)
        StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, v->openAnimatorStateName, opened));
    else
        opened();
}

// The callback is stored before the state is requested, because CloseState reads it from onClose
// when the animation ends.
void UserAccountMenuBaseController::Close(Action onAnimationEnd) {
    onClose = std::move(onAnimationEnd);
    SetStateFunc(State<&UserAccountMenuBaseController::CloseState>());
}

void UserAccountMenuBaseController::CloseState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    WindowBView* v = windowView.Get();
    // Cleared before the animation starts, so the title, text and button setters, which all go
    // through windowView, do nothing on a closing window. The local pointer still reaches the
    // animator.
    windowView = nullptr;
    auto closed = engine::IfAlive(this, [](UserAccountMenuBaseController& me) {
        // The window is popped first, then the derived screen cleans up in OnClose, and the
        // owner's callback comes last because it may destroy this controller. Calling a local copy
        // keeps the function object alive even if that happens.
        if (UIPopupWindowStacker* s = me.stacker.Get()) s->Pop();
        me.OnClose();
        if (auto done = me.onClose) done();
    });
    if (v && v->animator)
        StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, v->closeAnimatorStateName, closed));
    else
        closed();
}

// Brings the window back to a blank state that each page can build on: texts empty, scroll bar,
// icon and all three buttons hidden. The guide text is switched on again as well, so a page that
// hid it does not affect the next one. Click listeners are left as they are; the button setup
// methods set them.
void UserAccountMenuBaseController::ResetBaseWindow() {
    WindowBView* v = windowView.Get();
    if (!v) return;
    if (v->titleText) v->titleText->text.clear();
    if (v->text) {
        v->text->gameObject()->SetActive(true);
        v->text->text.clear();
    }
    if (v->scrollBar) v->scrollBar->gameObject()->SetActive(false);
    SetActive(v->yesButtonRoot, false);
    SetActive(v->noButtonRoot, false);
    SetActive(v->okButtonRoot, false);
    if (v->iconRoot) v->iconRoot->gameObject()->SetActive(false);
}

void UserAccountMenuBaseController::SetTitleText(const std::string& text) {
    if (WindowBView* v = windowView.Get(); v && v->titleText) v->titleText->text = text;
}

void UserAccountMenuBaseController::SetGuideText(const std::string& text) {
    if (WindowBView* v = windowView.Get(); v && v->text) v->text->text = text;
}

// Yes/no and OK are exclusive layouts: each setup method shows its own buttons and hides the
// other's, so switching needs no ResetBaseWindow in between. Without a window the actions are
// dropped.
void UserAccountMenuBaseController::SetupYesNoButton(const std::string& yesText, Action yesAction,
                                                     const std::string& noText, Action noAction) {
    WindowBView* v = windowView.Get();
    if (!v) return;
    SetActive(v->yesButtonRoot, true);
    SetActive(v->noButtonRoot, true);
    SetActive(v->okButtonRoot, false);
    if (v->yesButtonText) v->yesButtonText->text = yesText;
    if (v->noButtonText) v->noButtonText->text = noText;
    UIUtil::SetButtonClickListener(v->yesButton.Get(), std::move(yesAction));
    UIUtil::SetButtonClickListener(v->noButton.Get(), std::move(noAction));
}

void UserAccountMenuBaseController::SetupOKButton(const std::string& okText, Action okAction) {
    WindowBView* v = windowView.Get();
    if (!v) return;
    SetActive(v->yesButtonRoot, false);
    SetActive(v->noButtonRoot, false);
    SetActive(v->okButtonRoot, true);
    if (v->okButtonText) v->okButtonText->text = okText;
    UIUtil::SetButtonClickListener(v->okButton.Get(), std::move(okAction));
}

void UserAccountMenuBaseController::OnTransactionError(eErrorCode code) {
    OnError(TextManager::GetText("UserAccount_TransactionFail_Title"),
            engine::Format(TextManager::GetText("UserAccount_TransactionFail_GuideFormat"),
                           TextManager::GetText(ErrorMessageKey(code))));
}

// Keeps the texts and the page that failed as members, since ErrorState reads them later. The page
// must be recorded before SetStateFunc, while stateMachine still holds it. For example, a failure
// on page P stores P, and the OK button then requests P again.
void UserAccountMenuBaseController::OnError(const std::string& title, const std::string& message) {
    errorTitle = title;
    errorMessage = message;
    errorOccuredState = stateMachine.Curr();
    SetStateFunc(State<&UserAccountMenuBaseController::ErrorState>());
}

bool UserAccountMenuBaseController::IsInErrorState() const {
    return IsState<&UserAccountMenuBaseController::ErrorState>();
}

void UserAccountMenuBaseController::ErrorState(FSM::Case c) {
    // Shared by the OK button and the back key. The state check turns a second press, after the
    // error page has been left, into nothing, so it cannot pull the player back from a later page.
    auto back = engine::IfAlive(this, [](UserAccountMenuBaseController& me) {
        if (me.IsInErrorState()) me.SetStateFunc(me.errorOccuredState);
    });
    if (c == FSM::Case::Init) {
        ResetBaseWindow();
        SetTitleText(errorTitle);
        SetGuideText(errorMessage);
        SetupOKButton(TextManager::GetText("UserAccount_TransactionFail_BackButton"), back);
        // Pairs with the Pop in the Exit case; the two must stay balanced, or the back key would
        // act for the wrong page.
        BackBtnMgr::Push([back] {
            SoundManager::PlaySE("COMMON_CANCEL", false);
            back();
        });
    } else if (c == FSM::Case::Exit) {
        BackBtnMgr::Pop();
    }
}

// True when this page is current and no request is running. Pages check it before acting on a
// button, which blocks a second tap as well as a tap on a page already left.
bool UserAccountMenuBaseController::IsIdleIn(const FSM::StateFunc& page) const {
    return stateMachine.Curr() == page && subStateMachine.Curr() == FSM::StateFunc(&FSM::State_Default);
}

bool UserAccountMenuBaseController::IsWaitingIn(const FSM::StateFunc& page) const {
    return stateMachine.Curr() == page &&
           subStateMachine.Curr() == const_cast<UserAccountMenuBaseController*>(this)
                                         ->State<&UserAccountMenuBaseController::WaitResponseState>();
}

// WaitResponseState has an empty body. It serves purely as a marker that makes IsIdleIn false and
// IsWaitingIn true until EndRequest.
void UserAccountMenuBaseController::BeginRequest() {
    // At once, so a second tap in the same frame already meets the guard.
    subStateMachine.ChangeStateImmediate(State<&UserAccountMenuBaseController::WaitResponseState>());
}

void UserAccountMenuBaseController::EndRequest() {
    subStateMachine.ChangeStateImmediate(FSM::State_Default);
}

void UserAccountMenuBaseController::PushBackKey(Action action) {
    BackBtnMgr::Push([action] {
        SoundManager::PlaySE("COMMON_CANCEL", false);
        if (action) action();
    });
}

// Covers Exec and Exit only. A page's Init must show its panel and push exactly one back-key entry
// itself, because Exit hides the one and pops the other. Ending the request on Exit also frees the
// next page to send its own.
void UserAccountMenuBaseController::StepPage(FSM::Case c, engine::Component* panel) {
    if (c == FSM::Case::Exec) {
        subStateMachine.Update();
    } else if (c == FSM::Case::Exit) {
        EndRequest();
        SetPanelActive(panel, false);
        BackBtnMgr::Pop();
    }
}

// Does nothing unless the page is idle, then marks it waiting before the call goes out. The reply
// checks page and marker again, so one that arrives after the player has left the page is ignored.
// The address is captured by value, so the confirmed address is the one sent even if the input
// field has changed since.
void UserAccountMenuBaseController::SendConfirmationMail(const FSM::StateFunc& page,
                                                         const std::string& address) {
    if (!IsIdleIn(page)) return;
    BeginRequest();
    UserTransactionManager::Instance().ConfirmMailAddress(
        address, engine::IfAlive(this, [page, address](UserAccountMenuBaseController& s,
                                                       const ConfirmMailAddressResponse& r) {
            if (!s.IsWaitingIn(page)) return;
            using R = eConfirmMailAddressResult;
            // The transport error is checked first, because the result code means something only
            // when the exchange itself succeeded.
            if (r.Error != eNetworkError::Success) return s.OnTransactionError(eErrorCode::Unknown);
            switch (static_cast<R>(r.result)) {
                case R::Success:
                    // The hook runs while the page still counts as waiting, so an override cannot
                    // start another guarded request from inside it. The failure branches skip
                    // EndRequest and rely on the page's Exit, through StepPage, to clear the
                    // marker.
                    s.OnMailAddressConfirmed(address);
                    s.EndRequest();
                    return;
                case R::RegisteredMailAddress:
                    return s.OnTransactionError(eErrorCode::RegisteredMailAddress);
                case R::InvalidParameter:
                    return s.OnTransactionError(eErrorCode::Unknown);
                case R::TooManyRequest:
                    return s.OnRestrictionError("UserAccount_SendMailFail_Title",
                                                "UserAccount_SendMailFail_Interval_MessageFormat",
                                                r.restrictionRemoveTime);
            }
            // Reached only when the cast value matches no case, since every case above returns.
            s.OnUnknownResult();
        }));
}

void UserAccountMenuBaseController::OnUnknownResult() {
    OnTransactionError(eErrorCode::Unknown);
}

void UserAccountMenuBaseController::OnRestrictionError(const char* titleKey, const char* formatKey,
                                                       const engine::DateTime& until) {
    OnError(TextManager::GetText(titleKey),
            engine::Format(TextManager::GetText(formatKey), until.ToString("yyyy-MM-dd HH:mm:ss")));
}

void UserAccountMenuBaseController::ShowCompletePage(const char* operationKey, Action ok) {
    ResetBaseWindow();
    SetTitleText(TextManager::GetText("UserAccount_TransactionComplete_Title"));
    SetGuideText(engine::Format(TextManager::GetText("UserAccount_TransactionComplete_GuideFormat"),
                                TextManager::GetText(operationKey)));
    SetupOKButton(TextManager::GetText("CommonClose"), std::move(ok));
}

void UserAccountMenuBaseController::SetPanelActive(engine::Component* panel, bool active) {
    if (panel) panel->gameObject()->SetActive(active);
}

// The panel hangs under the window, or under this controller when there is no window. It starts
// hidden, so a screen can build all its panels up front and let each page show its own. Callers
// must handle null for a missing template.
engine::GameObject* UserAccountMenuBaseController::MakePanelObject(const std::string& pref) {
    WindowBView* v = windowView.Get();
    engine::GameObject* go = engine::Template::Instantiate(pref, v ? v->transform() : transform());
    if (!go) {
        Debug::LogWarning("account screen: no panel at " + pref);
        return nullptr;
    }
    go->SetActive(false);
    return go;
}

void UserAccountMenuBaseController::SetupInput(engine::InputField* field, int limit,
                                               engine::InputField::eContentType type,
                                               std::function<void(const std::string&)> store) {
    if (!field) return;
    field->characterLimit = limit;
    field->contentType = type;
    // Old listeners go first, so setting up the same field twice does not store its text twice.
    field->onEndEdit.RemoveAllListeners();
    field->onEndEdit.AddListener(std::move(store));
}

void UserAccountMenuBaseController::SetupQuestionDropdown(engine::Dropdown* dropdown,
                                                          const MasterList<SecretQuestionMasterInfo>& list,
                                                          std::function<void(int)> choose) {
    if (!dropdown) return;
    dropdown->options.clear();
    // A null entry still adds an option, with an empty sentence, so that option index and list
    // index stay equal. With a list of A, null, C, choosing index 2 reports C's id and choosing
    // index 1 reports nothing.
    if (list)
        for (const auto& q : *list) dropdown->options.push_back({q ? q->sentence : std::string()});
    UIUtil::ResetDropdownLayer(dropdown);
    dropdown->onValueChanged.RemoveAllListeners();
    // The list is captured by value because the choice comes long after this call has returned.
    dropdown->onValueChanged.AddListener([list, choose](int i) {
        if (!list || i < 0 || static_cast<size_t>(i) >= list->size() || !(*list)[static_cast<size_t>(i)])
            return;
        if (choose) choose((*list)[static_cast<size_t>(i)]->secretQuestionID);
    });
    // Shows the first question without calling choose, so the caller has to take the matching
    // starting id from FirstQuestionID.
    dropdown->SetValueWithoutNotify(0);
    dropdown->RefreshShownValue();
}

int UserAccountMenuBaseController::FirstQuestionID(const MasterList<SecretQuestionMasterInfo>& list) {
    return list && !list->empty() && list->front() ? list->front()->secretQuestionID : 0;
}

// Counts UTF-8 characters rather than bytes by skipping continuation bytes, whose top two bits are
// 10. For the bytes 61 C3 A9, the first two count and A9 does not, since A9 & C0 is 80, so the
// result is two stars.
std::string UserAccountMenuBaseController::Masked(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return std::string(n, '*');
}

// Sets the text without notifying, so filling a field from code does not look like an edit by the
// player.
void UserAccountMenuBaseController::SetFieldText(engine::InputField* field, const std::string& text) {
    if (field) field->SetTextWithoutNotify(text);
}

void UserAccountMenuBaseController::SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}
