/*
 * Ties one enemy's HP numbers, HP bar and buff line to the scene objects handed to the
 * constructor. It is a plain class and not a Behaviour, so no engine callback reaches it and the
 * owner has to call Update itself. Buff changes pass straight through to m_UIBuff, while the
 * getters hand out the parts without giving up ownership.
 */
#pragma once

#include "battle/scene/BattleUIBar.h"
#include "battle/scene/BattleUIBuff.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Transform;
}  // namespace engine
class BattleMonsterInfo;
class MonsterThumbnailController;

// An enemy's information widget: HP bar, buff line, thumbnail and turn marker.
class BattleUIEnemyInfo {
public:
    BattleUIEnemyInfo(engine::GameObject* info, engine::Transform* thum_parent,
                      engine::GameObject* turn_effect);

    void Init(int index, const BattleMonsterInfo* p_monster);
    // Two ints pick this overload, so a literal 0 as the second argument means a maximum of zero
    // here, not a null monster.
    void Init(int hp, int hp_max);
    void UpdateHP(int hp, int hp_max);
    void UpdateHP(int hp);
    void UpdateBuff(eBuffType buff_type, int turn_cnt, int param_a, int param_b, int param_c) {
        m_UIBuff.UpdateBuff(buff_type, turn_cnt, param_a, param_b, param_c);
    }
    void UpdateBuff(const BattleMonsterInfo* p_monster) { m_UIBuff.UpdateBuff(p_monster); }
    void SetActionTurn(bool flg);
    void SetActive(bool flg);
    engine::Button* GetButton() const { return m_Btn.Get(); }
    void Update();

    int GetHP() const { return m_HP; }
    // The reference points into this object and is valid only as long as the widget lives.
    const BattleUIBar& GetBar() const { return m_UIBarHP; }
    const BattleUIBuff& GetBuff() const { return m_UIBuff; }
    engine::GameObject* GetObject() const { return m_Info.Get(); }
    engine::GameObject* GetTurnEffect() const { return m_MyTurnEffect.Get(); }

private:
    void PlayThumbnail(const char* state);

    engine::Ref<engine::GameObject> m_Info;
    int m_HP = 0;
    int m_HPMax = 0;
    BattleUIBar m_UIBarHP;
    BattleUIBuff m_UIBuff;
    engine::Ref<engine::GameObject> m_MyTurnEffect;
    engine::Ref<engine::Transform> m_MonsterThumParent;
    engine::Ref<MonsterThumbnailController> m_MonsterThum;
    engine::Ref<engine::Animator> m_MonsterThumAnimator;
    engine::Ref<engine::Button> m_Btn;
};
