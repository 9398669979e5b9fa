#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

// The button of a set-up layout that reports `value` to the layout's click handler (a pair of
// its UISetup_Button); none when no pair names it. `window` is the object with the
// UISetupObject or the layout copy it made.
engine::GameObject* BoundButton(engine::GameObject* window, std::string_view value);
