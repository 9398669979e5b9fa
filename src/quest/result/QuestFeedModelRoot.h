#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

// The animated holder of the foods on the feeding stage: one place per slot; its animator's
// state "New State" throws the foods in and serves the dishes.
class QuestFeedModelRoot : public engine::Behaviour {
    ENGINE_COMPONENT(QuestFeedModelRoot)
public:
    QuestFeedModelRoot() = default;
    QuestFeedModelRoot(const QuestFeedModelRoot& other) : engine::Behaviour(other), places(other.places) {}

    // Child paths of the places, one per slot.
    std::vector<std::string> places;

    FIELDS(places)

    engine::Animator* animator() const { return gameObject()->GetComponent<engine::Animator>(); }
    engine::Transform* Place(int slot) const {
        if (slot < 0 || slot >= static_cast<int>(places.size())) return nullptr;
        return transform()->Find(places[static_cast<size_t>(slot)]);
    }
};

// Watches an animator and, when it leaves one of the named states, removes everything under
// the first "esa_anim" node of the animator's object: the dish a monster ate.
class StateMachine_FeedModelDestroy : public engine::Behaviour {
    ENGINE_COMPONENT(StateMachine_FeedModelDestroy)
public:
    StateMachine_FeedModelDestroy() = default;
    StateMachine_FeedModelDestroy(const StateMachine_FeedModelDestroy& other)
        : engine::Behaviour(other), states(other.states) {}

    std::vector<std::string> states;

    FIELDS(states)

    static void OnStateExit(engine::GameObject* animatorObject);

protected:
    void LateUpdate() override;

private:
    std::string m_Last;
};

void RegisterQuestResultComponents();
