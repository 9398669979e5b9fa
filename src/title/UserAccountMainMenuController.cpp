/*
 * Builds the account menu window and maps its buttons to callbacks given by the owner. Awake
 * creates the window and wires the buttons, Init then fills in the callbacks and enables the
 * buttons that fit the account, and Open and Close play the window's animations. Awake has to run
 * before Init, which needs the view to set the buttons. The close callback sits in a shared
 * Action, so the back key entry can use it independently of this object.
 */
#include "title/UserAccountMainMenuController.h"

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

// Component types are registered before the template is instantiated, since its components are
// created from them. Gives null if the template or its stacker component is missing.
UIPopupWindowStacker* MakeStacker(const std::string& pref, engine::Transform* parent) {
    RegisterUIComponents();
    engine::GameObject* go = engine::Template::Instantiate(pref, parent);
    return go ? go->GetComponent<UIPopupWindowStacker>() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(active);
}

}  // namespace

// --- Main menu ---

const char* const UserAccountMainMenuController::ButtonTextIDList[ContentNum] = {
    "UserAccountMenu_RegisterButton", "UserAccountMenu_ChangeMailAddressButton",
    "UserAccountMenu_ChangePasswordButton", "UserAccountMenu_ChangeSecretQuestionButton",
    "UserAccountMenu_TransferButton"};

// If the window or its view cannot be made, it returns before the back key entry is pushed.
void UserAccountMainMenuController::Awake() {
    stacker = MakeStacker(prefPopupStacker, transform());
    UIPopupWindowStacker* s = stacker.Get();
    engine::GameObject* window = s ? s->Push(prefWindow) : nullptr;
    view = window ? window->GetComponent<WindowCView>() : nullptr;
    WindowCView* v = view.Get();
    if (!v) return;
    if (v->titleText) v->titleText->text = TextManager::GetText("UserAccountMenu_Title");
    if (v->titleIcon) v->titleIcon->gameObject()->SetActive(false);
    // One index ties together a button, its text and its callback: entry 4 shows the transfer text
    // and calls onButtonClick[4]. Entries beyond ContentNum are hidden.
    for (size_t i = 0; i < v->newsIconButtonList.size(); ++i) {
        WindowCView::NewsIconButton& entry = v->newsIconButtonList[i];
        if (i >= static_cast<size_t>(ContentNum)) {
            SetActive(entry.root, false);
            continue;
        }
        SetActive(entry.root, true);
        if (entry.buttonText) entry.buttonText->text = TextManager::GetText(ButtonTextIDList[i]);
        SetActive(entry.newsRoot, false);
        if (entry.iconImage) entry.iconImage->gameObject()->SetActive(false);
        // The callback is looked up at the press, not captured here, because Init sets it after
        // the buttons are wired.
        UIUtil::SetButtonClickListener(entry.button.Get(),
                                       engine::IfAlive(this, [i](UserAccountMainMenuController& s) {
                                           if (s.onButtonClick[i]) s.onButtonClick[i]();
                                       }));
    }
    UIUtil::SetButtonClickListener(v->closeButton.Get(),
                                   engine::IfAlive(this, &UserAccountMainMenuController::OnClose));
    if (v->closeButtonText) v->closeButtonText->text = TextManager::GetText("CommonClose");
    // The entry stays when the window goes for an account screen; reached later, it calls the
    // close request (which the menu then ignores) and removes itself.
    std::shared_ptr<Action> close = onCloseRequest;
    // Captures the shared Action instead of this, so the entry stays valid after the controller is
    // destroyed and still sees the callback that Init assigns later.
    BackBtnMgr::Push([close] {
        if (*close) (*close)();
        BackBtnMgr::Pop();
    });
}

// Does the same as the back key entry, including the Pop, so closing by button does not leave that
// entry behind.
void UserAccountMainMenuController::OnClose() {
    if (*onCloseRequest) (*onCloseRequest)();
    BackBtnMgr::Pop();
}

// The callbacks must be stored in the order of ButtonTextIDList. The close request is written into
// the existing shared Action; replacing the pointer would leave the back key entry holding the
// old, empty one.
void UserAccountMainMenuController::Init(const UserAccountInfo* accountInfo, Action onRegisterUserAccount,
                                         Action onChangeMailAddress, Action onChangePassword,
                                         Action onChangeSecretQuestion, Action onTransferUserAccount,
                                         Action closeRequest) {
    onButtonClick[0] = std::move(onRegisterUserAccount);
    onButtonClick[1] = std::move(onChangeMailAddress);
    onButtonClick[2] = std::move(onChangePassword);
    onButtonClick[3] = std::move(onChangeSecretQuestion);
    onButtonClick[4] = std::move(onTransferUserAccount);
    *onCloseRequest = std::move(closeRequest);
    WindowCView* v = view.Get();
    if (!v) return;
    // A null account counts as unregistered: registering is then enabled and the three change
    // buttons are disabled.
    const bool registered = UserLogic::IsRegisteredUserAccountInfo(accountInfo);
    // Skips a button the template does not have.
    auto enable = [v](eContent c, bool on) {
        const size_t i = static_cast<size_t>(c);
        if (i < v->newsIconButtonList.size())
            if (engine::Button* b = v->newsIconButtonList[i].button.Get()) b->interactable = on;
    };
    // Registering and changing exclude each other. The transfer button is not touched, so it keeps
    // its state from the template in both cases.
    enable(eContent::RegisterUserAccount, !registered);
    enable(eContent::ChangeMailAddress, registered);
    enable(eContent::ChangePassword, registered);
    enable(eContent::ChangeSecretQuestion, registered);
}

// Without an animator the callback runs at once, before this returns; otherwise it is handed to
// the routine that waits for the animation. Callers must cope with both timings.
void UserAccountMainMenuController::Open(Action onAnimationEnd) {
    WindowCView* v = view.Get();
    engine::Animator* a = v ? v->animator.Get() : nullptr;
    if (!a) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(a, v->openAnimatorStateName, std::move(onAnimationEnd)));
}

// Only plays the closing animation, with the same immediate callback when there is no animator.
// Removing the window and the back key entry is not done here.
void UserAccountMainMenuController::Close(Action onAnimationEnd) {
    WindowCView* v = view.Get();
    engine::Animator* a = v ? v->animator.Get() : nullptr;
    if (!a) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(a, v->closeAnimatorStateName, std::move(onAnimationEnd)));
}
