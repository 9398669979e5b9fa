/*
 * Holds the references and animation state names that a thumbnail's view template supplies. It has
 * no behaviour of its own: MonsterThumbnailController finds this component on the instantiated
 * template and reads and switches the parts through it.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/LongPressHandler.h"
#include "ui/UIButtonSoundPlayer.h"

// The parts of the thumbnail's view template.
class MonsterThumbnailView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterThumbnailView)
public:
    MonsterThumbnailView() = default;
    MonsterThumbnailView(const MonsterThumbnailView&) = default;

    engine::Ref<engine::Animator> animator;
    // Passed by Open and Close to the controller's PlayAnimation, so they must name states that
    // exist in the animator above.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Button> selectButton;
    // Serves the owner's hold callback; the detector for the description window is a separate one,
    // added to the select button's node.
    engine::Ref<LongPressHandler> longPressHandler;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Image> monsterImage;
    engine::Ref<engine::Image> rarityImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> sortText;
    engine::Ref<engine::Text> guideText;
    // Enabled only while the guide text blinks; its normalized time is what the blinks are counted
    // from.
    engine::Ref<engine::Animator> guideTextAnimator;
    engine::Ref<engine::GameObject> numberRoot;
    engine::Ref<engine::Text> numberText;
    engine::Ref<engine::GameObject> lockRoot;
    // Locking enables or disables this image's drawing and leaves its node active.
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Animator> lockAnimator;
    // The frame's click sound.
    engine::Ref<UIButtonSoundPlayer> soundPlayer;
    // This node and the next two are switched as a whole, so everything placed under them appears
    // and disappears together.
    engine::Ref<engine::GameObject> newRoot;
    engine::Ref<engine::GameObject> disableRoot;
    engine::Ref<engine::GameObject> checkRoot;
    // Battle target markers, one per side.
    engine::Ref<engine::Image> playerTargetImage;
    engine::Ref<engine::Image> enemyTargetImage;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, selectButton, longPressHandler,
           frameImage, monsterImage, rarityImage, levelText, sortText, guideText, guideTextAnimator,
           numberRoot, numberText, lockRoot, lockImage, lockAnimator, soundPlayer, newRoot, disableRoot,
           checkRoot, playerTargetImage, enemyTargetImage)
};
