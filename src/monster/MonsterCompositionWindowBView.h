/*
 * Bundles the parts of one window as plain data with no behaviour of its own: the animator with
 * its two state names, the feed slots, a text and a decide button.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "monster/DoravazUzuroPlateMemberView.h"

class MonsterCompositionWindowBView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterCompositionWindowBView)
public:
    MonsterCompositionWindowBView() = default;
    MonsterCompositionWindowBView(const MonsterCompositionWindowBView&) = default;

    engine::Ref<engine::Animator> animator;
    // The state names belong to this animator; a window whose animator uses other names must set
    // both.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    // The feed slots are party plate slots: their thumbnail anchor and remove button are used.
    std::vector<DoravazUzuroPlateMemberView> monsterViewList;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Button> decideButton;
    engine::Ref<engine::Text> decideButtonText;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, monsterViewList, expText, decideButton,
           decideButtonText)
};
