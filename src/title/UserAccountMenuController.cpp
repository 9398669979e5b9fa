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

bool UserAccountMenuBaseController::IsIdleIn(const FSM::StateFunc& page) const {
    return stateMachine.Curr() == page && subStateMachine.Curr() == FSM::StateFunc(&FSM::State_Default);
}

bool UserAccountMenuBaseController::IsWaitingIn(const FSM::StateFunc& page) const {
    return stateMachine.Curr() == page &&
           subStateMachine.Curr() == const_cast<UserAccountMenuBaseController*>(this)
                                         ->State<&UserAccountMenuBaseController::WaitResponseState>();
}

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

void UserAccountMenuBaseController::StepPage(FSM::Case c, engine::Component* panel) {
    if (c == FSM::Case::Exec) {
        subStateMachine.Update();
    } else if (c == FSM::Case::Exit) {
        EndRequest();
        SetPanelActive(panel, false);
        BackBtnMgr::Pop();
    }
}

void UserAccountMenuBaseController::SendConfirmationMail(const FSM::StateFunc& page,
                                                         const std::string& address) {
    if (!IsIdleIn(page)) return;
    BeginRequest();
    UserTransactionManager::Instance().ConfirmMailAddress(
        address, engine::IfAlive(this, [page, address](UserAccountMenuBaseController& s,
                                                       const ConfirmMailAddressResponse& r) {
            if (!s.IsWaitingIn(page)) return;
            using R = eConfirmMailAddressResult;
            if (r.Error != eNetworkError::Success) return s.OnTransactionError(eErrorCode::Unknown);
            switch (static_cast<R>(r.result)) {
                case R::Success:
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
    field->onEndEdit.RemoveAllListeners();
    field->onEndEdit.AddListener(std::move(store));
}

void UserAccountMenuBaseController::SetupQuestionDropdown(engine::Dropdown* dropdown,
                                                          const MasterList<SecretQuestionMasterInfo>& list,
                                                          std::function<void(int)> choose) {
    if (!dropdown) return;
    dropdown->options.clear();
    if (list)
        for (const auto& q : *list) dropdown->options.push_back({q ? q->sentence : std::string()});
    UIUtil::ResetDropdownLayer(dropdown);
    dropdown->onValueChanged.RemoveAllListeners();
    dropdown->onValueChanged.AddListener([list, choose](int i) {
        if (!list || i < 0 || static_cast<size_t>(i) >= list->size() || !(*list)[static_cast<size_t>(i)])
            return;
        if (choose) choose((*list)[static_cast<size_t>(i)]->secretQuestionID);
    });
    dropdown->SetValueWithoutNotify(0);
    dropdown->RefreshShownValue();
}

int UserAccountMenuBaseController::FirstQuestionID(const MasterList<SecretQuestionMasterInfo>& list) {
    return list && !list->empty() && list->front() ? list->front()->secretQuestionID : 0;
}

std::string UserAccountMenuBaseController::Masked(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return std::string(n, '*');
}

void UserAccountMenuBaseController::SetFieldText(engine::InputField* field, const std::string& text) {
    if (field) field->SetTextWithoutNotify(text);
}

void UserAccountMenuBaseController::SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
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

void UserAccountMenuController::ForgetDeviceBackups() {
    LocalBackup::Init();
    LocalBackup::Load();
    LocalBackup::DataClr();
    LocalBackup::Save();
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
            // A failed fetch says nothing about the account: shown as the error it is.
            if (response.Error != eNetworkError::Success)
                s.SetStateFunc(s.State<&UserAccountMenuController::GetUserAccountInfoErrorState>());
            else if (s.startsFromRegisterMenu && !UserLogic::IsRegisteredUserAccountInfo(s.accountInfo.get()))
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
        auto select = [this](FSM::StateFunc state) {
            return engine::IfAlive(this, [state](UserAccountMenuController& s) {
                if (s.IsInMainMenuState()) s.SetStateFunc(state);
            });
        };
        menu->Init(accountInfo.get(), select(State<&UserAccountMenuController::RegisterUserAccountState>()),
                   select(State<&UserAccountMenuController::ChangeMailAddressState>()),
                   select(State<&UserAccountMenuController::ChangePasswordState>()),
                   select(State<&UserAccountMenuController::ChangeSecretQuestionState>()),
                   select(State<&UserAccountMenuController::TransferUserAccountState>()),
                   engine::IfAlive(this, [](UserAccountMenuController& s) {
                       if (s.IsInMainMenuState() && s.onCloseRequest) s.onCloseRequest();
                   }));
        menu->Open(nullptr);
    } else if (c == FSM::Case::Exit) {
        engine::Ref<engine::GameObject> window(mainMenu ? mainMenu->gameObject() : nullptr);
        mainMenu = nullptr;
        CloseWindow(window);
    }
}

void UserAccountMenuController::ScreenState(FSM::Case c, const std::string& pref,
                                            const std::function<bool(engine::GameObject*)>& init) {
    if (c == FSM::Case::Init) {
        RegisterUIComponents();
        RegisterTitleComponents();
        engine::GameObject* go = engine::Template::Instantiate(pref, transform());
        auto* screenWindow = go ? go->GetComponent<UserAccountMenuBaseController>() : nullptr;
        if (!screenWindow || !init(go)) {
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

// The Init of a screen of type T when the template holds one; any other screen (the tests')
// needs none.
template <class T, class F>
std::function<bool(engine::GameObject*)> UserAccountMenuController::Initializer(F&& init) {
    return [init = std::forward<F>(init)](engine::GameObject* go) {
        if (T* screenWindow = go->GetComponent<T>()) init(*screenWindow);
        return true;
    };
}

void UserAccountMenuController::ToMainMenuIn(FSM::StateFunc state) {
    if (stateMachine.Curr() == state) SetStateFunc(State<&UserAccountMenuController::MainMenuState>());
}

void UserAccountMenuController::RegisterUserAccountState(FSM::Case c) {
    const FSM::StateFunc me = State<&UserAccountMenuController::RegisterUserAccountState>();
    ScreenState(c, prefRegister,
                Initializer<RegisterUserAccountController>([this, me](RegisterUserAccountController& r) {
                    r.Init(engine::IfAlive(this, [me](UserAccountMenuController& s) { s.ToMainMenuIn(me); }),
                           engine::IfAlive(this, [me](UserAccountMenuController& s,
                                                      std::shared_ptr<UserAccountInfo> info) {
                               if (!(s.stateMachine.Curr() == me)) return;
                               s.accountInfo = std::move(info);
                               s.ToMainMenuIn(me);
                           }));
                }));
}

void UserAccountMenuController::ChangeMailAddressState(FSM::Case c) {
    const FSM::StateFunc me = State<&UserAccountMenuController::ChangeMailAddressState>();
    ScreenState(c, prefChangeMailAddress,
                Initializer<ChangeMailAddressController>([this, me](ChangeMailAddressController& r) {
                    r.Init(accountInfo ? accountInfo->mailAddress : std::string(),
                           engine::IfAlive(this, [me](UserAccountMenuController& s) { s.ToMainMenuIn(me); }),
                           engine::IfAlive(this, [me](UserAccountMenuController& s, const std::string& mail) {
                               if (!(s.stateMachine.Curr() == me)) return;
                               if (s.accountInfo) s.accountInfo->mailAddress = mail;
                               s.ToMainMenuIn(me);
                           }));
                }));
}

void UserAccountMenuController::ChangePasswordState(FSM::Case c) {
    const FSM::StateFunc me = State<&UserAccountMenuController::ChangePasswordState>();
    ScreenState(
        c, prefChangePassword, Initializer<ChangePasswordController>([this, me](ChangePasswordController& r) {
            auto back = engine::IfAlive(this, [me](UserAccountMenuController& s) { s.ToMainMenuIn(me); });
            r.Init(back, back);
        }));
}

void UserAccountMenuController::ChangeSecretQuestionState(FSM::Case c) {
    const FSM::StateFunc me = State<&UserAccountMenuController::ChangeSecretQuestionState>();
    ScreenState(c, prefChangeSecretQuestion,
                Initializer<ChangeSecretQuestionController>([this, me](ChangeSecretQuestionController& r) {
                    r.Init(engine::IfAlive(this, [me](UserAccountMenuController& s) { s.ToMainMenuIn(me); }),
                           engine::IfAlive(this, [me](UserAccountMenuController& s, int id) {
                               if (!(s.stateMachine.Curr() == me)) return;
                               if (s.accountInfo) s.accountInfo->secretQuestionID = id;
                               s.ToMainMenuIn(me);
                           }));
                }));
}

void UserAccountMenuController::TransferUserAccountState(FSM::Case c) {
    const FSM::StateFunc me = State<&UserAccountMenuController::TransferUserAccountState>();
    ScreenState(c, prefTransfer,
                Initializer<TransferUserAccountController>([this, me](TransferUserAccountController& r) {
                    r.Init(engine::IfAlive(this, [me](UserAccountMenuController& s) { s.ToMainMenuIn(me); }),
                           engine::IfAlive(this, [me](UserAccountMenuController& s,
                                                      std::shared_ptr<UserAccountInfo> info) {
                               if (!(s.stateMachine.Curr() == me)) return;
                               s.accountInfo = std::move(info);
                               // The screen stays on its completion page while the owner leaves.
                               if (s.onTransferUserAccount) s.onTransferUserAccount();
                           }));
                }));
}

void UserAccountMenuController::GetUserAccountInfoErrorState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    auto close = engine::IfAlive(this, [](UserAccountMenuController& s) {
        if (s.IsState<&UserAccountMenuController::GetUserAccountInfoErrorState>() && s.onCloseRequest)
            s.onCloseRequest();
    });
    UICommonMessageWindow* win = nullptr;
    if (engine::GameObject* go = UIController::GetMsgWinObject())
        win = go->GetComponent<UICommonMessageWindow>();
    if (!win) {
        close();
        return;
    }
    win->Open_OK(engine::Format(TextManager::GetText("UserAccount_TransactionFail_GuideFormat"),
                                TextManager::GetText(UserAccountMenuBaseController::ErrorMessageKey(
                                    UserAccountMenuBaseController::eErrorCode::Unknown))),
                 UICommonMessageWindow::Size::LINE2, [ref = engine::Ref<UICommonMessageWindow>(win), close] {
                     if (UICommonMessageWindow* w = ref.Get()) w->Close();
                     close();
                 });
}

void UserAccountMenuController::CloseState(FSM::Case c) {
    if (c == FSM::Case::Init && onClose) {
        auto done = std::move(onClose);
        onClose = nullptr;
        done();
    }
}
