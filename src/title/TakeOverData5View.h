/*
 * Binds the widgets of the registration input page: address, password with a second entry, secret
 * question and answer. The class only holds references; reading the fields and any comparison of
 * the two passwords is left to the code that uses it.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"

#include "title/TakeOverData4View.h"

// Registration: the input page.
class TakeOverData5View : public engine::Behaviour {
    ENGINE_COMPONENT(TakeOverData5View)
public:
    TakeOverData5View() = default;
    TakeOverData5View(const TakeOverData5View&) = default;
    engine::Ref<engine::Text> mailAddressTitleText;
    engine::Ref<engine::InputField> mailAddressInputField;
    engine::Ref<engine::Text> passwordTitleText;
    engine::Ref<engine::InputField> passwordInputField;
    // The second entry is a separate field from passwordInputField; nothing in this class keeps
    // the two equal.
    engine::Ref<engine::Text> passwordConfirmTitleText;
    engine::Ref<engine::InputField> passwordConfirmInputField;
    engine::Ref<engine::Text> secretQuestionTitleText;
    engine::Ref<engine::Dropdown> secretQuestionDropdown;
    engine::Ref<engine::Text> secretAnswerTitleText;
    engine::Ref<engine::InputField> secretAnswerInputField;
    FIELDS(mailAddressTitleText, mailAddressInputField, passwordTitleText, passwordInputField,
           passwordConfirmTitleText, passwordConfirmInputField, secretQuestionTitleText,
           secretQuestionDropdown, secretAnswerTitleText, secretAnswerInputField)
};
