#pragma once

#include <functional>
#include <string>

#include "title/TakeOverData4View.h"
#include "title/TakeOverData5View.h"
#include "title/TakeOverData6View.h"
#include "title/TakeOverDataEX1View.h"
#include "title/TakeOverDataEX2View.h"
#include "title/TakeOverDataEX3View.h"
#include "title/TakeOverDataEX7View.h"
#include "title/UserAccountMenuController.h"

// Replaces the registered mail address after a confirmation mail to the new one.
class ChangeMailAddressController : public UserAccountMenuBaseController {
    ENGINE_COMPONENT(ChangeMailAddressController)
public:
    ChangeMailAddressController() = default;
    ChangeMailAddressController(const ChangeMailAddressController& other)
        : UserAccountMenuBaseController(other), prefChangeMailAddress(other.prefChangeMailAddress) {}

    std::string prefChangeMailAddress = "Templates/Title/TakeOverDataEX1View";
    FIELDS(prefPopupStacker, prefWindow, prefChangeMailAddress)

    void Init(const std::string& mailAddress, Action onCancel,
              std::function<void(const std::string&)> onComplete);

    // The first character, then one "*" per further character.
    static std::string MaskedMailAddress(const std::string& mailAddress);

    TakeOverDataEX1View* ChangeMailAddressView() const { return changeMailAddressView.Get(); }
    bool IsInChangeMailAddressState() const;
    bool IsInCompleteState() const;

protected:
    void OnOpen() override;

private:
    void OnMailAddressConfirmed(const std::string& address) override;
    void OnChange();
    void ChangeMailAddressState(FSM::Case c);
    void CompleteState(FSM::Case c);

    engine::Ref<TakeOverDataEX1View> changeMailAddressView;
    Action onCancel;
    std::function<void(const std::string&)> onComplete;
    std::string password, oldMailAddress, newMailAddress;
    bool isMailAddressConfirmed = false;
    // The address the confirmation was for: a confirmation holds only while it is still entered.
    std::string m_ConfirmedMailAddress;
};
