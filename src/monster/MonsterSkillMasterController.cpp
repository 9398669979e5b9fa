/*
 * Shows an animated popup and removes itself when the popup has played out. Open fills the popup
 * and sets its Loop flag, Close clears the flag, and Update waits for the animator to finish the
 * out state.
 */
#include "monster/MonsterSkillMasterController.h"

#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "frame/Util.h"
#include "ui/UIUtil.h"

void MonsterSkillMasterController::Open(PopupType type, const std::string& text) {
    engine::GameObject* popup = engine::Template::Instantiate(prefPopup, transform());
    if (!popup) return;
    m_Popup = popup;
    if (engine::GameObject* picture = Util::FindChild(popup, "text")) {
        // The enum value is the sprite's index. With six sprites, Personality (5) takes the last
        // one and None (6) falls outside and gets no sprite.
        const auto index = static_cast<size_t>(type);
        if (auto* image = picture->GetComponent<engine::Image>())
            image->sprite = index < sprite.size() ? sprite[index] : nullptr;
        if (type == PopupType::None) picture->SetActive(false);
    }
    if (engine::GameObject* guide = Util::FindChild(popup, "Text_skill_guide01"))
        if (auto* t = guide->GetComponent<engine::Text>()) t->text = text;
    m_Animator = popup->GetComponent<engine::Animator>();
    if (engine::Animator* animator = m_Animator.Get()) animator->SetBool("Loop", true);
}

void MonsterSkillMasterController::Close() {
    // Only lets the animation leave its loop; the object is removed later, in Update.
    if (engine::Animator* animator = m_Animator.Get()) animator->SetBool("Loop", false);
}

void MonsterSkillMasterController::Update() {
    if (!m_Popup) return;
    // Destroys the controller's own object, and the popup goes with it as its child.
    if (m_Animator && UIUtil::IsAnimationEnd(m_Animator.Get(), kOutStateName))
        engine::Object::Destroy(gameObject());
}
