/*
 * Works out a whole turn before showing it: the rules change a copy of the unit table and append
 * action records, and playback then steps through those records. Unit tables, command arrays and
 * models share one slot numbering, 0 to 4 for players and 5 to 9 for enemies, so one index serves
 * them all. Commands have to be in the selected arrays before the turn is calculated. The enemy AI
 * reuses the damage rules for its estimates by switching the table they work on, so those rules
 * have to go through the active table and not name one directly.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/engine/BattleActionInfo.h"
#include "battle/engine/BattleItemData.h"
#include "battle/engine/BattleMonsterInfoList.h"
#include "battle/engine/BattlePartyInfo.h"
#include "data/BuffEnums.h"
#include "data/MonsterPersonalityMasterInfo.h"
#include "data/eBattleEffect.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "frame/ActMode.h"

// Declared but not included, which is enough for the pointers below; code that uses their members
// needs the full headers.
class BattleMgrInfo;
class BattleMonsterMdl;

// The battle root component. Its rule half holds the two unit tables, set-up and settlement, the
// turn resolution with its damage, heal and buff rules, the passive triggers and the enemy AI, and
// writes each turn as action records. Its director half (defined under battle/scene) runs the
// battle's modes on screen and plays those records back; without a scene object (headless runs)
// the director never runs.
class BattleMain : public engine::Behaviour {
    // A copy would be wrong in any case: m_pActiveTable points at a table inside this very object,
    // and the models are owned through unique_ptr.
    ENGINE_COMPONENT_NOCOPY(BattleMain)
public:
    using eChangeHPType = BattleActionInfo::eChangeHPType;
    using eChangeHPAdditionalInfo = BattleActionInfo::eChangeHPAdditionalInfo;

    // The two bounds lie evenly around 1, so a factor spread evenly between them leaves the
    // average unchanged.
    static constexpr float ENEMY_SPEED_RATE_MIN = 0.5f;
    static constexpr float ENEMY_SPEED_RATE_MAX = 1.5f;
    static constexpr float DAMAGE_PLAYER_POISON_RATE = 2.0f;
    static constexpr float DAMAGE_PLAYER_BLEEDING_RATE = 5.0f;
    static constexpr float DAMAGE_STANDARD_HP_POW = 1.035f;
    static constexpr float DAMAGE_STANDARD_HP_RATE = 75.0f;
    static constexpr float DAMAGE_STANDARD_DMG_RATE = 0.33f;
    static constexpr float DAMAGE_STANDARD_RAIDBOSS_RATE = 0.833f;
    // Also centred on 1: widening one bound alone would shift the average damage and not just its
    // spread.
    static constexpr float DAMAGE_BASE_RANDOM_MIN = 0.9f;
    static constexpr float DAMAGE_BASE_RANDOM_MAX = 1.1f;
    static constexpr float DAMAGE_BASE_MIN = 1.0f;
    static constexpr float DAMAGE_CRITICAL_RATE = 1.5f;
    // Seven entries each, so an index has to stay within 0 to 6. The values are defined outside
    // the class, and both tables need the same element order.
    static const float DAMAGE_ADVANTAGE_ELEMENT_RATE[7];
    static const float DAMAGE_DISADVANTAGE_ELEMENT_RATE[7];

    // One unit's entry while the turn order is being sorted. The slot travels with the key because
    // sorting loses the original position and because it settles ties, which keeps the order
    // repeatable.
    struct MonsterOrderInfo {
        int monster_idx = 0;
        float spd = 0.0f;
        bool isSkillBoost = false;
    };
    // Lower key acts later; equal keys go to the lower slot.
    static bool MonsterOrderInfoLess(const MonsterOrderInfo& x, const MonsterOrderInfo& y);

    // Names the unit and the skill behind a passive effect, so that playback can announce it. The
    // slot starts at -1, which must not be used as a table index.
    struct PassiveSkillEffectRecord {
        int monsterIdx = -1;
        int skillID = 0;
    };

    // What the AI knows about both sides while it picks targets.
    // TurnStart_InitEnemySkillSelectAIParam fills it and TurnStart_SelectEnemySkillTarget reads
    // it, so the first has to run before the second.
    struct EnemySkillSelectAIParam {
        std::vector<int> tgt_player_list, tgt_enemy_list;
        std::vector<int> dmg_player_list, dmg_enemy_list;
        std::vector<int> healer_player_list, healer_enemy_list;
        // Body statuses are held by value: they are a snapshot and don't follow later changes to
        // the unit table.
        std::vector<BattleMonsterBodyStatus> tgt_player_info_list, tgt_enemy_info_list;
    };

    enum class eMonsterAIActionType : int { Attack = 0, Heal = 1, Support = 2 };

    // Has to leave the command arrays in a defined state, as several of them have no initialiser
    // of their own.
    BattleMain();
    // Defined out of line because m_MonsterMdlBuf owns BattleMonsterMdl objects, and deleting them
    // needs the complete type, which this header doesn't have.
    ~BattleMain() override;

    // --- Tables and commands ---
    BattleMonsterInfoList m_MonsterInfoBuf;
    // The copy that the rules change during a turn. m_MonsterInfoBuf keeps the state on screen
    // meanwhile, so HP and AP must be read from the table that fits the purpose.
    BattleMonsterInfoList m_CalcMonsterInfoBuf;
    // Entries own their item skill through a unique_ptr, so they can be moved but not copied.
    // Growing the list invalidates pointers got from GetBattleItemData.
    std::vector<BattleItemData> m_ItemDataBuf;
    // Both counts are cached, not worked out on demand. They start at 0, so IsLose is true until
    // the units are in place and counted; call UpdateAliveMonsterNum before asking for the
    // outcome.
    int m_AlivePlayerNum = 0;
    int m_AliveEnemyNum = 0;
    // Indexed by unit slot. There is no initialiser here, unlike m_SelectedItemFlagBuf, so an
    // entry must be written before it is read.
    std::array<int, 10> m_SelectedSkillIdxBuf;
    std::array<int, 10> m_SelectedTargetIdxBuf;
    std::array<bool, 10> m_SelectedItemFlagBuf{};
    // What the AI would have the unit do, kept apart from the selected command so that the two can
    // be compared. It too must be filled before it is read.
    std::array<int, 10> m_RequestSkillIdxBuf;
    std::array<int, 10> m_RequestTargetIdxBuf;
    int m_TurnNum = 0;
    // The command being chosen on the HUD.
    int m_SelectMonsterIdx = 0;
    // -1 while no skill is picked; test for it before indexing a skill list.
    int m_SelectSkillIdx = -1;
    bool m_SelectItemFlag = false;

    // --- Turn state ---
    std::array<float, 10> m_OrderSpeedBuf{};
    // A fixed ten entries, while fewer units may take part in a turn. The number in use therefore
    // has to be kept beside it in m_OrderEntryNum.
    std::array<int, 10> m_OrderIdxBuf{};
    int m_OrderEntryNum = 0;
    int m_CalcMonsterIdx = 0;
    int m_CalcMonsterAPBeforeAction = 0;
    int m_CalcActionIndex = 0;
    // The turn as a sequence of records, in the order in which Add was called. Playback shows them
    // in this order, so a rule must add its record at the moment the change takes effect.
    std::vector<BattleActionInfo> m_ActionResultList;
    // The outer index is the action index given to CalcAction_AddPassiveSkillEffectRecord, and the
    // inner list holds the passive skills noted for that action. It is only meaningful together
    // with the m_ActionResultList of the same turn.
    std::vector<std::vector<PassiveSkillEffectRecord>> m_PassiveSkillEffectRecordList;
    int m_KillEnemyCnt = 0;
    int m_KillEnemyLevel = 0;
    int m_KillExp = 0;
    int m_RewardGold = 0;
    float memberNumDamageOnusParamA = 0.0f;
    float memberNumDamageOnusParamB = 1.0f;

    // --- Set-up and state ---
    // Units already made and started by the host: player array to slots 0.., enemies to 5...
    void SetMonsterData(std::vector<std::unique_ptr<BattleMonsterInfo>> p_player_monster_buf,
                        std::vector<std::unique_ptr<BattleMonsterInfo>> p_enemy_monster_buf);
    void SetItemData(int index, int num);
    int GetBattleItemDataCount() const { return static_cast<int>(m_ItemDataBuf.size()); }
    // Points into m_ItemDataBuf, which keeps ownership; fetch it again after items are added.
    BattleItemData* GetBattleItemData(int index);
    // Every item's stock back to what was carried in, with a fresh item skill.
    void RefillItems();
    void CreateTestMonsterData();
    void CreateTestItemData();
    // Static, so a party can be prepared without a battle; CreateEnemyParty then takes the result
    // and makes the units.
    static BattlePartyInfo CreateBattlePartyInfo(const EnemyPartyMasterInfo& p_party_mast);
    void CreateEnemyParty(const BattlePartyInfo& p_party_info);
    void UpdateAliveMonsterNum();
    // Looks at the player side alone, so with two players and three enemies standing it is already
    // true. It means a victory only once the battle is known to be over, and if both sides fall
    // together the battle counts as lost.
    bool IsWin() const { return m_AlivePlayerNum > 0; }
    bool IsLose() const { return m_AlivePlayerNum < 1; }
    // The table is a parameter because the same command can be resolved against the shown table or
    // the calculation copy. The returned skill belongs to the table passed in, so a change made
    // through it lands there.
    BattleSkillInfo* GetSelectedSkillInfo(int monster_idx, const BattleMonsterInfoList& monsterInfoBuf) const;
    // The skill (or item) being chosen on the HUD, on the shown table.
    BattleSkillInfo* GetSelectSkillInfo() const;
    // Compares skill indices only; target and item flag play no part, and two entries of -1 count
    // as equal. The slot must be 0 to 9, since the cast turns a negative one into a huge index.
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
    // Receives the skill and targets of the action that set it off, so follow-ups can be judged
    // against that action even though another unit carries them out. The target array has a fixed
    // 16 entries, more than there are slots, so its length is not a number of targets.
    void CalcAction_ChaseAction(int base_monster_idx, const BattleSkillInfo* p_base_skill,
                                const std::array<int, 16>& tgt_idx_buf);
    // A const test that changes neither units nor records, so it can be asked as often as needed.
    bool CalcAction_IsAttackTargetEnable(int monster_idx, int tgt_idx, const BattleSkillInfo* p_skill) const;
    bool CalcAction_CheckAllTargetEnemy(int monster_idx, eActiveSkillTarget target_type_id) const;
    // Handles one effect on one target; a skill with two effects on three targets therefore takes
    // up to six calls. The result tells the caller how this effect went, which matters to effects
    // that take a prev_hit_flag.
    bool CalcAction_Skill(int monster_idx, int tgt_idx, int effect_idx, bool first_hit_flag,
                          BattleMonsterInfo* p_monster, BattleSkillInfo* p_skill);
    void CalcAction_UpdatePassiveSkill(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                       int base_skill_id);
    int CalcAction_CalcSameSkillMonsterNum(int monster_idx, int base_skill_id) const;

    // --- Change rules ---
    bool CalcAction_CalcHP(int monster_idx, BattleMonsterInfo* p_monster, int add_value,
                           eChangeHPType change_hp_type, eChangeHPAdditionalInfo additional_info,
                           bool is_critical);
    // add_value is a signed change and not a new total: a cost goes in as a negative number.
    bool CalcAction_CalcAP(int monster_idx, BattleMonsterInfo* p_monster, int add_value);
    // Static, so it depends on nothing but the unit and the two arguments; changing HP and adding
    // a record are left to the caller.
    static float CalcAction_CalcHPDependedDamage(const BattleMonsterInfo* p_tgt_monster, float rate,
                                                 bool is_depend_on_max_hp);
    void CalcAction_OnKillMonster(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster);
    void CalcAction_AddPassiveSkillEffectRecord(int action_idx, int skill_monster_idx, int skill_id);
    // Empties the outer list too, so action indices begin at 0 again. Clear it when a new action
    // list is begun, or old passive records would be shown with new actions.
    void CalcAction_ClearPassiveSkillEffectRecord() { m_PassiveSkillEffectRecordList.clear(); }

    // --- Damage ---
    bool CalcAction_EffectDamageAttack(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                       BattleSkillInfo* p_skill, int effect_idx);
    // Takes prev_hit_flag, which CalcAction_EffectDamageAttack does not, so the caller has to
    // carry over the outcome of the effect before it.
    bool CalcAction_EffectHPDependedDamageAttack(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                                 BattleSkillInfo* p_skill, int effect_idx,
                                                 bool prev_hit_flag);
    // Returns its results through dmg, damageType and isCritical. Damage stays a float here so
    // that several factors can be multiplied without rounding in between; it becomes a whole
    // number for CalcAction_CalcHP.
    void CalcAction_CalcSkillEffectDamage(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                          BattleSkillInfo* p_skill, int effect_idx, float accuracy,
                                          BattleMonsterInfo* p_tgt_monster, float& dmg,
                                          eChangeHPAdditionalInfo& damageType, bool& isCritical);
    // dmg is both input and output: it must already hold the damage so far, and calling this twice
    // would apply the bonuses twice.
    void CalcAction_CalcSkillEffectDamageBonus(int monster_idx, int tgt_idx, BattleSkillInfo* p_skill,
                                               float accuracy, BattleMonsterInfo* p_tgt_monster, float& dmg,
                                               eChangeHPAdditionalInfo& damageType);
    // Hands back a number instead of changing the damage, so the caller decides how it enters the
    // formula.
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
    // Heal, AP heal, absorb, buff and erase share one parameter list, so the code that picks an
    // effect can call them all alike. A new effect is easiest to add in the same form.
    bool CalcAction_EffectAPHeal(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                 BattleSkillInfo* p_skill, int effect_idx, bool prev_hit_flag);
    bool CalcAction_EffectHPAbsorb(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                   BattleSkillInfo* p_skill, int effect_idx, bool prev_hit_flag);
    bool CalcAction_EffectBuff(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                               BattleSkillInfo* p_skill, int effect_idx, bool prev_hit_flag);
    bool CalcAction_EffectBuffErase(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                    BattleSkillInfo* p_skill, int effect_idx, bool prev_hit_flag);
    // Both units are const and there is no access to the battle object, so the factor rests on the
    // two units and the four numbers alone.
    static float CalcDuelFactor(const BattleMonsterInfo* actor, const BattleMonsterInfo* target, int atkParam,
                                int atkRate, int defParam, int defRate);

    // --- Passive triggers ---
    void UpdateMonsterActionMonsterPassiveSkill(BattleMonsterInfoList& monsterInfoList, int monsterIndex,
                                                int targetMonsterIndex);
    // Takes no table or slot, unlike UpdateMonsterActionMonsterPassiveSkill, which is told which
    // table to work on.
    void UpdateBattleWinMonsterPassiveSkill();
    void UpdateBattleStartMonsterPassiveSkill();

    // --- Turn start: enemy AI and automatic commands ---
    void TurnStart_InitRequestSkill();
    void TurnStart_InitEnemySkillSelectAIParam(EnemySkillSelectAIParam& ai_param) const;
    // The choice comes back only through skillIndex. Set it before the call, so that it is defined
    // even if nothing gets picked.
    void TurnStart_SelectRaidBossEnemySkill(const BattleMonsterInfo* p_monster, int& skillIndex) const;
    // is_player lets the same choice serve both sides, so a change made for enemies can also
    // affect automatic player commands.
    void TurnStart_SelectEnemySkill(const BattleMonsterInfo* p_monster, bool is_player, bool cure_flg,
                                    eMonsterAIActionType actionType, eMonsterSkillSelectAI skillSelectAI,
                                    int& skillIndex) const;
    // Not const, because weighing targets runs the real damage rules. For that, m_pActiveTable
    // moves to the shown table and m_IsEstimate is set; both must be put back before a turn is
    // calculated, or the turn would change the shown units and go uncounted for missions.
    bool TurnStart_SelectEnemySkillTarget(int monster_idx, BattleMonsterInfo* p_monster, int skillIndex,
                                          const EnemySkillSelectAIParam& ai_param, bool is_player,
                                          eMonsterAIActionType actionType,
                                          const MonsterPersonalityMasterInfo& personality, int& targetIndex);
    static bool TurnStart_IsTargetAlreadyInflictSkillBuff(const BattleMonsterInfo* monsterInfo,
                                                          const BattleSkillInfo* skillInfo);
    void TurnStart_InitSelectedSkill();
    // Returns an index and leaves the command arrays alone; storing it is up to the caller.
    int TurnStart_CalcPlayerSkillIndex(const BattleMonsterInfo* p_monster) const;
    int TurnStart_CalcPlayerSkillTargetIndex(int monster_idx, const BattleSkillInfo* p_skill) const;

    // ===== Director =====
    enum class eMode : int {
        // Each mode has a Mode_ method of the same name below. A new mode needs a value here, such
        // a method and a branch in ActExec.
        Init = 0,
        Start = 1,
        TurnStart = 2,
        EnemySkillWarning = 3,
        CommandSelect = 4,
        CommandConfirm = 5,
        MonsterInfo = 6,
        CalcAction = 7,
        PlayAction = 8,
        TurnEnd = 9,
        Result = 10,
    };

    // A party layout: one point per unit, for parties whose tallest unit is at least as high.
    struct DoravazUzuroInfo {
        // A lower bound: with layouts for 0 and 3, a party whose tallest unit is 2 fits only the
        // first, while one of 4 fits both. The default of 0 thus suits any height.
        float m_monsterHeight = 0.0f;
        engine::Vector3 m_cameraPos;
        engine::Vector3 m_cameraAngle;
        std::vector<engine::Vector2> m_monsterPosList;
    };

    ActMode<eMode> m_ActMode;
    // A plain flag and not a counter: one ResumeActExec ends the pause, however many times
    // PauseActExec was called.
    bool m_IsActPause = false;
    float m_monsterPosOriginZ = 8.0f;
    float m_monsterPosInterval = 4.0f;
    float m_monsterHPBarPosOffsetY = -0.25f;
    float m_monsterAttackOffsetZ = 1.5f;
    std::vector<DoravazUzuroInfo> m_doravazUzuroInfoList;
    // The layout in use is held by value, so it stays valid when m_doravazUzuroInfoList changes.
    DoravazUzuroInfo m_playerPartyInfo;
    DoravazUzuroInfo m_enemyPartyInfo;
    float ActionIntervalFrame = 20.0f;
    bool m_TestModeFlag = false;
    // Owns the models, indexed by the same slots as the unit tables. Entries may be null, for
    // empty slots or when there is no scene.
    std::array<std::unique_ptr<BattleMonsterMdl>, 10> m_MonsterMdlBuf;
    int m_SelectTargetIdx = 0;
    bool m_SkillBoostFlag = false;
    std::vector<int> m_WarningIdxList;
    // Position of playback in m_ActionResultList. It has to go back to the start for each new
    // turn, as the list is then a different one.
    int m_PlayAction_ActionIndex = 0;
    bool m_PlayAction_MessageFlag = false;
    int m_PlayAction_SkillAttackCount = 0;
    int m_PlayAction_SkillBoostCount = 0;
    float m_Result_BGMVolume = 1.0f;
    int m_SubMode = 0;
    int m_Cnt00 = 0;
    // The counter behind WaitCountedFrames, shared by all its callers. Zero it before a new wait:
    // left at 20, a wait for 30 frames would end after 10. Two waits can't run side by side.
    float m_CntFlt00 = 0.0f;

    // Staging of the action being played.
    int m_DemoMove_MonsterIdx = -1;
    // -1 means no target; check it before looking up a unit or model.
    int m_DemoMove_TargetIdx = -1;
    engine::Vector3 m_DemoMove_TgtPos;
    float m_DemoMove_TgtAngY = 0.0f;
    int m_DemoMove_State = 0;
    float m_DemoMove_Flt00 = 0.0f;
    eActiveSkillTarget m_DemoMove_TargetType = eActiveSkillTarget::Enemy;
    eActiveSkillActionType m_DemoMove_ActionType = eActiveSkillActionType::Attack;
    int m_DemoMove_SkillID = 0;
    engine::Vector3 m_DemoMove_AttackTgtPos;
    int m_DemoMove_AttackStartFrame = 0;
    int m_DemoMove_AttackHitFrame = 0;
    std::array<bool, 10> m_DemoMove_DamageMotionFlagBuf{};

    eMode GetActMode() const { return m_ActMode.GetMode(); }
    void PauseActExec() { m_IsActPause = true; }
    void ResumeActExec() { m_IsActPause = false; }
    // The director's frames ran since the battle began (tests, tools).
    bool IsDirectorRunning() const { return m_DirectorStarted; }

    void SetMonsterModelVisible(bool playerVisible, bool enemyVisible);
    // An int picks one slot, whereas the overload above takes a bool per side. Pass a real int: a
    // size_t converts equally well to either and the call won't compile.
    void SetMonsterModelVisible(int monster_idx, bool visible);
    void UpdateMonsterBuffView(int monster_idx, eBuffType buff_type, int turn_cnt, int param_a, int param_b,
                               int param_c);
    void UpdateMonsterBuffView(int monster_idx);
    // Null both for an index out of range and for a slot without a model, so every caller has to
    // test the result.
    BattleMonsterMdl* GetMonsterMdl(int monster_idx) const {
        return monster_idx >= 0 && monster_idx < 10 ? m_MonsterMdlBuf[static_cast<size_t>(monster_idx)].get()
                                                    : nullptr;
    }

    // Stage.
    void InitMonsterModel();
    void SetSelectMonsterPos();
    engine::Vector3 GetDoravazUzuroOrigin(bool is_enemy) const;
    // Returns a pointer to a layout rather than a copy, so don't keep it while the list may
    // change; test it for null in case no layout fits.
    const DoravazUzuroInfo* FindDoravazUzuroInfo(int monster_num, float max_height) const;
    void PlaceParty(bool is_enemy, const DoravazUzuroInfo& layout);
    void UpdateMonsterBuffEffect(int monster_idx, eBuffType buff_type);
    void UpdateMonsterBuffEffect(int monster_idx);
    // The layouts a battle scene uses unless its editor data gives others.
    static std::vector<DoravazUzuroInfo> DefaultDoravazUzuroInfoList();

    // Playback.
    void PlayAction_Exec();
    // The handlers get the record as const: the outcome was settled by the rules, and playback
    // must show it without rolling or calculating anew.
    void PlayAction_All(const BattleActionInfo& a);
    void PlayAction_Miss(const BattleActionInfo& a);
    void PlayAction_Cancel(const BattleActionInfo& a);
    void PlayAction_StartAction(const BattleActionInfo& a);
    void PlayAction_EndAction(const BattleActionInfo& a);
    void PlayAction_APConsume(const BattleActionInfo& a);
    void PlayAction_ChangeHP(const BattleActionInfo& a);
    void PlayAction_ChangeAP(const BattleActionInfo& a);
    void PlayAction_ChangeSkillBoostPoint(const BattleActionInfo& a);
    void PlayAction_Attack(const BattleActionInfo& a);
    void PlayAction_Heal(const BattleActionInfo& a);
    void PlayAction_Buff(const BattleActionInfo& a);
    void PlayAction_EraseBuff(const BattleActionInfo& a);
    void PlayAction_ChangeHPMax(const BattleActionInfo& a);
    void PlayAction_ChangeAPMax(const BattleActionInfo& a);
    void PlayAction_Dead(const BattleActionInfo& a);
    // Takes plain values and not a record, so an HP change can be shown from more than one kind of
    // action.
    void PlayActionDisp_ChangeHP(int tgt_idx, int add_value, eChangeHPType type,
                                 eChangeHPAdditionalInfo additional_info_0,
                                 eChangeHPAdditionalInfo additional_info_1);
    void PlayActionDisp_ChangeAP(int tgt_idx, int add_value);
    void PlayActionDisp_UpdateStatus(int tgt_idx);
    void PlayActionDisp_UpdateStatusMax(int tgt_idx);
    void PlayActionDisp_Damage(int tgt_idx, const BattleMonsterInfo* p_tgt_monster, bool is_reaction);
    void PlayActionDisp_ChangeMotion(int tgt_idx, int mtn_idx);
    // onHide may run after this call has returned, so it must not capture local variables by
    // reference.
    void PlayActionDisp_DispPassiveSkillEffectGuide(int action_index, std::function<void()> onHide);
    // Meant to be asked again each frame; it doesn't wait, as blocking here would stop the very
    // frames that the effects need.
    bool PlayActionDisp_IsEffectFinished() const;
    void PlayAction_UpdateMonsterFollowUIPosition();
    void PlayAction_CreateHitEffect(int tgt_idx, eBattleEffect effect);

    // Staging.
    void DemoMove_Init();
    void DemoMove_ActionStart(int monster_idx);
    void DemoMove_ActionCancelStart(int monster_idx);
    void DemoMove_AttackStart(const BattleActionInfo& a);
    // The same start without a record, for callers that know only slots, skill and target type.
    void DemoMove_AttackStartCore(int monster_idx, int tgt_idx, eActiveSkillTarget tgt_type, int skill_id,
                                  int skill_level, bool is_chase);
    // The staging steps that return bool are polled over several frames, while their start and end
    // calls return nothing. Progress is kept in the m_DemoMove_ fields between frames, so only one
    // action can be staged at a time.
    bool DemoMove_AttackFwd();
    void DemoMove_AttackHit(int tgt_idx);
    bool DemoMove_AttackWait();
    void DemoMove_ActionEnd();
    void DemoMove_AttackBack();
    void DemoMove_WarningStart(int monster_idx);
    bool DemoMove_WarningkWait();
    void DemoMove_WarningkEnd();
    void DemoMove_Attack_UpdateMonsterModelVisible(bool isMonsterPlayer, bool isTargetEnemy,
                                                   bool isAttackSkill);
    // Needs only the two sides, as it frames a group; DemoCamera_SingleTarget needs the exact
    // slots of both units.
    void DemoCamera_MultiTarget(bool isMonsterEnemy, bool isTargetEnemy);
    void DemoCamera_SingleTarget(int monster_idx, int tgt_idx);

    // Command selection.
    void UpdateMonsterSelectSkillInfoUI(int monster_idx, bool is_update_animation_play);
    void CommandSelect_InitActionButton(int player_idx);
    void SetUIMode_SkillSelect();
    void SetUIMode_EnemySelect();
    void SetUIMode_PlayerSelect();
    void SetUIMode_CommandConfirm();
    void CommandConfirm_ResetPlayerCommand();
    void MonsterInfo_OnChangeTarget();
    void MonsterInfo_SelectPrevMonster();
    void MonsterInfo_SelectNextMonster();
    bool MonsterInfo_IsIndexAvailable(int index) const;

protected:
    void Start() override;
    // Driven by the engine once per frame, so waits have to be spread over calls and never loop in
    // place.
    void Update() override;

private:
    // Passes the act on to the handler of the given mode, so a mode keeps its entry, running and
    // exit steps together in one method.
    void ActExec(eMode mode, ActModeBase::eActID act);
    void Mode_Init(ActModeBase::eActID act);
    void Mode_Start(ActModeBase::eActID act);
    void Mode_TurnStart(ActModeBase::eActID act);
    void Mode_EnemySkillWarning(ActModeBase::eActID act);
    void Mode_CommandSelect(ActModeBase::eActID act);
    void Mode_CommandConfirm(ActModeBase::eActID act);
    void Mode_MonsterInfo(ActModeBase::eActID act);
    void Mode_CalcAction(ActModeBase::eActID act);
    void Mode_PlayAction(ActModeBase::eActID act);
    void Mode_TurnEnd(ActModeBase::eActID act);
    void Mode_Result(ActModeBase::eActID act);
    void InitUI();
    void RestoreSelectedCommands();
    void CommandSelect_Commit();
    bool CommandPanelSelectable(int slot) const;
    // Adds this frame's counted frames to m_CntFlt00 and tells whether `frames` are reached.
    bool WaitCountedFrames(float frames);
    // Stays false in headless runs, which is how IsDirectorRunning tells them from a battle on
    // screen.
    bool m_DirectorStarted = false;
    int m_DemoMove_PrevMotionFrame = 0;
    bool m_DemoMove_IsBoostedCallOut = false;

public:
    // Set when the turn that ended the battle ended it with a boosted unit's action.
    bool m_SkillBoostFinishFlag = false;

private:
    BattleMgrInfo* MgrInfo() const;
    // Stores a copy, so changing the record afterwards has no effect on the list. Adding may move
    // the list's storage, so don't hold a reference to an earlier record across a call.
    void Add(const BattleActionInfo& a) { m_ActionResultList.push_back(a); }
    void NoteEffect(const PassiveSkillEffectData* e);
    // cond decides which effects of the type count and value gives the amount of each, so the
    // separate bonus rules differ only in these two functions.
    float SumPassive(int slot, eMonsterActionPassiveSkillEffectType type,
                     const std::function<bool(const PassiveSkillEffectData&)>& cond,
                     const std::function<int(const PassiveSkillEffectData&)>& value);

    // The table the rules work on: the calculation copy during a turn, the shown table during the
    // enemy AI's damage estimates.
    BattleMonsterInfoList* m_pActiveTable = &m_CalcMonsterInfoBuf;
    // While the AI estimates damage, nothing is counted for the missions.
    bool m_IsEstimate = false;
};
