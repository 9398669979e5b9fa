/*
 * Keeps the battle HUD's per-monster widgets in one object and offers the calls that build and
 * refresh them. The two Construct methods and SetEnemyPartyInfo take the panel objects to work
 * from, and the remaining calls address a monster by index. Player and enemy widgets sit in
 * separate arrays of five, while the follow bars share one array of ten. Widgets held by
 * unique_ptr are owned here and die with this object; the getters hand out plain pointers that
 * must not be deleted or kept longer than that.
 */
#pragma once

#include <array>
#include <memory>

#include "battle/scene/BattleUICommandSelect.h"

// The HUD's view of the ten unit slots: the five player panels, the enemy widgets, the raid boss
// heat gauge, the follow HP bars over the models and the description shown in MonsterInfo mode.
// Slots 0-4 are the player's side, 5-9 the enemies'.
class BattleUIUnitPanels {
public:
    explicit BattleUIUnitPanels(BattleUICommandSelect& hud);
    ~BattleUIUnitPanels();
    // Copying is ruled out because the widgets have a single owner and the HUD is bound by
    // reference.
    BattleUIUnitPanels(const BattleUIUnitPanels&) = delete;
    BattleUIUnitPanels& operator=(const BattleUIUnitPanels&) = delete;

    void ConstructPlayerPanels(engine::GameObject* panelPlayerStatus);
    void ConstructMonsterDescription(engine::GameObject* panelMonsterInfo);
    // The bars and panels step once a frame; the heat gauge after the pop-ups.
    void UpdateGauges();
    void UpdateHeatGauge();

    void SetEnemyPartyInfo(engine::GameObject* panelEneEx, int enemy_num, bool is_raidboss);
    void InitMonsterInfo(int monster_idx, const BattleMonsterInfo* p_monster);
    void SetMonsterActive(int monster_idx, bool active_flag);
    void SetMonsterFocus(int monster_idx);
    void SetMonsterActionTurn(int monster_idx, bool action_flag);
    void UpdateMonsterStatus(int monster_idx, int hp, int hp_max, int ap, int ap_max);
    // Takes no maxima, unlike the overload above, so a caller with new maximum values needs the
    // longer one.
    void UpdateMonsterStatus(int monster_idx, int hp, int ap);
    void UpdateMonsterBuff(int monster_idx, eBuffType buff_type, int turn_cnt, int param_a, int param_b,
                           int param_c);
    void UpdateMonsterBuff(int monster_idx, const BattleMonsterInfo* p_monster);
    void UpdateHeatPoint(int heat_point);
    void SetMonsterSkillInfo(int monster_idx, const BattleMonsterInfo* p_monster_info,
                             const BattleSkillInfo* p_skill, const BattleMonsterInfo* p_target_info,
                             int target_monster_idx, bool is_update_animation_play);
    void UpdateMonsterSkillBoostInfo(int monster_idx, const BattleMonsterInfo* p_monster_info);
    void ShowMonsterInfo(int monster_idx, const BattleMonsterInfo* p_monster_info);
    BattleUICommandButton* MakeCommandBtn();

    int GetEnemyNum() const { return m_EnemyNum; }
    BattleUIPlayerInfo* GetPlayerInfo(int idx) const;
    BattleUIEnemyInfo* GetEnemyInfo(int idx) const;
    // Null as long as no gauge has been created, so check the result before use.
    BattleUIHeatGauge* GetHeatGauge() const { return m_UIHeatGauge.get(); }
    BattleUIMonsterDescription* GetMonsterDescription() const { return m_UIMonsterDescription.Get(); }

private:
    void BuildFollowHPBar(int slot, int hp, int hp_max);
    void RemoveFollowHPBar(int slot);

    // A reference cannot be rebound or empty, so the HUD must outlive this object.
    BattleUICommandSelect& m_Hud;
    std::array<engine::Ref<engine::Button>, 5> m_CommandPlayerBtnBuf;
    std::array<engine::Ref<engine::Button>, 5> m_CommandEnemyBtnBuf;
    std::array<engine::Ref<engine::Button>, 5> m_PlayerMonsterBtnBuf;
    std::array<std::unique_ptr<BattleUIPlayerInfo>, 5> m_UIPlayerInfoBuf;
    int m_EnemyNum = 0;
    std::array<engine::Ref<engine::Button>, 5> m_EnemyMonsterBtnBuf;
    std::array<std::unique_ptr<BattleUIEnemyInfo>, 5> m_UIEnemyInfoBuf;
    std::unique_ptr<BattleUIHeatGauge> m_UIHeatGauge;
    engine::Ref<BattleUIMonsterDescription> m_UIMonsterDescription;
    // Ten entries, one for each slot of both sides, unlike the arrays of five above.
    std::array<std::unique_ptr<BattleUIBar>, 10> m_UIMonsterFollowHPBarBuf;
};
