/*
 * Declares the shared state of pressable UI elements and the button built on it. The public
 * settings say how a state looks; the private press flag and saved sprite belong to the running
 * element and are changed by its pointer, disable and update methods. Button lists the inherited
 * settings in its own FIELDS, as Selectable has no list.
 */
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A UI element that takes input: interactable (also through the canvas groups above it) and
// showing its state on a target graphic by colour tint or sprite swap.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class eTransition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    struct ColorBlock {
        Color normalColor = Color::white;
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        FIELDS(normalColor, highlightedColor, pressedColor, disabledColor, colorMultiplier)
    };
    struct SpriteState {
        std::shared_ptr<Sprite> pressedSprite;
        std::shared_ptr<Sprite> disabledSprite;
        FIELDS(pressedSprite, disabledSprite)
    };

    bool interactable = true;
    eTransition transition = eTransition::ColorTint;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    SpriteState spriteState;

    // Interactable, and every canvas group above allows it.
    bool IsInteractable() const;
    bool IsPressed() const { return m_Pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void ApplyState();

private:
    // Set only while interactable; cleared on pointer up and on disable.
    bool m_Pressed = false;
    std::shared_ptr<Sprite> m_NormalSprite;
    // Kept apart from the pointer because the normal sprite may itself be null; without the flag
    // that case would look like nothing saved.
    bool m_HaveNormalSprite = false;
};

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    Button() = default;
    // The listeners of onClick are not copied, as UIEvent's copy constructor starts an empty list.
    Button(const Button&) = default;

    UIEvent<> onClick;

    FIELDS(interactable, transition, targetGraphic, colors, spriteState)

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
