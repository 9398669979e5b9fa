#pragma once

#include <string>

#include "title/ReissuePasswordController.h"
#include "title/TakeOverData4View.h"
#include "title/TakeOverData5View.h"
#include "title/TakeOverData6View.h"
#include "title/TakeOverDataEX1View.h"
#include "title/TakeOverDataEX2View.h"
#include "title/TakeOverDataEX3View.h"
#include "title/TakeOverDataEX7View.h"
#include "title/UserAccountMenuController.h"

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
