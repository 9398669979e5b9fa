#include "title/UserAccountMenuController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/Debug.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "title/UserTransactionManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"
#include "ui/WindowViews.h"

namespace {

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

void UserAccountMainMenuController::Awake() {
    stacker = MakeStacker(prefPopupStacker, transform());
    UIPopupWindowStacker* s = stacker.Get();
    engine::GameObject* window = s ? s->Push(prefWindow) : nullptr;
    view = window ? window->GetComponent<WindowCView>() : nullptr;
    WindowCView* v = view.Get();
    if (!v) return;
    if (v->titleText) v->titleText->text = TextManager::GetText("UserAccountMenu_Title");
    if (v->titleIcon) v->titleIcon->gameObject()->SetActive(false);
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
    BackBtnMgr::Push([close] {
        if (*close) (*close)();
        BackBtnMgr::Pop();
    });
}

void UserAccountMainMenuController::OnClose() {
    if (*onCloseRequest) (*onCloseRequest)();
    BackBtnMgr::Pop();
}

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
    const bool registered = UserLogic::IsRegisteredUserAccountInfo(accountInfo);
    auto enable = [v](eContent c, bool on) {
        const size_t i = static_cast<size_t>(c);
        if (i < v->newsIconButtonList.size())
            if (engine::Button* b = v->newsIconButtonList[i].button.Get()) b->interactable = on;
    };
    enable(eContent::RegisterUserAccount, !registered);
    enable(eContent::ChangeMailAddress, registered);
    enable(eContent::ChangePassword, registered);
    enable(eContent::ChangeSecretQuestion, registered);
}

void UserAccountMainMenuController::Open(Action onAnimationEnd) {
    WindowCView* v = view.Get();
    engine::Animator* a = v ? v->animator.Get() : nullptr;
    if (!a) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(a, v->openAnimatorStateName, std::move(onAnimationEnd)));
}

void UserAccountMainMenuController::Close(Action onAnimationEnd) {
    WindowCView* v = view.Get();
    engine::Animator* a = v ? v->animator.Get() : nullptr;
    if (!a) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(a, v->closeAnimatorStateName, std::move(onAnimationEnd)));
}

// --- Account screen base ---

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

void UserAccountMenuBaseController::Awake() {
    InitStateMachines(FSM::State_Default);
    subStateMachine.Init(FSM::State_Default);
    errorOccuredState = FSM::StateFunc();
    stacker = MakeStacker(prefPopupStacker, transform());
}

void UserAccountMenuBaseController::Update() {
    superStateMachine.Update();
}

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

void UserAccountMenuBaseController::Close(Action onAnimationEnd) {
    onClose = std::move(onAnimationEnd);
    SetStateFunc(State<&UserAccountMenuBaseController::CloseState>());
}

void UserAccountMenuBaseController::CloseState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    WindowBView* v = windowView.Get();
    windowView = nullptr;
    auto closed = engine::IfAlive(this, [](UserAccountMenuBaseController& me) {
        if (UIPopupWindowStacker* s = me.stacker.Get()) s->Pop();
        me.OnClose();
        if (auto done = me.onClose) done();
    });
    if (v && v->animator)
        StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, v->closeAnimatorStateName, closed));
    else
        closed();
}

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
    auto back = engine::IfAlive(this, [](UserAccountMenuBaseController& me) {
        if (me.IsInErrorState()) me.SetStateFunc(me.errorOccuredState);
    });
    if (c == FSM::Case::Init) {
        ResetBaseWindow();
        SetTitleText(errorTitle);
        SetGuideText(errorMessage);
        SetupOKButton(TextManager::GetText("UserAccount_TransactionFail_BackButton"), back);
        BackBtnMgr::Push([back] {
            SoundManager::PlaySE("COMMON_CANCEL", false);
            back();
        });
    } else if (c == FSM::Case::Exit) {
        BackBtnMgr::Pop();
    }
}

// --- Account menu ---

void UserAccountMenuController::Awake() {
    InitStateMachines(FSM::State_Default);
    subStateMachine.Init(FSM::State_Default);
}

void UserAccountMenuController::Update() {
    superStateMachine.Update();
}

UserAccountMenuController* UserAccountMenuController::Create(const std::string& pref,
                                                             engine::Transform* parent) {
    RegisterUIComponents();
    engine::ComponentRegistry::Register<UserAccountMenuController>();
    engine::GameObject* go = engine::Template::Instantiate(pref, parent);
    if (!go) go = engine::GameObject::Create("UserAccountMenu", parent);
    UserAccountMenuController* menu = go->GetComponent<UserAccountMenuController>();
    return menu ? menu : go->AddComponent<UserAccountMenuController>();
}

void UserAccountMenuController::CloseAndDestroy() {
    engine::Ref<engine::GameObject> go(gameObject());
    Close([go] {
        if (engine::GameObject* g = go.Get()) engine::Object::Destroy(g);
    });
}

