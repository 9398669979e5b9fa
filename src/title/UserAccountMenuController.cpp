/*
 * Runs the account menu as a state machine that shows one window at a time. Open fetches the
 * account data, and the reply leads to the main menu, straight to registration, or to an error
 * message. Each operation state instantiates its screen, gives it callbacks and opens it; those
 * callbacks update the shared accountInfo and request the main menu again, except after a
 * transfer, where the owner takes over. Leaving a state closes its window. Init should come before
 * Open, since the close and transfer actions it stores are what lead out of the menu.
 */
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

// --- Account screen base ---

// --- Account menu ---

void UserAccountMenuController::Awake() {
    InitStateMachines(FSM::State_Default);
    subStateMachine.Init(FSM::State_Default);
}

void UserAccountMenuController::Update() {
    superStateMachine.Update();
}

// Works with or without a usable template: a missing one is replaced by a plain object, and an
// object lacking the controller gets one added. Registration comes first, so a template that
// contains the controller can be instantiated with it.
UserAccountMenuController* UserAccountMenuController::Create(const std::string& pref,
                                                             engine::Transform* parent) {
    RegisterUIComponents();
    engine::ComponentRegistry::Register<UserAccountMenuController>();
    engine::GameObject* go = engine::Template::Instantiate(pref, parent);
    if (!go) go = engine::GameObject::Create("UserAccountMenu", parent);
    UserAccountMenuController* menu = go->GetComponent<UserAccountMenuController>();
    return menu ? menu : go->AddComponent<UserAccountMenuController>();
}

// The order matters: the backup is loaded before it is cleared, and Save comes last so that the
// cleared state is what gets written.
void UserAccountMenuController::ForgetDeviceBackups() {
    LocalBackup::Init();
    LocalBackup::Load();
    LocalBackup::DataClr();
    LocalBackup::Save();
}

void UserAccountMenuController::CloseAndDestroy() {
    // Held through a Ref rather than a raw pointer, because the object may already be gone when
    // the close callback runs.
    engine::Ref<engine::GameObject> go(gameObject());
    Close([go] {
        if (engine::GameObject* g = go.Get()) engine::Object::Destroy(g);
    });
}

void UserAccountMenuController::Init(Action closeRequest, Action transfer) {
    onCloseRequest = std::move(closeRequest);
    onTransferUserAccount = std::move(transfer);
}

// The flag is set before the state is requested, because the reply to the account fetch reads it
// to choose the first page.
void UserAccountMenuController::Open(bool fromRegister) {
    startsFromRegisterMenu = fromRegister;
    SetStateFunc(State<&UserAccountMenuController::InitState>());
}

// Requesting CloseState also makes the current state exit, which closes its window. The callback
// itself is called from CloseState.
void UserAccountMenuController::Close(Action close) {
    onClose = std::move(close);
    SetStateFunc(State<&UserAccountMenuController::CloseState>());
}

// Closes a main menu or account screen with its animation and destroys it afterwards; an object
// with neither controller is destroyed at once. The parameter is the caller's own reference and is
// cleared straight away, so a repeated call finds it empty and returns. The local Ref tracks the
// object from then on.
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
    // This task reports true only once the object has really been destroyed, not merely when its
    // closing animation has begun.
    changeStateTask.push_back([ref] { return !ref; });
}

void UserAccountMenuController::InitState(FSM::Case c) {
    if (c == FSM::Case::Init) SetStateFunc(State<&UserAccountMenuController::GetUserAccountInfoState>());
}

void UserAccountMenuController::GetUserAccountInfoState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    // The reply comes back through IfAlive, which ties it to this controller. It has three
    // outcomes: a failed fetch shows the error, an account not yet registered goes to registration
    // if the menu was opened for that, and everything else goes to the main menu. So an already
    // registered player who came to register lands in the main menu instead.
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

// The window is built anew on each entry, so it is initialised with the account data as the last
// operation left it.
void UserAccountMenuController::MainMenuState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        engine::GameObject* go = engine::GameObject::Create("UserAccountMainMenu", transform());
        auto* menu = go->AddComponent<UserAccountMainMenuController>();
        mainMenu = menu;
        // Wraps a target state into a button action. The check that the main menu is still current
        // makes a further tap do nothing once a choice has taken effect, so two buttons cannot
        // both start a screen.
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
        // The object is taken from mainMenu before that reference is cleared, as CloseWindow needs
        // the object to find its controller and play the animation.
        engine::Ref<engine::GameObject> window(mainMenu ? mainMenu->gameObject() : nullptr);
        mainMenu = nullptr;
        CloseWindow(window);
    }
}

