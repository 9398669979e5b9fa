#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The parts of one member slot of the plate.
struct DoravazUzuroPlateMemberView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> costText, hpText, apText;
    engine::Ref<engine::Transform> monsterPanelRoot;
    engine::Ref<engine::GameObject> dropButtonRoot;
    engine::Ref<engine::Button> dropButton;
    engine::Ref<engine::Text> dropButtonText;
    // Other screens lay out slots of this kind in their templates and use some of the parts.
    FIELDS(root, costText, hpText, apText, monsterPanelRoot, dropButtonRoot, dropButton, dropButtonText)

    static DoravazUzuroPlateMemberView Bind(engine::GameObject* root);
};