void UserAccountMenuController::Init(Action closeRequest, Action transfer) {
    onCloseRequest = std::move(closeRequest);
    onTransferUserAccount = std::move(transfer);
}

void UserAccountMenuController::Open(bool fromRegister) {
    startsFromRegisterMenu = fromRegister;
    SetStateFunc(State<&UserAccountMenuController::InitState>());
}

void UserAccountMenuController::Close(Action close) {
    onClose = std::move(close);
    SetStateFunc(State<&UserAccountMenuController::CloseState>());
}

void UserAccountMenuController::CloseWindow(engine::Ref<engine::GameObject>& window) {
    engine::GameObject* go = window.Get();
    if (!go) return;
    engine::Ref<engine::GameObject> ref(go);
    window = nullptr;
    auto destroy = [ref] {
        if (engine::GameObject* g = ref.Get()) engine::Object::Destroy(g);
    };
    if (auto* menu = go->GetComponent<UserAccountMainMenuController>())
        menu->Close(destroy);
    else if (auto* screenWindow = go->GetComponent<UserAccountMenuBaseController>())
        screenWindow->Close(destroy);
    else
        destroy();
    changeStateTask.push_back([ref] { return !ref; });
}

void UserAccountMenuController::InitState(FSM::Case c) {
    if (c == FSM::Case::Init) SetStateFunc(State<&UserAccountMenuController::GetUserAccountInfoState>());
}

void UserAccountMenuController::GetUserAccountInfoState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    UserTransactionManager::Instance().GetUserAccountInfo(
        engine::IfAlive(this, [](UserAccountMenuController& s, const GetUserAccountResponse& response) {
            s.accountInfo = response.Error == eNetworkError::Success ? response.accountInfo : nullptr;
            if (s.startsFromRegisterMenu && !UserLogic::IsRegisteredUserAccountInfo(s.accountInfo.get()))
                s.SetStateFunc(s.State<&UserAccountMenuController::RegisterUserAccountState>());
            else
                s.SetStateFunc(s.State<&UserAccountMenuController::MainMenuState>());
        }));
}

void UserAccountMenuController::MainMenuState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        engine::GameObject* go = engine::GameObject::Create("UserAccountMainMenu", transform());
        auto* menu = go->AddComponent<UserAccountMainMenuController>();
        mainMenu = menu;
        using Self = UserAccountMenuController;
        auto select = [this](FSM::StateFunc state) {
            return engine::IfAlive(this, [state](Self& s) {
                if (s.IsInMainMenuState()) s.SetStateFunc(state);
            });
        };
        menu->Init(accountInfo.get(), select(State<&Self::RegisterUserAccountState>()),
                   select(State<&Self::ChangeMailAddressState>()),
                   select(State<&Self::ChangePasswordState>()),
                   select(State<&Self::ChangeSecretQuestionState>()),
                   select(State<&Self::TransferUserAccountState>()), engine::IfAlive(this, [](Self& s) {
                       if (s.IsInMainMenuState() && s.onCloseRequest) s.onCloseRequest();
                   }));
        menu->Open(nullptr);
    } else if (c == FSM::Case::Exit) {
        engine::Ref<engine::GameObject> window(mainMenu ? mainMenu->gameObject() : nullptr);
        mainMenu = nullptr;
        CloseWindow(window);
    }
}

void UserAccountMenuController::ScreenState(FSM::Case c, const std::string& pref) {
    if (c == FSM::Case::Init) {
        RegisterUIComponents();
        engine::GameObject* go = engine::Template::Instantiate(pref, transform());
        auto* screenWindow = go ? go->GetComponent<UserAccountMenuBaseController>() : nullptr;
        if (!screenWindow) {
            // This account screen is not offered yet: back to the main menu.
            if (go) engine::Object::Destroy(go);
            Debug::LogWarning("UserAccountMenuController: no account screen at " + pref);
            SetStateFunc(State<&UserAccountMenuController::MainMenuState>());
            return;
        }
        screen = go;
        screenWindow->Open(nullptr);
    } else if (c == FSM::Case::Exit) {
        CloseWindow(screen);
    }
}

void UserAccountMenuController::RegisterUserAccountState(FSM::Case c) {
    ScreenState(c, prefRegister);
}

void UserAccountMenuController::ChangeMailAddressState(FSM::Case c) {
    ScreenState(c, prefChangeMailAddress);
}

void UserAccountMenuController::ChangePasswordState(FSM::Case c) {
    ScreenState(c, prefChangePassword);
}

void UserAccountMenuController::ChangeSecretQuestionState(FSM::Case c) {
    ScreenState(c, prefChangeSecretQuestion);
}

void UserAccountMenuController::TransferUserAccountState(FSM::Case c) {
    ScreenState(c, prefTransfer);
}

void UserAccountMenuController::CloseState(FSM::Case c) {
    if (c == FSM::Case::Init && onClose) {
        auto done = std::move(onClose);
        onClose = nullptr;
        done();
    }
}
