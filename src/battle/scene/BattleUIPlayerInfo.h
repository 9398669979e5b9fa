/*
 * Declares a panel that keeps its own copy of a unit's HP and AP beside the texts and bars for
 * them. BattleUIUnitPanels builds one for each panel object it finds, wires the buttons that the
 * getters hand out, and then pushes unit values in through Init and the Update methods. Buff
 * changes pass straight on to the buff widget.
 */
#pragma once

#include "battle/scene/BattleUIBar.h"
#include "battle/scene/BattleUIBuff.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class BattleMonsterInfo;
class BattleSkillInfo;
class BattleUICommandButton;
class MonsterThumbnailController;

// One of the five player panels: thumbnail, HP and AP, buffs, the command chosen for this turn.
class BattleUIPlayerInfo {
public:
    explicit BattleUIPlayerInfo(engine::GameObject* p_obj);

    // The index is the player slot, 0 to 4; BattleUIUnitPanels sends enemy units to their own
    // widgets instead.
    void Init(int index, const BattleMonsterInfo* p_monster);
    void Init(int hp, int hp_max, int ap, int ap_max);
    void UpdateHPAP(int hp, int hp_max, int ap, int ap_max);
    // Carries current values only, so a changed maximum has to come through the four-argument
    // overload.
    void UpdateHPAP(int hp, int ap);
    void UpdateBuff(eBuffType buff_type, int turn_cnt, int param_a, int param_b, int param_c) {
        m_UIBuff.UpdateBuff(buff_type, turn_cnt, param_a, param_b, param_c);
    }
    void UpdateBuff(const BattleMonsterInfo* p_monster) { m_UIBuff.UpdateBuff(p_monster); }
    // target_idx counts within the target's own side. The caller takes 5 off enemy indices, so
    // unit 7 arrives as 2 and the number alone does not tell the side.
    void UpdateCommand(const BattleMonsterInfo* p_monster_info, const BattleSkillInfo* p_skill,
                       const BattleMonsterInfo* p_target_info, int target_idx, bool is_update_animation_play);
    void UpdateSkillBoostInfo(const BattleMonsterInfo* p_monster_info);
    void SetActive(bool flg);
    void SetFocus(bool flg);
    void SetActionTurn(bool flg);
    // The class is not a component, so its owner has to call this; BattleUIUnitPanels does so from
    // UpdateGauges.
    void Update();

    engine::Button* GetButton() const { return m_Btn.Get(); }
    engine::Button* GetCommandPlayerButton() const;
    engine::Button* GetCommandEnemyButton() const;
    engine::RectTransform* GetDamageUIRoot() const { return m_DamageUIRoot.Get(); }

    engine::GameObject* GetObject() const { return m_Obj.Get(); }
    int GetHP() const { return m_HP; }
    int GetAP() const { return m_AP; }
    // The bars are members, so these references last no longer than the panel itself.
    const BattleUIBar& GetHPBar() const { return m_UIBarHP; }
    const BattleUIBar& GetAPBar() const { return m_UIBarAP; }
    engine::Animator* GetAnimator() const { return m_Animator.Get(); }
    BattleUICommandButton* GetCommandButton() const { return m_CommandBtn.Get(); }
    engine::Text* GetHPText() const { return m_TextHP.Get(); }
    engine::Text* GetAPText() const { return m_TextAP.Get(); }

private:
    void SetStateFlags();
    void SetFlag(const char* name, bool value);
    void PlayChangeReaction(int a, int b);

    engine::Ref<engine::GameObject> m_Obj;
    engine::Ref<engine::Text> m_TextHP;
    engine::Ref<engine::Text> m_TextAP;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::GameObject> m_SelectArrow;
    engine::Ref<engine::GameObject> m_MyTurnEffect;
    int m_HP = 0;
    int m_HPMax = 0;
    int m_AP = 0;
    int m_APMax = 0;
    BattleUIBar m_UIBarHP;
    BattleUIBar m_UIBarAP;
    BattleUIBuff m_UIBuff;
    engine::Ref<MonsterThumbnailController> m_MonsterThum;
    engine::Ref<engine::Animator> m_MonsterThumAnimator;
    engine::Ref<engine::Button> m_Btn;
    engine::Ref<BattleUICommandButton> m_CommandBtn;
    engine::Ref<engine::RectTransform> m_DamageUIRoot;
};
