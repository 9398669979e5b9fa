/*
 * Declares an effect with a single entry point, Show, and a view made from a template in Awake.
 * The callback given to Show is the only notice that the effect has ended.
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
#include "events/RaidBossBattleTimeOverView.h"
#include "events/RaidBossSortieFriendListView.h"

// The boss escaped: an effect that plays once and calls back.
class RaidBossBattleTimeOverController : public UIBehaviour {
    ENGINE_COMPONENT(RaidBossBattleTimeOverController)
public:
    RaidBossBattleTimeOverController() = default;
    // The view is not copied; a copy makes its own from prefView in Awake.
    RaidBossBattleTimeOverController(const RaidBossBattleTimeOverController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/RaidBoss/RaidBossBattleTimeOverView";
    FIELDS(prefView)

    engine::Ref<RaidBossBattleTimeOverView> view;
    // The callback may be empty. It can run before Show returns if there is no view or animator.
    void Show(std::function<void()> onAnimationEnd);

protected:
    void Awake() override;
};
