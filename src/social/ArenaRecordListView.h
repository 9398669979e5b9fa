/*
 * Holds the animator, its state names and the two texts of an event record plate, with no logic of
 * its own.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"

// The parts of an event record plate.
class ArenaRecordListView : public engine::Behaviour {
    ENGINE_COMPONENT(ArenaRecordListView)
public:
    ArenaRecordListView() = default;
    ArenaRecordListView(const ArenaRecordListView&) = default;

    engine::Ref<engine::Animator> animator;
    // Neither state name has a default here, unlike the shop plate's, so both must be set.
    std::string openStateName;
    std::string closeStateName;
    engine::Ref<engine::Text> eventNameText;
    engine::Ref<engine::Text> rankingText;

    FIELDS(animator, openStateName, closeStateName, eventNameText, rankingText)
};
