/*
 * Holds references to the parts of a view that presents one monster: its element icon and name,
 * parent transforms for the monster and its two kinds of skills, and an OK and a cancel button,
 * plus an animator with two state names. It has no logic of its own.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class MonsterEvolve3View : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterEvolve3View)
public:
    MonsterEvolve3View() = default;
    MonsterEvolve3View(const MonsterEvolve3View&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName;
    std::string closeAnimatorStateName;
    engine::Ref<engine::Image> elementIconImage;
    engine::Ref<engine::Text> monsterNameText;
    engine::Ref<engine::Transform> monsterViewRoot;
    engine::Ref<engine::Transform> activeSkillViewRoot;
    engine::Ref<engine::Transform> passiveSkillViewRoot;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Button> cancelButton;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, elementIconImage, monsterNameText,
           monsterViewRoot, activeSkillViewRoot, passiveSkillViewRoot, okButton, cancelButton)
};
