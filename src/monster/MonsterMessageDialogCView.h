/*
 * Holds the references and state names through which a controller reaches the parts of one dialog
 * layout, with no behaviour of its own.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The parts of the message dialog with a decide button or a yes and no pair.
class MonsterMessageDialogCView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterMessageDialogCView)
public:
    MonsterMessageDialogCView() = default;
    MonsterMessageDialogCView(const MonsterMessageDialogCView&) = default;

    engine::Ref<engine::Animator> animator;
    // Names of the animator states that the controller plays on opening and closing; it also
    // checks them to tell whether the dialog is open or closed, so they must match the animator.
    std::string openAnimatorStateName;
    std::string closeAnimatorStateName;
    engine::Ref<engine::GameObject> attentionBGImage;
    engine::Ref<engine::Text> messageText;
    // The root is switched on or off to choose the layout, while the button next to it takes the
    // click listener and the interactable flag.
    engine::Ref<engine::GameObject> decideRoot;
    engine::Ref<engine::Button> decideButton;
    engine::Ref<engine::Text> decideButtonText;
    engine::Ref<engine::GameObject> yesRoot;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Text> yesButtonText;
    engine::Ref<engine::GameObject> noRoot;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Text> noButtonText;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, attentionBGImage, messageText, decideRoot,
           decideButton, decideButtonText, yesRoot, yesButton, yesButtonText, noRoot, noButton, noButtonText)
};
