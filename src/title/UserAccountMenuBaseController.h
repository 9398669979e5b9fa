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
#include "title/UserAccountMainMenuController.h"

// The base of every account screen: one window with a title, a guide text and yes/no or OK
// buttons, the common error page, and stacked machines that let each button act at most once.
class UserAccountMenuBaseController : public UIBehaviour, public StateOwner<UserAccountMenuBaseController> {
    friend class StateOwner<UserAccountMenuBaseController>;

public:
    using Action = std::function<void()>;
    enum class eErrorCode : int {
        UnconfirmedMailAddress = 0,
        RegisteredMailAddress = 1,
        InvalidPassword = 2,
        SamePassword = 3,
        Certification = 4,
        Unknown = 5,
    };
    // The text key of a code's message; any value outside the list reads as Unknown.
    static const char* ErrorMessageKey(eErrorCode code);

    std::string prefPopupStacker = "Templates/UI/PopupStacker";
    std::string prefWindow = "Templates/Title/UserAccountWindow";

    void Open(Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    using StateOwner::SetStateFunc;
    void ResetBaseWindow();
    void SetTitleText(const std::string& text);
    void SetGuideText(const std::string& text);
    void SetupYesNoButton(const std::string& yesText, Action yesAction, const std::string& noText,
                          Action noAction);
    void SetupOKButton(const std::string& okText, Action okAction);
    void WaitResponseState(FSM::Case) {}
    void OnTransactionError(eErrorCode code);
    void OnError(const std::string& title, const std::string& message);

    WindowBView* WindowView() const { return windowView.Get(); }
    const FSM& ScreenMachine() const { return stateMachine; }
    const FSM& SubMachine() const { return subStateMachine; }
    bool IsInErrorState() const;

protected:
    UserAccountMenuBaseController() = default;
    UserAccountMenuBaseController(const UserAccountMenuBaseController& other)
        : UIBehaviour(other), prefPopupStacker(other.prefPopupStacker), prefWindow(other.prefWindow) {}

    void Awake() override;
    void Update() override;
    // After the window has opened: the screen builds its panels and requests its first state.
    virtual void OnOpen() {}
    // After the window has closed.
    virtual void OnClose() {}

    // A screen names its states as S<&Screen::XState>(this).
    template <auto Method, class Owner>
    FSM::StateFunc S(Owner*) {
        return State<Method>();
    }

    // The request guard: a button acts only in its page with no request in flight, a reply only
    // in its page while the request is.
    bool IsIdleIn(const FSM::StateFunc& page) const;
    bool IsWaitingIn(const FSM::StateFunc& page) const;
    void BeginRequest();
    void EndRequest();
    // A page's back-key entry: "COMMON_CANCEL", then the action.
    void PushBackKey(Action action);
    // A page state's Exec and Exit: the request guard's machine runs; leaving the page ends its
    // request, hides its panel and takes its back-key entry.
    void StepPage(FSM::Case c, engine::Component* panel);
    // Sends the confirmation mail to `address` from `page`; a success reaches
    // OnMailAddressConfirmed with the address the mail went to.
    void SendConfirmationMail(const FSM::StateFunc& page, const std::string& address);
    virtual void OnMailAddressConfirmed(const std::string&) {}
    // The error page for a result outside the request's enumeration.
    void OnUnknownResult();
    // The error page of a refusal until `until`.
    void OnRestrictionError(const char* titleKey, const char* formatKey, const engine::DateTime& until);
    // The completion page's title, guide and OK button.
    void ShowCompletePage(const char* operationKey, Action ok);
    // Shows or hides a panel made under the window.
    static void SetPanelActive(engine::Component* panel, bool active);
    // A panel from its template under the window; none when the template is missing.
    template <class TView>
    TView* MakePanel(const std::string& pref);
    engine::GameObject* MakePanelObject(const std::string& pref);

public:
    // Sets a field's limit and kind and makes it store its text when editing ends.
    static void SetupInput(engine::InputField* field, int limit, engine::InputField::eContentType type,
                           std::function<void(const std::string&)> store);
    // Fills the list with the questions' sentences and makes a choice report the question's id.
    static void SetupQuestionDropdown(engine::Dropdown* dropdown,
                                      const MasterList<SecretQuestionMasterInfo>& list,
                                      std::function<void(int)> choose);
    // The id of the list's first question, 0 for none.
    static int FirstQuestionID(const MasterList<SecretQuestionMasterInfo>& list);
    // One "*" per character.
    static std::string Masked(const std::string& text);
    static void SetFieldText(engine::InputField* field, const std::string& text);
    static void SetText(engine::Text* text, const std::string& value);

protected:
    FSM superStateMachine;
    FSM stateMachine;
    FSM subStateMachine;
    FSM::StateFunc nextState;
    std::vector<std::function<bool()>> changeStateTask;
    engine::Ref<UIPopupWindowStacker> stacker;
    engine::Ref<WindowBView> windowView;
    std::string errorTitle;
    std::string errorMessage;
    FSM::StateFunc errorOccuredState;
    Action onClose;

private:
    void ErrorState(FSM::Case c);
    void CloseState(FSM::Case c);
};
