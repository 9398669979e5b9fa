#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Widgets.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "title/SecretQuestionMasterInfo.h"
#include "title/UserAccountInfo.h"
#include "title/UserAccountMainMenuController.h"
#include "title/UserAccountMenuBaseController.h"
#include "ui/UIBehaviour.h"

class UIPopupWindowStacker;
class WindowBView;
class WindowCView;

template <class TView>
TView* UserAccountMenuBaseController::MakePanel(const std::string& pref) {
    engine::GameObject* go = MakePanelObject(pref);
    TView* view = go ? go->GetComponent<TView>() : nullptr;
    if (go && !view) engine::Object::Destroy(go);
    return view;
}

// The account menu: fetches the account, shows the main menu and opens one account screen at a
// time, returning to the main menu when it finishes. Made by the title, the home or the options
// from its template; closed through Close, whose action destroys it.
class UserAccountMenuController : public UIBehaviour, public StateOwner<UserAccountMenuController> {
    ENGINE_COMPONENT(UserAccountMenuController)
    friend class StateOwner<UserAccountMenuController>;

public:
    using Action = std::function<void()>;

    UserAccountMenuController() = default;
    UserAccountMenuController(const UserAccountMenuController& other)
        : UIBehaviour(other),
          prefRegister(other.prefRegister),
          prefChangeMailAddress(other.prefChangeMailAddress),
          prefChangePassword(other.prefChangePassword),
          prefChangeSecretQuestion(other.prefChangeSecretQuestion),
          prefTransfer(other.prefTransfer) {}

    // The account screens' templates; a screen whose template is missing is not offered yet.
    std::string prefRegister = "Templates/Title/RegisterUserAccount";
    std::string prefChangeMailAddress = "Templates/Title/ChangeMailAddress";
    std::string prefChangePassword = "Templates/Title/ChangePassword";
    std::string prefChangeSecretQuestion = "Templates/Title/ChangeSecretQuestion";
    std::string prefTransfer = "Templates/Title/TransferUserAccount";

    FIELDS(prefRegister, prefChangeMailAddress, prefChangePassword, prefChangeSecretQuestion, prefTransfer)

    // The menu from its template under `parent`; a bare menu when the template is missing.
    static UserAccountMenuController* Create(const std::string& pref, engine::Transform* parent);

    void Init(Action onCloseRequest, Action onTransferUserAccount);
    void Open(bool startsFromRegisterMenu);
    void Close(Action onClose);
    // Closes the menu and destroys its object once its window has gone.
    void CloseAndDestroy();
    // After a take-over: the device's backups belong to the account that left.
    static void ForgetDeviceBackups();

    const std::shared_ptr<UserAccountInfo>& AccountInfo() const { return accountInfo; }
    UserAccountMainMenuController* MainMenu() const { return mainMenu.Get(); }
    bool IsInMainMenuState() const { return IsState<&UserAccountMenuController::MainMenuState>(); }
    bool IsInRegisterState() const { return IsState<&UserAccountMenuController::RegisterUserAccountState>(); }
    bool IsClosed() const { return IsState<&UserAccountMenuController::CloseState>(); }
    bool IsInFetchErrorState() const {
        return IsState<&UserAccountMenuController::GetUserAccountInfoErrorState>();
    }
    engine::GameObject* Screen() const { return screen.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void InitState(FSM::Case c);
    void GetUserAccountInfoState(FSM::Case c);
    void MainMenuState(FSM::Case c);
    void RegisterUserAccountState(FSM::Case c);
    void ChangeMailAddressState(FSM::Case c);
    void ChangePasswordState(FSM::Case c);
    void ChangeSecretQuestionState(FSM::Case c);
    void TransferUserAccountState(FSM::Case c);
    void CloseState(FSM::Case c);
    void WaitResponseState(FSM::Case) {}
    // The account could not be fetched: the error, whose OK asks the owner to close the menu.
    void GetUserAccountInfoErrorState(FSM::Case c);
    // A screen state: opens the screen of the template after `init`, or goes back to the main
    // menu when the screen is not built yet.
    void ScreenState(FSM::Case c, const std::string& pref,
                     const std::function<bool(engine::GameObject*)>& init);
    template <class T, class F>
    static std::function<bool(engine::GameObject*)> Initializer(F&& init);
    void ToMainMenuIn(FSM::StateFunc state);
    void CloseWindow(engine::Ref<engine::GameObject>& window);

    engine::Ref<UserAccountMainMenuController> mainMenu;
    engine::Ref<engine::GameObject> screen;
    FSM superStateMachine;
    FSM stateMachine;
    FSM subStateMachine;
    FSM::StateFunc nextState;
    std::vector<std::function<bool()>> changeStateTask;
    Action onCloseRequest;
    Action onTransferUserAccount;
    Action onClose;
    bool startsFromRegisterMenu = false;
    std::shared_ptr<UserAccountInfo> accountInfo;
};
