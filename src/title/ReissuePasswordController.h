#pragma once

#include <string>

#include "title/TakeOverViews.h"
#include "title/UserAccountMenuController.h"

// The password reissue input panel: mail address, secret question and answer.
class ReissuePasswordController : public UIBehaviour {
    ENGINE_COMPONENT(ReissuePasswordController)
public:
    ReissuePasswordController() = default;
    ReissuePasswordController(const ReissuePasswordController& other)
        : UIBehaviour(other), prefReissueView(other.prefReissueView) {}

    std::string prefReissueView = "Templates/Title/TakeOverDataEX7View";
    FIELDS(prefReissueView)

    // Empties the values, chooses the first question and shows the panel.
    void Init();

    const std::string& mailAddress() const { return m_MailAddress; }
    int secretQuestionID() const { return m_SecretQuestionID; }
    const std::string& secretAnswer() const { return m_SecretAnswer; }
    TakeOverDataEX7View* View() const { return reissueView.Get(); }

private:
    engine::Ref<TakeOverDataEX7View> reissueView;
    MasterList<SecretQuestionMasterInfo> secretQuestionMastList;
    std::string m_MailAddress;
    int m_SecretQuestionID = 0;
    std::string m_SecretAnswer;
};

// An account screen that hosts the two reissue pages and returns to its own input page.
class ReissuePasswordHostController : public UserAccountMenuBaseController {
public:
    std::string prefReissuePassword = "Templates/Title/ReissuePassword";

    ReissuePasswordController* ReissuePassword() const { return reissuePassword.Get(); }
    bool IsInReissuePasswordState() const;
    bool IsInReissuePasswordCompleteState() const;

protected:
    ReissuePasswordHostController() = default;
    ReissuePasswordHostController(const ReissuePasswordHostController& other)
        : UserAccountMenuBaseController(other), prefReissuePassword(other.prefReissuePassword) {}

    // The host's input page, to which both reissue pages return.
    virtual FSM::StateFunc MainInputState() = 0;
    // The reissue panel component: made once under the window and hidden.
    void CreateReissuePasswordUI();
    void OnReissuePasswordRequest();
    void OnReissuePasswordTransactionStart();
    void OnReissuePasswordBackRequest();
    void OnReissuePasswordCompleteCloseRequest();

    void ReissuePasswordState(FSM::Case c);
    void ReissuePasswordCompleteState(FSM::Case c);

    engine::Ref<ReissuePasswordController> reissuePassword;
};
