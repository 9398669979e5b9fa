#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace quest_event {

// The colour an event script names for flashes and the HUD tint. Blue is spelt "brue", as the
// quests' scripts write it; "blue", like any other unknown name, gives white.
engine::Color NameToColor(std::string_view color_name);

}  // namespace quest_event
