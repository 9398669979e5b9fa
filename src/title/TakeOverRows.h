#pragma once

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

// The rows the account pages' panels share.

// One titled input row.
struct TakeOverTextInputUI {
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::InputField> inputField;
    FIELDS(titleText, inputField)
};

// One titled list row.
struct TakeOverDropdownUI {
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Dropdown> dropdown;
    FIELDS(titleText, dropdown)
};
