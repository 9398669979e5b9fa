/*
 * Holds the parts of an evolution window for other code to fill and animate: the material slots,
 * the gold text, the decide button and the animator with its two state names.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class MonsterEvolveWindowCView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterEvolveWindowCView)
public:
    /* One material slot. It is a plain struct and no component, so it carries its own FIELDS list
       beside that of the class. */
    struct MaterialView {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Transform> iconRoot;
        engine::Ref<engine::Text> numText;
        FIELDS(root, iconRoot, numText)
    };

    MonsterEvolveWindowCView() = default;
    MonsterEvolveWindowCView(const MonsterEvolveWindowCView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName;
    std::string closeAnimatorStateName;
    std::vector<MaterialView> materialViewList;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Button> decideButton;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, materialViewList, goldText, decideButton)
};
