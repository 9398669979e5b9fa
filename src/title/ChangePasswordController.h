/*
 * Declares the controller for changing a password, built on a base class that supplies the reissue
 * pages. Callers use Init and then open it; the two state functions are its pages, and the query
 * methods tell which of them is current.
 */
#pragma once

#include <string>

#include "title/ReissuePasswordHostController.h"

// Replaces the password of a registered account; offers the reissue pages for a forgotten one.
class ChangePasswordController : public ReissuePasswordHostController {
    ENGINE_COMPONENT(ChangePasswordController)
public:
    ChangePasswordController() = default;
    // Takes over the template path and the base part; the panel, callbacks and typed passwords
    // start empty in a copy.
    ChangePasswordController(const ChangePasswordController& other)
        : ReissuePasswordHostController(other), prefChangePassword(other.prefChangePassword) {}

    std::string prefChangePassword = "Templates/Title/TakeOverDataEX2View";
    // Also lists inherited settings, so prefReissuePassword is configured here although it isn't
    // declared in this class.
    FIELDS(prefPopupStacker, prefWindow, prefChangePassword, prefReissuePassword)

    void Init(Action onCancel, Action onComplete);

    TakeOverDataEX2View* ChangePasswordView() const { return changePasswordView.Get(); }
    bool IsInChangePasswordState() const;
    bool IsInChangePasswordCompleteState() const;

protected:
    void OnOpen() override;
    FSM::StateFunc MainInputState() override;

private:
    void OnChange();
    void ChangePasswordState(FSM::Case c);
    void ChangePasswordCompleteState(FSM::Case c);

    engine::Ref<TakeOverDataEX2View> changePasswordView;
    Action onCancel;
    Action onComplete;
    // Mirror the three input rows and are emptied on each entry to the input page.
    std::string oldPassword, newPassword, newPasswordConfirm;
};
