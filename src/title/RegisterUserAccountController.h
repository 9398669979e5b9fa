/*
 * Holds the entered data, the panels and the state functions of the registration, on top of the
 * window and request handling of its base class. What the player types is kept in the members, so
 * it outlasts the page it was typed on. The outcome leaves through the two callbacks given to
 * Init: onCancel from the first page, onComplete with the account from the last.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "title/TakeOverData4View.h"
#include "title/TakeOverData5View.h"
#include "title/TakeOverData6View.h"
#include "title/TakeOverDataEX1View.h"
#include "title/TakeOverDataEX2View.h"
#include "title/TakeOverDataEX3View.h"
#include "title/TakeOverDataEX7View.h"
#include "title/UserAccountMenuController.h"

// Registers a mail address, a password and a secret question for the current player, over five
// pages: recommendation, mail confirmation, input, review and completion.
class RegisterUserAccountController : public UserAccountMenuBaseController {
    ENGINE_COMPONENT(RegisterUserAccountController)
public:
    RegisterUserAccountController() = default;
    // Copies the template paths but none of the callbacks, input or panels, so a copy needs its
    // own Init and makes its own panels when opened.
    RegisterUserAccountController(const RegisterUserAccountController& other)
        : UserAccountMenuBaseController(other),
          prefConfirmMailAddress(other.prefConfirmMailAddress),
          prefInputUserInfo(other.prefInputUserInfo),
          prefConfirmAccountInfo(other.prefConfirmAccountInfo) {}

    std::string prefConfirmMailAddress = "Templates/Title/TakeOverData4View";
    std::string prefInputUserInfo = "Templates/Title/TakeOverData5View";
    std::string prefConfirmAccountInfo = "Templates/Title/TakeOverData6View";
    // The first two names belong to the base class and are listed here with this class's own. A
    // further template path needs an entry here and in the copy constructor.
    FIELDS(prefPopupStacker, prefWindow, prefConfirmMailAddress, prefInputUserInfo, prefConfirmAccountInfo)

    void Init(Action onCancel, std::function<void(std::shared_ptr<UserAccountInfo>)> onComplete);

    void OnInputMailAddress(const std::string& text);
    void OnInputPassword(const std::string& text) { password = text; }
    void OnInputPasswordConfirm(const std::string& text) { passwordConfirm = text; }
    void OnInputSecretAnswer(const std::string& text) { secretAnswer = text; }

    TakeOverData4View* ConfirmMailAddressView() const { return confirmMailAddressView.Get(); }
    TakeOverData5View* InputUserInfoView() const { return inputUserInfoView.Get(); }
    TakeOverData6View* ConfirmAccountInfoView() const { return confirmAccountInfoView.Get(); }
    // Compares with the current input each time, so changing one character makes it false, and
    // typing the confirmed address again makes it true without another mail.
    bool IsMailAddressConfirmed() const {
        return isMailAddressConfirmed && m_ConfirmedMailAddress == mailAddress;
    }
    int SecretQuestionID() const { return secretQuestionID; }
    bool IsInRecommendState() const { return IsPage(&RegisterUserAccountController::RecommendState); }
    bool IsInConfirmMailAddressState() const {
        return IsPage(&RegisterUserAccountController::ConfirmMailAddressState);
    }
    bool IsInInputUserInfoState() const { return IsPage(&RegisterUserAccountController::InputUserInfoState); }
    bool IsInConfirmUserInfoState() const {
        return IsPage(&RegisterUserAccountController::ConfirmUserInfoState);
    }
    bool IsInCompleteState() const { return IsPage(&RegisterUserAccountController::CompleteState); }
    // The sub-machine rests in State_Default, so any other sub-state counts as waiting, whichever
    // page is showing.
    bool IsWaitingForReply() const { return !(SubMachine().Curr() == FSM::StateFunc(&FSM::State_Default)); }

protected:
    void OnOpen() override;

private:
    // Tells whether the given state function is the screen machine's current one; the public IsIn
    // queries go through it.
    bool IsPage(void (RegisterUserAccountController::*)(FSM::Case)) const;

    void RecommendState(FSM::Case c);
    void ConfirmMailAddressState(FSM::Case c);
    void InputUserInfoState(FSM::Case c);
    void ConfirmUserInfoState(FSM::Case c);
    void CompleteState(FSM::Case c);

    // Does not change the page; it only records the confirmation that OnInputNext checks later.
    void OnMailAddressConfirmed(const std::string& address) override;
    void OnInputNext();
    void OnRegister();

    // These stay empty until OnOpen and can be empty after it, so each use tests Get() first.
    engine::Ref<TakeOverData4View> confirmMailAddressView;
    engine::Ref<TakeOverData5View> inputUserInfoView;
    engine::Ref<TakeOverData6View> confirmAccountInfoView;
    Action onCancel;
    std::function<void(std::shared_ptr<UserAccountInfo>)> onComplete;
    // Written by the input callbacks and read by the pages and the request. Init empties them all,
    // and entering the input page empties the two passwords.
    std::string mailAddress, password, passwordConfirm, secretAnswer;
    int secretQuestionID = 0;
    // Null from Init until a successful reply fills it.
    std::shared_ptr<UserAccountInfo> accountInfo;
    bool isMailAddressConfirmed = false;
    // The address the confirmation was for: a confirmation holds only while it is still entered.
    std::string m_ConfirmedMailAddress;
    MasterList<SecretQuestionMasterInfo> secretQuestionMastList;
};
