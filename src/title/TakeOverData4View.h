/*
 * Holds the references to the widgets of the mail address confirmation page and has no behaviour
 * of its own; whoever uses it fills and reads them.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"

// Registration: the mail address confirmation page.
class TakeOverData4View : public engine::Behaviour {
    ENGINE_COMPONENT(TakeOverData4View)
public:
    TakeOverData4View() = default;
    TakeOverData4View(const TakeOverData4View&) = default;
    engine::Ref<engine::Text> mailAddressTitleText;
    engine::Ref<engine::InputField> mailAddressInputField;
    engine::Ref<engine::Button> mailAddressConfirmButton;
    engine::Ref<engine::Text> mailAddressConfirmButtonText;
    engine::Ref<engine::Text> guideText;
    // Names all five references in declaration order; a part added above has to be added here to
    // be listed with them.
    FIELDS(mailAddressTitleText, mailAddressInputField, mailAddressConfirmButton,
           mailAddressConfirmButtonText, guideText)
};
