#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/engine/BattleActionInfo.h"
#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleItemData.h"
#include "battle/engine/BattleMonsterInfoList.h"
#include "battle/engine/BattlePartyInfo.h"
#include "battle/engine/BattleRulesContext.h"
#include "data/BuffEnums.h"
#include "data/MonsterPersonalityMasterInfo.h"

// The rules of a battle: the two unit tables, set-up and settlement, the turn resolution with its
// damage, heal and buff rules, the passive triggers and the enemy AI. Each turn is written as
// action records. It knows nothing of the screen; what it reads of its host comes through its
// context. The on-screen director (BattleMain) and the headless runs both drive it.
class BattleRules {
public:
    using eChangeHPType = BattleActionInfo::eChangeHPType;
    using eChangeHPAdditionalInfo = BattleActionInfo::eChangeHPAdditionalInfo;

    // Unit slots: kUnitNum in all, kSideNum a side, the enemy side from kEnemyStart.
    static constexpr int kUnitNum = BattleDefine::MONSTER_INFO_MAX;
    static constexpr int kSideNum = BattleDefine::PLAYER_MONSTER_MAX;
    static constexpr int kEnemyStart = BattleDefine::MONSTER_INFO_ENEMY_START;
    static constexpr int kSkillNum = BattleDefine::SKILL_MAX;
    // The attack terms of a Damage effect (stat and rate pairs).
    static constexpr int kAttackTermNum = 3;
    // Effects of one skill that get their own target.
    static constexpr int kEffectTargetNum = 16;
    using EffectTargets = std::array<int, kEffectTargetNum>;

    static constexpr float ENEMY_SPEED_RATE_MIN = 0.5f;
    static constexpr float ENEMY_SPEED_RATE_MAX = 1.5f;
    static constexpr float DAMAGE_PLAYER_POISON_RATE = 2.0f;
    static constexpr float DAMAGE_PLAYER_BLEEDING_RATE = 5.0f;
    static constexpr float DAMAGE_STANDARD_HP_POW = 1.035f;
    static constexpr float DAMAGE_STANDARD_HP_RATE = 75.0f;
    static constexpr float DAMAGE_STANDARD_DMG_RATE = 0.33f;
    static constexpr float DAMAGE_STANDARD_RAIDBOSS_RATE = 0.833f;
    static constexpr float DAMAGE_BASE_RANDOM_MIN = 0.9f;
    static constexpr float DAMAGE_BASE_RANDOM_MAX = 1.1f;
    static constexpr float DAMAGE_BASE_MIN = 1.0f;
    static constexpr float DAMAGE_CRITICAL_RATE = 1.5f;
    static const float DAMAGE_ADVANTAGE_ELEMENT_RATE[7];
    static const float DAMAGE_DISADVANTAGE_ELEMENT_RATE[7];

    struct MonsterOrderInfo {
        int monster_idx = 0;
        float spd = 0.0f;
        bool isSkillBoost = false;
    };
    // Lower key acts later; equal keys go to the lower slot.
    static bool MonsterOrderInfoLess(const MonsterOrderInfo& x, const MonsterOrderInfo& y);

    struct PassiveSkillEffectRecord {
        int monsterIdx = -1;
        int skillID = 0;
    };

    struct EnemySkillSelectAIParam {
        std::vector<int> tgt_player_list, tgt_enemy_list;
        std::vector<int> dmg_player_list, dmg_enemy_list;
        std::vector<int> healer_player_list, healer_enemy_list;
        std::vector<BattleMonsterBodyStatus> tgt_player_info_list, tgt_enemy_info_list;
    };

    enum class eMonsterAIActionType : int { Attack = 0, Heal = 1, Support = 2 };

    explicit BattleRules(BattleRulesContext context = BattleRulesContext());
    BattleRules(const BattleRules&) = delete;
    BattleRules& operator=(const BattleRules&) = delete;

    BattleRulesContext& Context() { return m_Context; }
    void SetContext(BattleRulesContext context) { m_Context = std::move(context); }

