/*
 * Declares a battle participant that keeps an untouched base status beside a current one, plus
 * fixed arrays of buff slots, active skills and passives. Callers change HP, AP and buffs through
 * the methods, because writing the fields directly bypasses the watchers and the personality
 * switch. UpdateCurrentStatus derives the current stats and skill parameters from the base status,
 * the buffs and the enabled passives. The inline OnChange methods test whether anybody is
 * listening before they make the real call.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/BattleBuffInfo.h"
#include "battle/engine/BattleInlineList.h"
#include "battle/engine/BattleMasterInfo.h"
#include "battle/engine/BattleMonsterBodyStatus.h"
#include "battle/engine/BattleSkillInfo.h"
#include "battle/engine/PassiveSkillData.h"
#include "data/BuffEnums.h"
#include "data/MonsterEnums.h"
#include "data/SkillEnums.h"

// Outcome of CalcHP. Full is reported only on the change that fills the unit up, and Dead whenever
// HP is below 1 afterwards.
enum class eHPResult : int { None = 0, Dead = 1, Full = 2 };

// One participant of a battle.
class BattleMonsterInfo {
public:
    static constexpr int kBuffNum = static_cast<int>(eBuffType::Max);
    // Shared by the active and passive arrays, which CopyTo walks with a single index.
    static constexpr int kSkillNum = 6;

    BattleMonsterInfo();

    int m_PartyMemberNum = 1;
    // Set by OnMonsterAction and read when passive level bonuses are computed.
    int m_SameSkillMonsterNum = 0;
    // The source for recomputation. It also carries the personality ID from which InitPersonality
    // starts.
    BattleMonsterBodyStatus m_BaseStatus;
    // What battle code reads. The five stats are overwritten at each update, while HP, AP and heat
    // hold state that cannot be derived again.
    BattleMonsterBodyStatus m_CurrentStatus;
    std::string m_Name;
    eElement m_Element = eElement::Void;
    eMonsterCategory m_MonsterCategory = eMonsterCategory::Wolf;
    eMonsterRarity m_Rarity = eMonsterRarity::Normal;
    int m_SubRarity = 0;
    int m_Level = 0;
    int m_LevelMax = 0;
    int m_Exp = 0;
    int m_Cost = 0;
    int m_CostMax = 0;
    int m_LimitOverCount = 0;
    eEnemyType m_EnemyType = eEnemyType::Normal;
    int m_RewardExp = 0;
    int m_RewardGold = 0;
    bool m_IsSkillBoost = false;
    int m_SkillBoostPoint = 0;
    int m_SkillBoostPointBonus = 0;
    std::array<BattleBuffInfo, kBuffNum> m_BuffInfoBuf{};
    // The net percentage already contained in m_CurrentStatus.m_HPMax, HPMaxUp less HPMaxDown.
    // calcStatusHP needs it to undo the old scaling before applying a new one. m_BuffMaxAPRate
    // does the same for AP.
    int m_BuffMaxHPRate = 0;
    int m_BuffMaxAPRate = 0;
    // Slots may be empty, so check before use. The unit is the sole owner, and replacing a slot
    // ends the life of pointers obtained from GetSkillInfo.
    std::array<std::unique_ptr<BattleSkillInfo>, kSkillNum> m_SkillBuf;
    int m_SkillSlotNum = 0;
    // Shared ownership means another holder can see the same record, including its enabled flag.
    std::array<std::shared_ptr<PassiveSkillData>, kSkillNum> m_PassiveSkillBuf;
    int m_PassiveSkillSlotNum = 0;
    int m_MdlIdx = 0;
    bool m_EscapeFlag = false;

    // Watchers of the owner; a copy starts without them.
    std::function<void()> onChangeHP;
    std::function<void()> onChangeAP;
    std::function<void()> onChangeBuff;
    std::function<void(int)> onChangeTurn;
    std::function<void(int)> onChangePartyMemberNum;

    bool m_IsEnemy() const { return m_EnemyType != eEnemyType::Player; }
    bool m_IsBoss() const { return m_EnemyType == eEnemyType::Boss || m_EnemyType == eEnemyType::RaidBoss; }
    bool m_IsRaidBoss() const { return m_EnemyType == eEnemyType::RaidBoss; }
    // Holds at exactly 100 points.
    bool m_IsSkillBoostEnabled() const { return m_SkillBoostPoint == 100; }

    void BattleStart();
    void BattleWin();
    void BattleContinue();
    void UpdateCurrentStatus();
    void ClearBuffAll();
    // This and the getters below do not check the id, so it must name a real slot; All, GoodAll
    // and BadAll are meant for EraseBuff alone.
    bool CheckBuff(eBuffType id) const { return Slot(id).m_Enable; }
    int GetBuffTurnCnt(eBuffType id) const { return Slot(id).m_TurnCnt; }
    int GetBuffParamA(eBuffType id) const { return Slot(id).GetParamA(); }
    float GetBuffPercentA(eBuffType id) const { return Slot(id).GetPercentA(); }
    int GetBuffParamB(eBuffType id) const { return Slot(id).GetParamB(); }
    int GetBuffParamC(eBuffType id) const { return Slot(id).GetParamC(); }
    void InflictBuff(eBuffType id, int turn_cnt, int param_a, int param_b, int param_c);
    // A single slot, or the groups All, GoodAll and BadAll.
    void EraseBuff(eBuffType id);
    void UpdateBuffCount();
    eHPResult CalcHP(int& add_value);
    void CalcAP(int& add_value) { AddAP(add_value); }
    int AddHP(int hp_value);
    int AddAP(int vv);
    void Dead();

    bool IsAlive() const { return m_CurrentStatus.m_HP > 0; }
    bool IsAttackTargetEnable() const { return IsAlive(); }
    // A sleeping unit is alive and can be targeted, but it cannot act.
    bool IsActionEnable() const { return m_CurrentStatus.m_HP >= 1 && !CheckBuff(eBuffType::Sleep); }
    bool IsSkillTargetEnable(const BattleSkillInfo* skill) const;

    // Returns null both for an index outside 0 to 5 and for an empty slot.
    BattleSkillInfo* GetSkillInfo(int idx) const {
        return idx >= 0 && idx < kSkillNum ? m_SkillBuf[static_cast<size_t>(idx)].get() : nullptr;
    }
    // Takes ownership in either case: with an index out of range the skill is destroyed when the
    // call ends.
    void SetSkillInfo(int idx, std::unique_ptr<BattleSkillInfo> skill) {
        if (idx >= 0 && idx < kSkillNum) m_SkillBuf[static_cast<size_t>(idx)] = std::move(skill);
    }
    PassiveSkillData* GetPassiveSkillData(int idx) const {
        return idx >= 0 && idx < kSkillNum ? m_PassiveSkillBuf[static_cast<size_t>(idx)].get() : nullptr;
    }
    int CalcSkillNum() const;
    int CalcSkillNumOfActionType(eActiveSkillActionType action_type) const;

    BattleInlineList<PassiveSkillData*> GetEnabledPassiveSkillDataList(
        ePassiveSkillSituationType situationType) const;
    BattleInlineList<PassiveSkillEffectData*> GetEnabledPassiveSkillEffectDataList(
        ePassiveSkillSituationType situationType, int effectType) const;
    BattleInlineList<PassiveSkillEffectData*> GetEnabledMonsterActionPassiveSkillEffectDataList(
        eMonsterActionPassiveSkillEffectType t) const {
        return GetEnabledPassiveSkillEffectDataList(ePassiveSkillSituationType::MonsterAction,
                                                    static_cast<int>(t));
    }

    float GetSkillStatus(int status_idx, float rate) const {
        return GetSkillStatus(status_idx, rate, m_CurrentStatus);
    }
    static float GetSkillStatus(int status_idx, float rate, const BattleMonsterBodyStatus& status);
    // Same formula as GetSkillStatus, but free of buffs and heat.
    float GetBaseSkillStatus(int status_idx, float rate) const {
        return GetSkillStatus(status_idx, rate, m_BaseStatus);
    }
    float GetSkillStausInv(int status_idx, float rate) const;
    static int StatusValue(int status_idx, const BattleMonsterBodyStatus& status, bool& found);

    // Whether an own passive can raise skill levels (the only part of the status that an action's
    // passive refresh can change).
    bool HasSkillLevelPassive() const;

    // Each tells its watcher and the personality watching it, when there are any.
    void OnChangeHP() {
        if (onChangeHP || m_PersonalityWatch == eWatch::HP) NotifyHP();
    }
    void OnChangeAP() {
        if (onChangeAP || m_PersonalityWatch == eWatch::AP) NotifyAP();
    }
    void OnChangeBuff() {
        if (onChangeBuff || m_PersonalityWatch == eWatch::Buff) NotifyBuff();
    }
    void OnChangeTurn(int turn);
    void OnChangePartyMemberNum(int memberNum);
    // The same without the status recomputation, for a unit whose status was recomputed since its
    // last change.
    void NotePartyMemberNum(int memberNum);
    void OnMonsterAction(int sameSkillMonsterNum);

    std::unique_ptr<BattleMonsterInfo> Copy() const;
    // dst becomes what Copy makes, keeping its own skill and passive records where they fit.
    void CopyTo(BattleMonsterInfo& dst) const;
    void InitPersonality();

    // Percentage scaling of a status value, single precision with ceilings.
    static int calcStatus(int prev_val, int prev_rate, int next_rate);
    // A base value is by definition at rate 0, so a rate of 0 returns it unchanged.
    static int calcStatus(int base_val, int rate) { return calcStatus(base_val, 0, rate); }
    static void calcStatusHP(int& hp, int& hp_max, int& prev_rate, int next_rate, int base_hp_max);
    static float RateFactor(int rate);

private:
    // No range check here; callers that accept arbitrary ids, such as InflictBuff and EraseBuff,
    // test the range first.
    const BattleBuffInfo& Slot(eBuffType id) const { return m_BuffInfoBuf[static_cast<size_t>(id)]; }
    BattleBuffInfo& Slot(eBuffType id) { return m_BuffInfoBuf[static_cast<size_t>(id)]; }

    void NotifyHP();
    void NotifyAP();
    void NotifyBuff();

    // A unit watches one kind of value at a time, so only the matching notification can switch its
    // personality.
    enum class eWatch { None, HP, AP, Turn, Member, Buff };
    void ApplyPersonality(bool temporary) {
        // Touches only the current status, so the base ID remains available for the next
        // InitPersonality.
        m_CurrentStatus.m_PersonalityID = temporary ? m_TempPersonalityID : m_BasePersonalityID;
    }

    eWatch m_PersonalityWatch = eWatch::None;
    int m_PersonalityParam = 0;
    int m_BasePersonalityID = 0;
    int m_TempPersonalityID = 0;
};
