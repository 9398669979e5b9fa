/*
 * Keeps a pressed flag from pointer events and turns it, with the interactable state, into the
 * look of a target graphic. Pointer down, pointer up, disabling and each LateUpdate end in
 * ApplyState, which writes either the graphic's stateTint or its sprite. Polling in LateUpdate
 * picks up changes to interactable or to a canvas group, which send no event here. Button adds the
 * click, checked again on delivery.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The press flag and the remembered sprite are left at their defaults, so a copy made during a
// press starts unpressed.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable(other.interactable),
      transition(other.transition),
      targetGraphic(other.targetGraphic),
      colors(other.colors),
      spriteState(other.spriteState) {}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (GameObject* go = gameObject(); go; go = go->GetParent()) {
        bool stop = false;
        for (auto& c : go->Components()) {
            // Asked of every button each frame: the role bit answers without a cast.
            if (!c->HasRole(Component::kRoleCanvasGroup)) continue;
            auto* g = static_cast<CanvasGroup*>(c.get());
            if (!g->interactable) return false;
            // The climb ends only after the whole object is checked, so a second group on it can
            // still refuse.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) m_Pressed = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so an element switched off during a press does not
    // stay pressed.
    m_Pressed = false;
    ApplyState();
}

void Selectable::OnDisable() {
    m_Pressed = false;
    ApplyState();
}

void Selectable::LateUpdate() {
    ApplyState();
}

void Selectable::ApplyState() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    const bool on = IsInteractable();
    switch (transition) {
        case eTransition::ColorTint: {
            Color c = !on ? colors.disabledColor : m_Pressed ? colors.pressedColor : colors.normalColor;
            g->stateTint = c * colors.colorMultiplier;
            break;
        }
        case eTransition::SpriteSwap: {
            auto* image = dynamic_cast<Image*>(g);
            if (!image) break;
            std::shared_ptr<Sprite> swap;
            if (!on)
                swap = spriteState.disabledSprite;
            else if (m_Pressed)
                swap = spriteState.pressedSprite;
            // The sprite the program set is put back once the state is normal again, and left
            // alone while it is.
            if (swap) {
                // Saved only on the first swap: going from pressed to disabled would otherwise
                // store the pressed sprite as the normal one.
                if (!m_HaveNormalSprite) {
                    m_NormalSprite = image->sprite;
                    m_HaveNormalSprite = true;
                }
                image->sprite = swap;
            } else if (m_HaveNormalSprite) {
                image->sprite = m_NormalSprite;
                m_NormalSprite = nullptr;
                m_HaveNormalSprite = false;
            }
            break;
        }
        default:
            g->stateTint = Color::white;
            break;
    }
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
