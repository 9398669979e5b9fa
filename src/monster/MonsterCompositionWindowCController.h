/*
 * Declares the controller that fills and animates a skill window built from its own template.
 * Callers open it, set title and rows by index, and listen for toggle changes; an index outside
 * the view's list is ignored.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/MonsterCompositionWindowCView.h"
#include "monster/MonsterOrderSkillView.h"
#include "monster/MonsterUIUtil.h"
#include "ui/UIBehaviour.h"

// Up to six active skills, each with an optional check toggle and order number, under a title
// naming the detail level: the status window's skill page as a window of its own.
class MonsterCompositionWindowCController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterCompositionWindowCController)
public:
    using Action = std::function<void()>;

    MonsterCompositionWindowCController() = default;
    // Copies the template path but not the view, listener, title or mode, so a copy starts unbound
    // and gets its own view in Awake.
    MonsterCompositionWindowCController(const MonsterCompositionWindowCController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/CompositionWindowCView";
    FIELDS(prefView)

    engine::Ref<MonsterCompositionWindowCView> view;
    // Receives the row index, counted from 0, and the new toggle state. Read at click time, so it
    // may be set after Awake.
    std::function<void(int, bool)> onSkillToggleChange;

    void Open(Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    void SetTitle(const std::string& text);
    void SetActiveSkillInfoMode(eMonsterSkillInfoMode mode);
    void OnActiveSkillInfoButtonClick();
    void SetActiveSkillInfoVisible(int index, bool visible);
    void SetActiveSkillInfo(int index, std::shared_ptr<engine::Sprite> iconSprite, const std::string& name,
                            const std::string& description, const std::string& growthValueText,
                            int skillLevel, const std::string& targetTypeText, const std::string& apCostText);
    void SetActiveSkillToggleEnable(bool enabled);
    void SetActiveSkillToggleEnable(int index, bool enabled);
    void SetIsActiveSkillToggleOn(int index, bool isOn);
    bool IsActiveSkillToggleOn(int index) const;
    void SetActiveSkillOrder(int index, int order);

    eMonsterSkillInfoMode GetActiveSkillInfoMode() const { return activeSkillInfoMode; }

protected:
    void Awake() override;

private:
    // Points into the view's own list, so the result must not be kept across a change of that
    // list.
    const MonsterOrderSkillView* Row(int index) const;

    // The caption as given to SetTitle, without the detail level that is added for display.
    std::string title;
    eMonsterSkillInfoMode activeSkillInfoMode = eMonsterSkillInfoMode::Summary;
};