    // --- Tables and commands ---
    BattleMonsterInfoList m_MonsterInfoBuf;
    BattleMonsterInfoList m_CalcMonsterInfoBuf;
    std::vector<BattleItemData> m_ItemDataBuf;
    int m_AlivePlayerNum = 0;
    int m_AliveEnemyNum = 0;
    std::array<int, kUnitNum> m_SelectedSkillIdxBuf;
    std::array<int, kUnitNum> m_SelectedTargetIdxBuf;
    std::array<bool, kUnitNum> m_SelectedItemFlagBuf{};
    std::array<int, kUnitNum> m_RequestSkillIdxBuf;
    std::array<int, kUnitNum> m_RequestTargetIdxBuf;
    int m_TurnNum = 0;
    // The command being chosen on the HUD.
    int m_SelectMonsterIdx = 0;
    int m_SelectSkillIdx = -1;
    bool m_SelectItemFlag = false;

    // --- Turn state ---
    std::array<float, kUnitNum> m_OrderSpeedBuf{};
    std::array<int, kUnitNum> m_OrderIdxBuf{};
    int m_OrderEntryNum = 0;
    int m_CalcMonsterIdx = 0;
    int m_CalcMonsterAPBeforeAction = 0;
    int m_CalcActionIndex = 0;
    std::vector<BattleActionInfo> m_ActionResultList;
    std::vector<std::vector<PassiveSkillEffectRecord>> m_PassiveSkillEffectRecordList;
    int m_KillEnemyCnt = 0;
    int m_KillEnemyLevel = 0;
    int m_KillExp = 0;
    int m_RewardGold = 0;
    float memberNumDamageOnusParamA = 0.0f;
    float memberNumDamageOnusParamB = 1.0f;
    // Set when the turn that ended the battle ended it with a boosted unit's action.
    bool m_SkillBoostFinishFlag = false;
    // For a host that plays no turn back (headless runs): the turn is computed on the shown units
    // themselves, each first made what a copy of it would be, with the tables swapped for the
    // computation; the host swaps them back at the turn end. The calculation table is then
    // empty between turns.
    bool m_CalcOnShownUnits = false;
    // Set by such a host when every shown unit is still what a copy of it, with its status
    // recomputed, would be, except for the passives' flags (a turn end leaves them so, and the
    // enemy AI changes nothing else): the turn's start then only turns the passives off.
    bool m_ShownUnitsAreCopies = false;

    // --- Set-up and state ---
    // Units already made and started by the host: player array to slots 0.., enemies to 5...
    void SetMonsterData(std::vector<std::unique_ptr<BattleMonsterInfo>> p_player_monster_buf,
                        std::vector<std::unique_ptr<BattleMonsterInfo>> p_enemy_monster_buf);
    void SetItemData(int index, int num);
    int GetBattleItemDataCount() const { return static_cast<int>(m_ItemDataBuf.size()); }
    BattleItemData* GetBattleItemData(int index);
    // Every item's stock back to what was carried in, with a fresh item skill.
    void RefillItems();
    void CreateTestMonsterData();
    void CreateTestItemData();
    static BattlePartyInfo CreateBattlePartyInfo(const EnemyPartyMasterInfo& p_party_mast);
    void CreateEnemyParty(const BattlePartyInfo& p_party_info);
    void UpdateAliveMonsterNum();
    // The same for units whose status is current: the counts are told without recomputing it.
    void UpdateAliveMonsterNumOfCurrentUnits();
    // The battle begins: turn number and kill tallies back to 0, the no-damage mission flag set,
    // the battle-start passives judged. The director's Start and the headless start both take it.
    void BeginBattle();
    bool IsWin() const { return m_AlivePlayerNum > 0; }
    bool IsLose() const { return m_AlivePlayerNum < 1; }
    BattleSkillInfo* GetSelectedSkillInfo(int monster_idx, const BattleMonsterInfoList& table) const {
        if (monster_idx < 0 || monster_idx >= kUnitNum) return nullptr;
        const int s = m_SelectedSkillIdxBuf[static_cast<size_t>(monster_idx)];
        if (m_SelectedItemFlagBuf[static_cast<size_t>(monster_idx)]) {
            if (s < 0 || s >= static_cast<int>(m_ItemDataBuf.size())) return nullptr;
            return m_ItemDataBuf[static_cast<size_t>(s)].m_ItemSkillInfo.get();
        }
        const auto* unit = table[monster_idx];
        return unit ? unit->GetSkillInfo(s) : nullptr;
    }
    // The skill (or item) being chosen on the HUD, on the shown table.
    BattleSkillInfo* GetSelectSkillInfo() const;
    bool IsPlayerSelectedSkillEqualToAIRequested(int monster_idx) const {
        return m_SelectedSkillIdxBuf[static_cast<size_t>(monster_idx)] ==
               m_RequestSkillIdxBuf[static_cast<size_t>(monster_idx)];
    }
    void Result_UpdateMonsterInfo();
    void Result_RevivePlayerMonster();

