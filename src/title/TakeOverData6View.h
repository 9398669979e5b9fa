/*
 * Binds the widgets of the registration review page. Every part is a Text, so the page shows the
 * values but has no input to edit them, and the class itself copies nothing from the input page.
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

// Registration: the review page.
class TakeOverData6View : public engine::Behaviour {
    ENGINE_COMPONENT(TakeOverData6View)
public:
    TakeOverData6View() = default;
    TakeOverData6View(const TakeOverData6View&) = default;
    engine::Ref<engine::Text> mailAddressTitleText;
    // Paired with the title above it: each of the four entries has one title and one value, and
    // guideText stands alone.
    engine::Ref<engine::Text> mailAddressText;
    engine::Ref<engine::Text> passwordTitleText;
    engine::Ref<engine::Text> passwordText;
    engine::Ref<engine::Text> secretQuestionTitleText;
    engine::Ref<engine::Text> secretQuestionText;
    engine::Ref<engine::Text> secretAnswerTitleText;
    engine::Ref<engine::Text> secretAnswerText;
    engine::Ref<engine::Text> guideText;
    FIELDS(mailAddressTitleText, mailAddressText, passwordTitleText, passwordText, secretQuestionTitleText,
           secretQuestionText, secretAnswerTitleText, secretAnswerText, guideText)
};
