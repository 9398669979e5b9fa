/*
 * Holds references to the title, message and two buttons of the birthday form's window, and names
 * them in FIELDS. It has no behaviour of its own, so the form writes the texts and handles the
 * buttons.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"

// The parts of the birthday form's window.
class BirthDayView : public engine::Behaviour {
    ENGINE_COMPONENT(BirthDayView)
public:
    BirthDayView() = default;
    BirthDayView(const BirthDayView&) = default;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Text> yesText;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Text> noText;

    FIELDS(titleText, messageText, yesButton, yesText, noButton, noText)
};
