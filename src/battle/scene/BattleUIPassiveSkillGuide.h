#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
class BattleMonsterInfo;
class MonsterThumbnailController;
class PassiveSkillData;

// A banner naming a passive skill that just acted.
class BattleUIPassiveSkillGuide : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleUIPassiveSkillGuide)
public:
    void SetPassiveSkillEffectInfo(const BattleMonsterInfo* p_monster, const PassiveSkillData* p_skill);
    void SetAsEtc(bool is_enemy);
    // Waits `interval`, plays in, stays `duration`, plays out, then calls on_hide once. A new
    // showing withdraws the pending start or hide of the earlier one.
    void Show(float duration, float interval, std::function<void()> on_hide);
    void Hide();

    engine::Text* GetNameText() const { return m_TextName.Get(); }
    engine::Text* GetLevelText() const { return m_TextLevel.Get(); }
    bool IsEnemy() const { return m_IsEnemy; }

protected:
    void Awake() override;

private:
    void Begin();
    void Bind();
    bool m_Bound = false;
    void MakeThumbnail();
    void SetThumbnail(const BattleMonsterInfo* p_monster);
    void HideThumbnail();

    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Animator> m_Animator;
    engine::RoutineHandle m_Routine;
    engine::Ref<MonsterThumbnailController> m_MonsterThum;
    bool m_IsEnemy = false;
    float m_Duration = 0;
    std::function<void()> m_OnHide;
};
