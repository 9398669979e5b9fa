/*
 * Holds the references of the choice window for its controller and has no logic. The name, gender
 * and parts pages each have a root object, so the controller changes page by switching three
 * objects.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "title/CharaMakeTypeView.h"
#include "title/CharaMakeView.h"
#include "ui/UIBehaviour.h"

// The choice window: the gender buttons, a row of picture toggles, or the name input.
class CharaMakeWindowView : public engine::Behaviour {
    ENGINE_COMPONENT(CharaMakeWindowView)
public:
    CharaMakeWindowView() = default;
    CharaMakeWindowView(const CharaMakeWindowView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName;
    std::string closeAnimatorStateName;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> nameRoot;
    // When this is set, the decided name is read from it; nameText is the source only when it is
    // not.
    engine::Ref<engine::InputField> nameInputField;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> nameCautionText;
    engine::Ref<engine::Button> nameDecideButton;
    engine::Ref<engine::Button> partsDecideButton;
    engine::Ref<engine::GameObject> genderRoot;
    engine::Ref<engine::Button> maleButton;
    engine::Ref<engine::Button> femaleButton;
    engine::Ref<engine::GameObject> partsRoot;
    // Toggle i and image i form one slot of the row, so both lists have to keep the same order.
    std::vector<engine::Ref<engine::Toggle>> partsToggleList;
    std::vector<engine::Ref<engine::Image>> partsImageList;
    // Several buttons can lead back; each of them raises the same onBack.
    std::vector<engine::Ref<engine::Button>> backButtonList;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, titleText, nameRoot, nameInputField,
           nameText, nameCautionText, nameDecideButton, partsDecideButton, genderRoot, maleButton,
           femaleButton, partsRoot, partsToggleList, partsImageList, backButtonList)
};
