/*
 * Component for the panel of current choices. It holds the path of its view template, a reference
 * to the view and one setter per shown line, each taking finished text. Open and Close take a
 * callback for the end of the animation.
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
#include "title/CharaMakeController.h"
#include "title/CharaMakeTypeView.h"
#include "title/CharaMakeView.h"
#include "title/CharaMakeViewPlayer.h"
#include "title/CharaMakeWindowView.h"
#include "ui/UIBehaviour.h"

class CharaMakeTypeController : public UIBehaviour {
    ENGINE_COMPONENT(CharaMakeTypeController)
public:
    CharaMakeTypeController() = default;
    /* Copies the template path but not the view reference, so a copy starts with an empty view
       instead of pointing at the panel of the source object. */
    CharaMakeTypeController(const CharaMakeTypeController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/CharaMake/CharaMakeTypeView";
    engine::Ref<CharaMakeTypeView> view;

    FIELDS(prefView)

    void SetGender(const std::string& text);
    void SetHairStyle(const std::string& text);
    void SetHairColor(const std::string& text);
    void SetFace(const std::string& text);
    void SetSkinColor(const std::string& text);
    void SetEyeColor(const std::string& text);
    void SetName(const std::string& text);
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);

protected:
    void Awake() override;
};
