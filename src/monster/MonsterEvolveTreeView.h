/*
 * A plain holder of references with no logic of its own: an animator, the names of its opening and
 * closing states, and the separator of a scroll area.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "ui/ScrollRectSeparator.h"

class MonsterEvolveTreeView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterEvolveTreeView)
public:
    MonsterEvolveTreeView() = default;
    MonsterEvolveTreeView(const MonsterEvolveTreeView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName;
    std::string closeAnimatorStateName;
    engine::Ref<ScrollRectSeparator> scrollRect;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, scrollRect)
};