// The common body of the five operation states. The caller builds init on every call, but it runs
// only in the Init case, before Open, so the screen has its data and callbacks by the time its
// window appears.
void UserAccountMenuController::ScreenState(FSM::Case c, const std::string& pref,
                                            const std::function<bool(engine::GameObject*)>& init) {
    if (c == FSM::Case::Init) {
        RegisterUIComponents();
        RegisterTitleComponents();
        engine::GameObject* go = engine::Template::Instantiate(pref, transform());
        auto* screenWindow = go ? go->GetComponent<UserAccountMenuBaseController>() : nullptr;
        // When the template or its controller is missing, init is not called at all. The screen
        // member stays empty on this path, so the Exit that follows finds nothing to close.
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
    // The callable is moved or copied into the returned function, because ScreenState runs it
    // after the caller's argument may be gone.
    return [init = std::forward<F>(init)](engine::GameObject* go) {
        if (T* screenWindow = go->GetComponent<T>()) init(*screenWindow);
        return true;
    };
}

// Returns to the main menu only if the given state is still current, so a late callback from a
// screen that is already closing cannot interrupt whatever came next.
void UserAccountMenuController::ToMainMenuIn(FSM::StateFunc state) {
    if (stateMachine.Curr() == state) SetStateFunc(State<&UserAccountMenuController::MainMenuState>());
}

// Passes two callbacks: the first only returns to the main menu, the second also takes over the
// account data it receives. The other operation states follow the same pattern.
void UserAccountMenuController::RegisterUserAccountState(FSM::Case c) {
    const FSM::StateFunc me = State<&UserAccountMenuController::RegisterUserAccountState>();
    ScreenState(c, prefRegister,
                Initializer<RegisterUserAccountController>([this, me](RegisterUserAccountController& r) {
                    r.Init(engine::IfAlive(this, [me](UserAccountMenuController& s) { s.ToMainMenuIn(me); }),
                           engine::IfAlive(this, [me](UserAccountMenuController& s,
                                                      std::shared_ptr<UserAccountInfo> info) {
                               // Checked here as well as in ToMainMenuIn, because a late callback
                               // must not replace the account data either. The data is stored
                               // before the return is requested, so the new main menu is built
                               // from it.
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
                    // The screen gets the current address, or an empty string when no account data
                    // is held.
                    r.Init(accountInfo ? accountInfo->mailAddress : std::string(),
                           engine::IfAlive(this, [me](UserAccountMenuController& s) { s.ToMainMenuIn(me); }),
                           engine::IfAlive(this, [me](UserAccountMenuController& s, const std::string& mail) {
                               if (!(s.stateMachine.Curr() == me)) return;
                               // Only the address in the held data is updated, which spares
                               // another fetch.
                               if (s.accountInfo) s.accountInfo->mailAddress = mail;
                               s.ToMainMenuIn(me);
                           }));
                }));
}

void UserAccountMenuController::ChangePasswordState(FSM::Case c) {
    const FSM::StateFunc me = State<&UserAccountMenuController::ChangePasswordState>();
    ScreenState(
        c, prefChangePassword, Initializer<ChangePasswordController>([this, me](ChangePasswordController& r) {
            // One callback serves both parameters, since nothing kept in accountInfo changes with
            // the password.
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
                               // Keeps the held data in step with the newly chosen question,
                               // provided there is any.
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
                               // The received data replaces the held data before the owner's
                               // action runs, so the controller is already up to date if that
                               // action calls back into it. No state change is requested here,
                               // unlike in the other operations.
                               s.accountInfo = std::move(info);
                               // The screen stays on its completion page while the owner leaves.
                               if (s.onTransferUserAccount) s.onTransferUserAccount();
                           }));
                }));
}

void UserAccountMenuController::GetUserAccountInfoErrorState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    // Asks the owner to close only while the error state is current, so a press that comes after
    // the menu has moved on has no effect.
    auto close = engine::IfAlive(this, [](UserAccountMenuController& s) {
        if (s.IsState<&UserAccountMenuController::GetUserAccountInfoErrorState>() && s.onCloseRequest)
            s.onCloseRequest();
    });
    UICommonMessageWindow* win = nullptr;
    if (engine::GameObject* go = UIController::GetMsgWinObject())
        win = go->GetComponent<UICommonMessageWindow>();
    // Without a message window there would be nothing to press, so the menu asks to be closed
    // right away instead of staying on an empty page.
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

// The callback is moved out and the member emptied before the call, so it runs once per Close and
// may itself destroy this controller or set a new callback. The explicit reset is needed because a
// moved-from std::function is left in an unspecified state.
void UserAccountMenuController::CloseState(FSM::Case c) {
    if (c == FSM::Case::Init && onClose) {
        auto done = std::move(onClose);
        onClose = nullptr;
        done();
    }
}
