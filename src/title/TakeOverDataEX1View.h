/*
 * Binds the widgets of the mail address change page. The current address is display only, the new
 * one is typed and has its own confirm button, and the password has a separate field. The
 * references carry no logic; the screen that uses them wires the button and reads the fields.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"

#include "title/TakeOverData4View.h"
#include "title/TakeOverData5View.h"
#include "title/TakeOverData6View.h"

// Mail address change.
class TakeOverDataEX1View : public engine::Behaviour {
    ENGINE_COMPONENT(TakeOverDataEX1View)
public:
    TakeOverDataEX1View() = default;
    TakeOverDataEX1View(const TakeOverDataEX1View&) = default;
    engine::Ref<engine::Text> oldMailAddressTitleText;
    // A Text, unlike newMailAddressInputField, so the old address can't be typed over here.
    engine::Ref<engine::Text> oldMailAddressText;
    engine::Ref<engine::Text> newMailAddressTitleText;
    engine::Ref<engine::InputField> newMailAddressInputField;
    engine::Ref<engine::Button> newMailAddressConfirmButton;
    engine::Ref<engine::Text> newMailAddressConfirmButtonText;
    engine::Ref<engine::Text> newMailAddressConfirmGuideText;
    engine::Ref<engine::Text> passwordTitleText;
    engine::Ref<engine::InputField> passwordInputField;
    engine::Ref<engine::Text> passwordGuideText;
    FIELDS(oldMailAddressTitleText, oldMailAddressText, newMailAddressTitleText, newMailAddressInputField,
           newMailAddressConfirmButton, newMailAddressConfirmButtonText, newMailAddressConfirmGuideText,
           passwordTitleText, passwordInputField, passwordGuideText)
};
