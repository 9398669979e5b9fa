#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

// The banner naming the acting unit's skill, or why it cannot act.
class BattleUISkillGuide : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleUISkillGuide)
public:
    static constexpr float DisplayTime = 1;
    static constexpr const char* ChangeTriggerName = "Change";
    static constexpr const char* VisibleFlagName = "Visible";

    // A new showing reports the earlier one's onHide at once and withdraws its pending hide.
    void Show(const std::string& title, const std::string& subject,
              std::shared_ptr<engine::Sprite> iconSprite, std::function<void()> onHide);
    void Hide();

    engine::Text* GetTitleText() const { return titleText.Get(); }
    engine::Text* GetSubjectText() const { return subjectText.Get(); }
    engine::Image* GetIconImage() const { return iconImage.Get(); }
    bool IsHidePending() const { return IsInvoking("Hide"); }

protected:
    void Awake() override;
    void Bind();
    bool m_Bound = false;

private:
    engine::Routine ShowRoutine();
    engine::Routine HideRoutine();

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> subjectText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Animator> animator;
    std::function<void()> onHide;
    engine::RoutineHandle m_Routine;
};
