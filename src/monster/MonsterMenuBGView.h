/*
 * Holds the references and animation names of a header view and has no logic of its own. The
 * header's controller finds this component on the instantiated template and reads the parts from
 * it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The parts of a monster menu header.
class MonsterMenuBGView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterMenuBGView)
public:
    MonsterMenuBGView() = default;
    MonsterMenuBGView(const MonsterMenuBGView&) = default;

    engine::Ref<engine::Animator> animator;
    // The controller's Open and Close play these states, so each must exist in the animator of the
    // template.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> iconImage;
    std::vector<std::shared_ptr<engine::Sprite>> iconSpriteList;  // by eMonsterMenuBGIconType
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> sortButton;
    engine::Ref<engine::Text> sortButtonText1;
    engine::Ref<engine::Text> sortButtonText2;
    // The difficulty marks (Normal, Hard, VeryHard); at most one shows.
    std::vector<engine::Ref<engine::Image>> difficultyImageList;

    // Lists every data member above; a new part has to be added here as well.
    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, titleText, iconImage, iconSpriteList,
           backButton, sortButton, sortButtonText1, sortButtonText2, difficultyImageList)
};