    // --- Turn resolution ---
    void CalcActionResult();
    void CalcAction_SavePlayerMonsterSelectedSkillIndex();
    void CalcAction_StartSkillBoost();
    void CalcAction_InitOrder();
    void CalcAction_Action(int monster_idx, bool is_chase);
    void CalcAction_ChaseAction(int base_monster_idx, const BattleSkillInfo* p_base_skill,
                                const EffectTargets& tgt_idx_buf);
    bool CalcAction_IsAttackTargetEnable(int monster_idx, int tgt_idx, const BattleSkillInfo* p_skill) const;
    bool CalcAction_CheckAllTargetEnemy(int monster_idx, eActiveSkillTarget target_type_id) const;
    bool CalcAction_Skill(int monster_idx, int tgt_idx, int effect_idx, bool first_hit_flag,
                          BattleMonsterInfo* p_monster, BattleSkillInfo* p_skill);
    void CalcAction_UpdatePassiveSkill(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                       int base_skill_id);
    int CalcAction_CalcSameSkillMonsterNum(int monster_idx, int base_skill_id) const;

    // --- Change rules ---
    bool CalcAction_CalcHP(int monster_idx, BattleMonsterInfo* p_monster, int add_value,
                           eChangeHPType change_hp_type, eChangeHPAdditionalInfo additional_info,
                           bool is_critical);
    bool CalcAction_CalcAP(int monster_idx, BattleMonsterInfo* p_monster, int add_value);
    static float CalcAction_CalcHPDependedDamage(const BattleMonsterInfo* p_tgt_monster, float rate,
                                                 bool is_depend_on_max_hp);
    void CalcAction_OnKillMonster(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster);
    void CalcAction_AddPassiveSkillEffectRecord(int action_idx, int skill_monster_idx, int skill_id);
    void CalcAction_ClearPassiveSkillEffectRecord();

    // --- Damage ---
    bool CalcAction_EffectDamageAttack(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                       BattleSkillInfo* p_skill, int effect_idx);
    bool CalcAction_EffectHPDependedDamageAttack(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                                 BattleSkillInfo* p_skill, int effect_idx,
                                                 bool prev_hit_flag);
    void CalcAction_CalcSkillEffectDamage(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                          BattleSkillInfo* p_skill, int effect_idx, float accuracy,
                                          BattleMonsterInfo* p_tgt_monster, float& dmg,
                                          eChangeHPAdditionalInfo& damageType, bool& isCritical);
    void CalcAction_CalcSkillEffectDamageBonus(int monster_idx, int tgt_idx, BattleSkillInfo* p_skill,
                                               float accuracy, BattleMonsterInfo* p_tgt_monster, float& dmg,
                                               eChangeHPAdditionalInfo& damageType);
    float CalcAction_CalcPassiveSkillDamageBonus(int monster_idx, int tgt_idx, BattleSkillInfo* p_skill,
                                                 float accuracy);
    bool CalcAction_EffectAttacked(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                   BattleSkillInfo* p_skill, int effect_idx, BattleMonsterInfo* p_tgt_monster,
                                   float dmg);
    int CalcAction_CalcFirstAttackTotalDamage(int monster_idx) const;
    static int CalcStandardAttackValue(int level);

    // --- Heal, AP, buff, erase ---
    bool CalcAction_EffectHeal(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                               BattleSkillInfo* p_skill, int effect_idx, bool prev_hit_flag);
    bool CalcAction_EffectAPHeal(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                 BattleSkillInfo* p_skill, int effect_idx, bool prev_hit_flag);
    bool CalcAction_EffectHPAbsorb(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                   BattleSkillInfo* p_skill, int effect_idx, bool prev_hit_flag);
    bool CalcAction_EffectBuff(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                               BattleSkillInfo* p_skill, int effect_idx, bool prev_hit_flag);
    bool CalcAction_EffectBuffErase(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                    BattleSkillInfo* p_skill, int effect_idx, bool prev_hit_flag);
    static float CalcDuelFactor(const BattleMonsterInfo* actor, const BattleMonsterInfo* target, int atkParam,
                                int atkRate, int defParam, int defRate);

