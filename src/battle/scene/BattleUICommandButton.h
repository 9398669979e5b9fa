#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class BattleMonsterInfo;
class BattleSkillInfo;

// The command chosen for a player unit this turn, under its panel: skill icon and name (always
// whole and still: a long name is drawn smaller, on two lines if need be, until it fits its label),
// the shape and side of the target, and the skill-boost gauge.
class BattleUICommandButton : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleUICommandButton)
public:
    static constexpr float kTextX = 194.0f;
    // The smallest size a name is drawn at, on two lines when one does not hold it.
    static constexpr int kMinNameFontSize = 14;
    static constexpr engine::Color kBoostTextColor{1.0f, 0.19607843f, 0.19607843f, 1.0f};

    ~BattleUICommandButton() override;

    void UpdateInfo(const BattleMonsterInfo* monsterInfo, const BattleSkillInfo* skillInfo,
                    const BattleMonsterInfo* targetInfo, int targetIndex, bool isUpdateAnimationPlay);
    void UpdateSkillBoostInfo(const BattleMonsterInfo* monsterInfo, bool animation);
    void SetSkillBoost(bool isSkillBoost, int point, bool animation);
    void InitCommandText();
    void SetCommandTextColor(engine::Color textColor);
    void StopCommandTextAnimation();
    void StartCommandTextAnimation();
    engine::Button* GetPlayerButton() const { return m_PlayerButton.Get(); }
    engine::Button* GetEnemyButton() const { return m_EnemyButton.Get(); }
    void LoadThumbnail(const std::string& modelName);

    float GetSkillBoostPointRate() const { return m_SkillBoostPointRate; }
    engine::Text* GetCommandText() const { return m_CommandText.Get(); }
    engine::GameObject* GetBoostFull() const;
    std::string GetAnimatorState() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetTextX(float x);
    void FitNameToLabel();
    void PollThumbnail();

    engine::Ref<engine::Button> m_PlayerButton;
    engine::Ref<engine::Button> m_EnemyButton;
    engine::Ref<engine::Image> m_PlayerArrowImage;
    engine::Ref<engine::Image> m_EnemyArrowImage;
    engine::Ref<engine::RectTransform> m_SingleTargetRoot;
    engine::Ref<engine::Image> m_MonsterImage;
    engine::Ref<engine::Image> m_SingleTargetImage;
    engine::Ref<engine::RectTransform> m_MultiTargetRoot;
    engine::Ref<engine::Image> m_MultiTargetImage;
    engine::Ref<engine::Image> m_SkillIconImage;
    engine::Ref<engine::Text> m_CommandText;
    bool m_IsSkillBoost = false;
    int m_SkillBoostPoint = 0;
    float m_SkillBoostPointRate = 0;
    std::array<engine::Ref<engine::RectTransform>, 3> m_SkillBoostPointGaugeUIList;
    engine::Ref<engine::RectTransform> m_SkillBoostPointMaxUI;
    engine::Ref<engine::Animator> m_Animator;
    std::string m_SkillName;  // of the command's skill; empty for no command
    bool m_HaveSkill = false;
    int thumbnailLoadID = -1;
    int m_NameFontSize = 0;  // the template's size, the largest a name is drawn at
    std::string m_State;
};
