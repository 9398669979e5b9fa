/*
 * Holds the references that the confirmation dialog works on, with no logic of its own. The
 * controller plays the two named states on the animator, listens to the buttons and hangs
 * thumbnails on the anchors.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class MonsterLeaveMultiConfirmDialogView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterLeaveMultiConfirmDialogView)
public:
    MonsterLeaveMultiConfirmDialogView() = default;
    MonsterLeaveMultiConfirmDialogView(const MonsterLeaveMultiConfirmDialogView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> cancelButtonText;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Text> okButtonText;
    engine::Ref<engine::Button> okButton;
    /* Filled by index, so the first anchor shows the monster that sorts first. Its length limits
       how many pictures appear, and an empty entry leaves its monster without one. */
    std::vector<engine::Ref<engine::Transform>> monsterThumbnailRootList;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, titleText, messageText, cancelButtonText,
           cancelButton, okButtonText, okButton, monsterThumbnailRootList)
};
