/*
 * A plain data component for a banner: it holds references to an animator and a text, plus the
 * names of two animator states, and has no logic of its own.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "ui/UIBehaviour.h"

class WindowBController;

// The banner's view: its animator with the open and close states, and the message.
class RaidBossBattleNewsView : public engine::Behaviour {
    ENGINE_COMPONENT(RaidBossBattleNewsView)
public:
    RaidBossBattleNewsView() = default;
    RaidBossBattleNewsView(const RaidBossBattleNewsView&) = default;

    engine::Ref<engine::Animator> animator;
    // The state names are fields with defaults, so renaming a state in the animator needs the same
    // change here.
    std::string openAnimatorStateName = "open";
    std::string closeAnimatorStateName = "close";
    engine::Ref<engine::Text> messageText;
    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, messageText)
};
