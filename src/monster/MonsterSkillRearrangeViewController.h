#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/MonsterEnums.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/ConstData.h"
#include "ui/UIBehaviour.h"

class MonsterCompositionWindowAController;
class MonsterCompositionWindowCController;
class MonsterEvolve2View;
class UIPopupWindowStacker;
struct ActiveSkillMasterInfo;
struct PlayerMonsterInfo;

// Builds and fills the two windows of the skill rearrangement in the evolution's two-window view:
// the current skills with their new order numbers (the skill order window), and the skills in the
// new order as it grows (the status window on its active skill page).
class MonsterSkillRearrangeViewController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterSkillRearrangeViewController)
public:
    using Action = std::function<void()>;

    struct SkillInfo {
        SkillInfo() = default;
        SkillInfo(int id_, int level_, int order_) : id(id_), level(level_), order(order_) {}
        int id = -1;
        int level = 0;
        int order = -1;
    };

    MonsterSkillRearrangeViewController() = default;
    MonsterSkillRearrangeViewController(const MonsterSkillRearrangeViewController& other)
        : UIBehaviour(other),
          prefStacker(other.prefStacker),
          prefView(other.prefView),
          prefBeforeWindow(other.prefBeforeWindow),
          prefAfterWindow(other.prefAfterWindow) {}

    std::string prefStacker = "Templates/UI/PopupStacker";
    std::string prefView = "Templates/Monster/SkillRearrangeView";
    std::string prefBeforeWindow = "Templates/Monster/CompositionWindowC";
    std::string prefAfterWindow = "Templates/Monster/CompositionWindowA";
    FIELDS(prefStacker, prefView, prefBeforeWindow, prefAfterWindow)

    std::function<void(int, bool)> onSkillToggleChange;
    Action onDecide;
    engine::Ref<UIPopupWindowStacker> popupWindowStacker;
    engine::Ref<MonsterEvolve2View> view;
    engine::Ref<MonsterCompositionWindowCController> beforeSkillWindow;
    engine::Ref<MonsterCompositionWindowAController> afterSkillWindow;
    eElement monsterElement = eElement::Void;
    std::array<SkillInfo, ConstData::MonsterActiveSkillNum> skillInfoList;

    void Open(Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    void SetMonsterElement(eElement element) { monsterElement = element; }
    void SetActiveSkillInfo(int index, int skillID, int skillLevel);
    void SetActiveSkillOrder(int index, int skillOrder);
    void SetDecideButtonEnabled(bool enabled);
    void SetGuideText(const std::string& text);
    void SetGuideTextVisible(bool visible);

    // True when the monster's element lowers the skill's AP cost below its base.
    static bool IsAPCostReduced(const ActiveSkillMasterInfo& skill, eElement monsterElement);

    engine::Button* DecideButton() const;

protected:
    void Awake() override;
};
