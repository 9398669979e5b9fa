#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {

// Opens a device stand-in's window from its template: kept across scene changes like the phone's
// own overlays, and taking touches even where the game's screen has no event system of its own.
GameObject* OpenDeviceWindow(std::string_view templatePath);

}  // namespace engine
