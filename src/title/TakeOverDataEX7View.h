/*
 * Binds the widgets of the password reissue panel. ReissuePasswordController finds this component
 * on the object made from its template, sets the titles and input callbacks once, and refills the
 * dropdown and empties the inputs on each Init.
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
#include "title/TakeOverDataEX3View.h"

// Password reissue.
class TakeOverDataEX7View : public engine::Behaviour {
    ENGINE_COMPONENT(TakeOverDataEX7View)
public:
    TakeOverDataEX7View() = default;
    TakeOverDataEX7View(const TakeOverDataEX7View&) = default;
    engine::Ref<engine::Text> mailAddressTitleText;
    engine::Ref<engine::InputField> mailAddressInputField;
    engine::Ref<engine::Text> secretQuestionTitleText;
    // The callback set on it hands over a question id, which the controller stores for the
    // request.
    engine::Ref<engine::Dropdown> secretQuestionDropdown;
    engine::Ref<engine::Text> secretAnswerTitleText;
    engine::Ref<engine::InputField> secretAnswerInputField;
    engine::Ref<engine::Text> guideText;
    FIELDS(mailAddressTitleText, mailAddressInputField, secretQuestionTitleText, secretQuestionDropdown,
           secretAnswerTitleText, secretAnswerInputField, guideText)
};
