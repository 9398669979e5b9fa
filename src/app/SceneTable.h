#pragma once

#include <vector>

#include "engine/core/SceneManager.h"

// Registers every scene of the game under its name. Scenes whose content is not built yet load
// empty. `walk` lists the scene ids that Boot changes to, one per second.
void RegisterScenes(engine::SceneManager& scenes, std::vector<int> walk);
