/*
 * Declares the first window of the account menu, which carries out no account operation itself and
 * only hands a choice back to its owner. The owner calls Init with the account data, one action
 * per operation and a close action, then Open, and later Close with a callback for the end of the
 * animation. The close action sits behind a shared pointer, so a back-key entry can still hold it
 * after the window is gone.
 */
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
#include "ui/UIBehaviour.h"

class UIPopupWindowStacker;
class WindowBView;
class WindowCView;

// The main menu window of the account menu: five account operations and a close button.
class UserAccountMainMenuController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(UserAccountMainMenuController)
public:
    using Action = std::function<void()>;
    enum class eContent : int {
        RegisterUserAccount = 0,
        ChangeMailAddress = 1,
        ChangePassword = 2,
        ChangeSecretQuestion = 3,
        TransferUserAccount = 4,
    };
    // Must equal the number of eContent values, here 0 to 4 and so 5, because it sizes both
    // ButtonTextIDList and onButtonClick.
    static constexpr int ContentNum = 5;
    static const char* const ButtonTextIDList[ContentNum];

    std::string prefPopupStacker = "Templates/UI/PopupStacker";
    std::string prefWindow = "Templates/Title/UserAccountMainMenuWindow";

    void Init(const UserAccountInfo* accountInfo, Action onRegisterUserAccount, Action onChangeMailAddress,
              Action onChangePassword, Action onChangeSecretQuestion, Action onTransferUserAccount,
              Action onCloseRequest);
    void Open(Action onAnimationEnd);
    void Close(Action onAnimationEnd);

    WindowCView* View() const { return view.Get(); }

protected:
    void Awake() override;

private:
    void OnClose();

    engine::Ref<UIPopupWindowStacker> stacker;
    engine::Ref<WindowCView> view;
    Action onButtonClick[ContentNum];
    // Shared with the back-key entry, which outlives the window.
    std::shared_ptr<Action> onCloseRequest = std::make_shared<Action>();
};
