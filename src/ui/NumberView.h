/*
 * Holds one figure place: ten digit sprites, two sign sprites and the image that shows one of
 * them. The setters record the digit in m_Digit, then pass the sprite to Show.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "ui/UIBehaviour.h"

// One digit place of a sprite number.
class NumberView : public UIBehaviour {
    ENGINE_COMPONENT(NumberView)
public:
    NumberView() = default;
    NumberView(const NumberView&) = default;

    std::vector<std::shared_ptr<engine::Sprite>> numberSprites;  // digits 0 to 9
    std::shared_ptr<engine::Sprite> minusSprite;
    std::shared_ptr<engine::Sprite> plusSprite;
    engine::Ref<engine::Image> image;

    FIELDS(numberSprites, minusSprite, plusSprite, image)

    void SetNumber(int value);
    void SetMinus();
    void SetPlus();
    int ShownDigit() const { return m_Digit; }  // -1 for a sign

private:
    // Leaves the picture alone when no image is set.
    void Show(const std::shared_ptr<engine::Sprite>& sprite);
    int m_Digit = 0;
};
