/*
 * Declares the panel that keeps what the player typed and picked for a password reissue. Init
 * makes the view from the template and resets the values, and the host controller reads them
 * through the const accessors when it sends the request.
 */
#pragma once

#include <string>

#include "title/TakeOverData4View.h"
#include "title/TakeOverData5View.h"
#include "title/TakeOverData6View.h"
#include "title/TakeOverDataEX1View.h"
#include "title/TakeOverDataEX2View.h"
#include "title/TakeOverDataEX3View.h"
#include "title/TakeOverDataEX7View.h"
#include "title/UserAccountMenuController.h"

// The password reissue input panel: mail address, secret question and answer.
class ReissuePasswordController : public UIBehaviour {
    ENGINE_COMPONENT(ReissuePasswordController)
public:
    ReissuePasswordController() = default;
    // Copies only the base and the template path: a copy starts with no view, no questions and
    // empty values, so its own Init must build them.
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
