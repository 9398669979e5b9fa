#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// The count badge on a button: hidden below 1, else the count up to maxCount.
struct BadgeViewController {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> countText;
    int maxCount = 99;

    void SetCount(int count);
};
