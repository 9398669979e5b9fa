/*
 * Declares the view of one skill button, which keeps references to the button's widgets and the
 * state they are in. One of the two content setters, SetSkillInfo or SetItemInfo, fills it;
 * SetInfoMode then switches between the filled texts without needing the skill again.
 */
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "monster/MonsterUIUtil.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class BattleSkillInfo;

// What a skill button of the command panel shows: a skill with its AP cost, or a battle item.
class BattleUISkillInfo {
public:
    // Max is one past the last real type and serves as a bound, not as a look for the button.
    enum class eButtonType : int { Default = 0, BoostSkill = 1, Max = 2 };

    explicit BattleUISkillInfo(engine::GameObject* button_obj);

    // Either content setter puts the mode back to Summary, so a call to SetInfoMode has to come
    // after it to last.
    void SetSkillInfo(const BattleSkillInfo* p_skill, bool isSkillBoost);
    void SetItemInfo(const BattleSkillInfo* p_skill, int num);
    void SetInfoMode(eMonsterSkillInfoMode info_mode);
    void SetButtonType(eButtonType buttonType);

    eMonsterSkillInfoMode GetInfoMode() const { return m_InfoMode; }
    engine::Text* GetNameText() const { return m_NameText.Get(); }
    engine::Text* GetAPText() const { return m_APText.Get(); }
    engine::Text* GetHelpText() const { return m_HelpText.Get(); }
    engine::Text* GetTargetText() const { return m_TargetText.Get(); }
    engine::Text* GetLevelText() const { return m_LevelText.Get(); }
    engine::Text* GetGrowthValueText() const { return m_GrowthValueText.Get(); }
    eButtonType GetButtonType() const { return m_ButtonType; }

private:
    void SetCommon(const BattleSkillInfo* p_skill);

    engine::Ref<engine::Button> m_Btn;
    engine::Ref<engine::Image> m_BtnImage;
    engine::Ref<engine::Text> m_NameText;
    engine::Ref<engine::Text> m_APText;
    engine::Ref<engine::Text> m_TargetText;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<engine::Text> m_HelpText;
    engine::Ref<engine::Text> m_GrowthValueText;
    engine::Ref<engine::Image> m_IconImage;
    eMonsterSkillInfoMode m_InfoMode = eMonsterSkillInfoMode::Summary;
    eButtonType m_ButtonType = eButtonType::Default;
    // Unconverted master texts, kept apart from what the widgets display.
    std::string m_NameMessage;
    std::string m_HelpMessage;
};
