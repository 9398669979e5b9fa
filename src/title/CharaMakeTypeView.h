/*
 * Holds the references of the choices panel: one text per line, the animator and the names of its
 * open and close states. It has no logic of its own.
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
#include "title/CharaMakeView.h"
#include "ui/UIBehaviour.h"

// The panel listing the current choices.
class CharaMakeTypeView : public engine::Behaviour {
    ENGINE_COMPONENT(CharaMakeTypeView)
public:
    CharaMakeTypeView() = default;
    CharaMakeTypeView(const CharaMakeTypeView&) = default;

    engine::Ref<engine::Animator> animator;
    // CharaMakeViewPlayer::Play takes an empty state name as nothing to play and calls back at
    // once, so a panel without animation can leave these empty.
    std::string openAnimatorStateName;
    std::string closeAnimatorStateName;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> genderText;
    engine::Ref<engine::Text> hairStyleText;
    engine::Ref<engine::Text> hairColorText;
    engine::Ref<engine::Text> faceText;
    engine::Ref<engine::Text> skinColorText;
    engine::Ref<engine::Text> eyeColorText;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, nameText, genderText, hairStyleText,
           hairColorText, faceText, skinColorText, eyeColorText)
};
