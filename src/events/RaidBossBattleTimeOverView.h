/*
 * A plain data component for an effect: an animator and the name of the state to play, with no
 * logic.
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
#include "events/RaidBossBattleNewsController.h"
#include "events/RaidBossBattleNewsView.h"
#include "events/RaidBossBattleRescueCandidateDialogController.h"
#include "events/RaidBossSortieFriendListView.h"

class RaidBossBattleTimeOverView : public engine::Behaviour {
    ENGINE_COMPONENT(RaidBossBattleTimeOverView)
public:
    RaidBossBattleTimeOverView() = default;
    RaidBossBattleTimeOverView(const RaidBossBattleTimeOverView&) = default;

    engine::Ref<engine::Animator> animator;
    /* Used by RaidBossBattleTimeOverController::Show as the state to play, so it has to name a
       state that the animator has. */
    std::string openAnimatorStateName = "open";
    FIELDS(animator, openAnimatorStateName)
};
