#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The parts of the all-feed dialog: the experience to gain, the price and a yes and no pair.
class MonsterMessageDialogGView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterMessageDialogGView)
public:
    MonsterMessageDialogGView() = default;
    MonsterMessageDialogGView(const MonsterMessageDialogGView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName;
    std::string closeAnimatorStateName;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Text> priceMessageText;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, expText, priceMessageText, yesButton,
           noButton)
};