    // --- Passive triggers ---
    void UpdateMonsterActionMonsterPassiveSkill(BattleMonsterInfoList& monsterInfoList, int monsterIndex,
                                                int targetMonsterIndex);
    void UpdateBattleWinMonsterPassiveSkill();
    void UpdateBattleStartMonsterPassiveSkill();

    // --- Turn start: enemy AI and automatic commands ---
    void TurnStart_InitRequestSkill();
    void TurnStart_InitEnemySkillSelectAIParam(EnemySkillSelectAIParam& ai_param) const;
    void TurnStart_SelectRaidBossEnemySkill(const BattleMonsterInfo* p_monster, int& skillIndex) const;
    void TurnStart_SelectEnemySkill(const BattleMonsterInfo* p_monster, bool is_player, bool cure_flg,
                                    eMonsterAIActionType actionType, eMonsterSkillSelectAI skillSelectAI,
                                    int& skillIndex) const;
    bool TurnStart_SelectEnemySkillTarget(int monster_idx, BattleMonsterInfo* p_monster, int skillIndex,
                                          const EnemySkillSelectAIParam& ai_param, bool is_player,
                                          eMonsterAIActionType actionType,
                                          const MonsterPersonalityMasterInfo& personality, int& targetIndex);
    static bool TurnStart_IsTargetAlreadyInflictSkillBuff(const BattleMonsterInfo* monsterInfo,
                                                          const BattleSkillInfo* skillInfo);
    void TurnStart_InitSelectedSkill();
    int TurnStart_CalcPlayerSkillIndex(const BattleMonsterInfo* p_monster) const;
    int TurnStart_CalcPlayerSkillTargetIndex(int monster_idx, const BattleSkillInfo* p_skill) const;

private:
    // One unit's action as it goes through its phases.
    struct Action {
        int monster_idx = -1;
        bool is_chase = false;
        BattleMonsterInfo* actor = nullptr;
        BattleSkillInfo* skill = nullptr;
        // The AP cost read before any random skill change.
        int cost = 0;
        bool rememberedBoost = false;
        eActiveSkillTarget firstType = eActiveSkillTarget::Enemy;
        bool group = false;
        int target = -1;
        // Leading effects up to the first of type None, and their targets.
        int effectNum = 0;
        EffectTargets targets{};
        // The highest skill level seen while the effects ran.
        int level = 0;
        bool anyHit = false;
        size_t startRecord = 0;
    };
    // The phases of CalcAction_Action; false ends the action there.
    bool CalcAction_ActionOpening(Action& a);
    bool CalcAction_ActionAilments(Action& a);
    bool CalcAction_ActionTarget(Action& a);
    bool CalcAction_ActionPay(Action& a);
    void CalcAction_ActionStart(Action& a);
    void CalcAction_ActionStrike(Action& a);
    void CalcAction_ActionClose(Action& a);
    // An action that stops before its strikes leaves a chaser's boost and the skill as they were.
    void CalcAction_ActionStopEarly(const Action& a, bool skillStarted);

    BattleMgrInfo* MgrInfo() const { return &m_Context.Info(); }
    void Add(const BattleActionInfo& a) { m_ActionResultList.push_back(a); }
    void NoteEffect(const PassiveSkillEffectData* e);

    BattleRulesContext m_Context;
    // Emptied record lists of earlier turns, kept for their storage.
    std::vector<std::vector<PassiveSkillEffectRecord>> m_SpareRecordLists;
    // The enemy AI's lists of the turn start, kept for their storage.
    EnemySkillSelectAIParam m_AIParam;
    // The table the rules work on: the calculation copy during a turn, the shown table during the
    // enemy AI's damage estimates.
    BattleMonsterInfoList* m_pActiveTable = &m_CalcMonsterInfoBuf;
    // While the AI estimates damage, nothing is counted for the missions.
    bool m_IsEstimate = false;
};
