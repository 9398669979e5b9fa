#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"

namespace engine {

// What the JSON assets of bundles stand for: a template of objects (a model, a stage, a light) or
// an animator controller. Each is read once per asset and kept while the asset lives, so copies of
// one downloaded model share their prefab. None for another kind of asset or malformed data
// (logged once per asset).
class BundleAssets {
public:
    // The prefab to Instantiate; owned here, valid while the asset is held.
    static GameObject* Prefab(const std::shared_ptr<const AssetBundle::Asset>& asset);
    static std::shared_ptr<AnimatorController> Controller(
        const std::shared_ptr<const AssetBundle::Asset>& asset);
    // Forgets every read asset (tests).
    static void Clear();
};

}  // namespace engine
