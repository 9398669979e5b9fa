#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "frame/ObjectInfo.h"

// The icon of a reward object on the home screens, placed under `parent` to fill it.
class HomeObjectIcon {
public:
    static engine::GameObject* Make(eObjectType type, int id, engine::Transform* parent,
                                    std::function<void()> onLongPress = nullptr);
};
