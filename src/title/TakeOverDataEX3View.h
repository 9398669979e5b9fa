/*
 * Binds the widgets of the secret question change page: a dropdown for the question, an input for
 * its answer and a password input with a guide text. It holds references only and leaves filling
 * the dropdown and reading the inputs to its user.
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
#include "title/TakeOverDataEX1View.h"
#include "title/TakeOverDataEX2View.h"

// Secret question change.
class TakeOverDataEX3View : public engine::Behaviour {
    ENGINE_COMPONENT(TakeOverDataEX3View)
public:
    TakeOverDataEX3View() = default;
    TakeOverDataEX3View(const TakeOverDataEX3View&) = default;
    engine::Ref<engine::Text> secretQuestionTitleText;
    // There is no id member beside the dropdown; the chosen question's id has to be kept
    // elsewhere.
    engine::Ref<engine::Dropdown> secretQuestionDropdown;
    engine::Ref<engine::Text> secretAnswerTitleText;
    engine::Ref<engine::InputField> secretAnswerInputField;
    engine::Ref<engine::Text> passwordTitleText;
    engine::Ref<engine::InputField> passwordInputField;
    engine::Ref<engine::Text> passwordGuideText;
    FIELDS(secretQuestionTitleText, secretQuestionDropdown, secretAnswerTitleText, secretAnswerInputField,
           passwordTitleText, passwordInputField, passwordGuideText)
};
