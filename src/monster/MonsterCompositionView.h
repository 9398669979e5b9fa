/*
 * Holds the references that lead to the two window roots, the message root and the arrow animator,
 * and has no behaviour beyond giving other code access to them.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

class MonsterCompositionView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterCompositionView)
public:
    MonsterCompositionView() = default;
    MonsterCompositionView(const MonsterCompositionView&) = default;

    engine::Ref<engine::Transform> windowARoot;
    engine::Ref<engine::Transform> windowBRoot;
    engine::Ref<engine::Transform> messageCRoot;
    // Decoration that runs by itself.
    engine::Ref<engine::Animator> arrowAnimator;

    FIELDS(windowARoot, windowBRoot, messageCRoot, arrowAnimator)
};
