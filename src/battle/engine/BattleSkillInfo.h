#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ActiveSkillMasterInfo.h"
#include "data/MasterList.h"

// An active skill in battle: a master at a level, with its cost, speed, grown parameters and
// targets after the owner's TargetExpand and TargetFocus buffs.
class BattleSkillInfo {
public:
    using EffectList = std::vector<MasterRef<ActiveSkillEffectMasterInfo>>;

    // None when the skill has no master.
    static std::unique_ptr<BattleSkillInfo> Create(int skill_id, int skill_level);
    // A new skill as Create(base id, base level) makes it, from the masters this one was made of.
    std::unique_ptr<BattleSkillInfo> CloneBase() const;
    // This skill becomes what CloneBase of src makes, keeping its own storage; the growth of the level
    // it last had may stay until the owner's next UpdateCurrentParam (the copies of a turn run it at
    // once).
    void AssignBase(const BattleSkillInfo& src);

    void Init(MasterRef<ActiveSkillMasterInfo> master_info, EffectList effect_master_info_list, int level);
    void SetSkillMasterInfo(MasterRef<ActiveSkillMasterInfo> master_info, EffectList effect_master_info_list);

    const ActiveSkillMasterInfo& MasterInfo() const { return *m_MasterInfo; }
    const MasterRef<ActiveSkillMasterInfo>& GetMasterInfoRef() const { return m_MasterInfo; }
    const EffectList& GetEffectList() const { return m_Def->effects; }
    int GetEffectNum() const { return static_cast<int>(m_Def->effects.size()); }
    const ActiveSkillEffectMasterInfo* GetEffectMasterInfo(int idx) const {
        return idx >= 0 && idx < GetEffectNum() ? m_Def->effects[static_cast<size_t>(idx)].get() : nullptr;
    }
    eActiveSkillEffectType GetEffectType(int idx) const {
        const auto* e = GetEffectMasterInfo(idx);
        return e ? e->effectType : eActiveSkillEffectType::None;
    }

    // Master parameter plus level growth.
    int GetParam(int effect_idx, int param_idx) const {
        const auto* e = GetEffectMasterInfo(effect_idx);
        if (!e || param_idx < 0 || param_idx >= 12) return 0;
        const int base = param_idx < static_cast<int>(e->effectParamList.size())
                             ? e->effectParamList[static_cast<size_t>(param_idx)]
                             : 0;
        return base + Bonus(static_cast<size_t>(effect_idx))[static_cast<size_t>(param_idx)];
    }
    template <class E>
    int GetParam(int effect_idx, E param) const {
        return GetParam(effect_idx, static_cast<int>(param));
    }

    eActiveSkillTarget GetEffectTargetType(int effect_idx) const {
        const auto* e = GetEffectMasterInfo(effect_idx);
        const eActiveSkillTarget t = e ? e->targetType : eActiveSkillTarget::Enemy;
        if (m_IsTargetExpand) return GetExpandedTargetType(t);
        if (m_IsTargetFocus) return GetFocusedTargetType(t);
        return t;
    }
    static eActiveSkillTarget GetExpandedTargetType(eActiveSkillTarget t);
    static eActiveSkillTarget GetFocusedTargetType(eActiveSkillTarget t);
    bool IsTargetTypeExpandable() const;
    bool IsTargetTypeFocusable() const;
    bool IsFirstEffectTargetTypeGroup() const;

    // The growth bonuses follow from the level and the masters alone: recomputed when the level
    // (or the skill) changed since they last were.
    void UpdateCurrentParam() {
        if (m_ParamLevel != m_SkillLevel()) RecomputeParam();
    }
    // A RandomSkill effect may switch the skill for this action.
    void ActionStart();
    // Back to the base skill.
    void ActionEnd();
    void ChangeSkill(int skill_id);

    // Derived values.
    int m_CurrentSkillID() const { return m_MasterInfo->activeSkillID; }
    const std::string& m_Name() const { return m_MasterInfo->name; }
    const std::string& m_Help() const { return m_MasterInfo->description; }
    int m_Cost() const { return static_cast<int>(static_cast<float>(m_MasterInfo->apCost) * m_CostRate); }
    int m_Power() const;
    eActiveSkillActionType m_ActionType() const { return m_MasterInfo->actionType; }
    eElement m_Element() const { return m_MasterInfo->element; }
    eActiveSkillRangeType m_RangeType() const { return m_MasterInfo->rangeType; }
    int m_AttackCount() const { return m_MasterInfo->attackCount; }
    bool m_Transfix() const { return m_MasterInfo->transfix; }
    int m_SkillLevel() const {
        int l = m_BaseSkillLevel + m_SkillLevelBonus;
        return l < 1 ? 1 : l;
    }
    float m_SpeedRate() const {
        return static_cast<float>(m_BaseSpeedRateInPercent + m_SpeedRateBonusInPercent) * 0.01f;
    }
    eActiveSkillTarget m_FirstEffectTargetType() const { return GetEffectTargetType(0); }
    bool IsWeak() const { return m_MasterInfo->apCost < 12; }

    // MonsterLogic::CalcActiveSkillAPCostReduceRate of this skill for an owner of that element,
    // computed again only when the skill or the element changed.
    int CostReduceRate(eElement owner) {
        if (m_ReduceSerial != m_Def->serial || m_ReduceOwner != owner) ComputeCostReduceRate(owner);
        return m_Reduce;
    }

    int GetBaseSkillID() const { return m_BaseSkillID; }
    int GetBaseSkillLevel() const { return m_BaseSkillLevel; }
    void SetBaseSkillID(int id) { m_BaseSkillID = id; }
    float GetCostRate() const { return m_CostRate; }
    void SetCostRate(float r) { m_CostRate = r; }
    bool IsTargetExpand() const { return m_IsTargetExpand; }
    void SetTargetExpand(bool v) { m_IsTargetExpand = v; }
    bool IsTargetFocus() const { return m_IsTargetFocus; }
    void SetTargetFocus(bool v) { m_IsTargetFocus = v; }
    int GetSkillLevelBonus() const { return m_SkillLevelBonus; }
    void SetSkillLevelBonus(int v) { m_SkillLevelBonus = v; }
    int GetSpeedRateBonusInPercent() const { return m_SpeedRateBonusInPercent; }

    // The index of the first string of p_buf equal to mes, or -1.
    static int convStringIdx(const std::vector<std::string>& p_buf, std::string_view mes) {
        for (size_t i = 0; i < p_buf.size(); ++i)
            if (p_buf[i] == mes) return static_cast<int>(i);
        return -1;
    }

private:
    // A skill's masters, shared by every battle skill made of them.
    struct Def {
        MasterRef<ActiveSkillMasterInfo> master;
        EffectList effects;
        std::vector<MasterRef<ActiveSkillGrowthMasterInfo>> growth;
        // Told apart from every other set of masters gathered in the run.
        std::uint64_t serial = 0;
    };
    void ComputeCostReduceRate(eElement owner);
    void RecomputeParam();
    static std::shared_ptr<const Def> MakeDef(MasterRef<ActiveSkillMasterInfo> master, EffectList effects);
    void SetDef(std::shared_ptr<const Def> def);

    std::shared_ptr<const Def> m_Def;
    std::shared_ptr<const Def> m_BaseDef;
    MasterRef<ActiveSkillMasterInfo> m_MasterInfo;
    // The level the growth bonuses were last computed for; -1 before.
    int m_ParamLevel = -1;
    int m_BaseSkillLevel = 1;
    int m_BaseSpeedRateInPercent = 100;
    int m_SpeedRateBonusInPercent = 0;
    // Growth of each effect's parameters: the first few in place, more on the heap.
    static constexpr size_t kInlineEffects = 4;
    std::array<std::array<int, 12>, kInlineEffects> m_InlineBonus{};
    std::vector<std::array<int, 12>> m_ExtraBonus;
    std::array<int, 12>& Bonus(size_t i) {
        return i < kInlineEffects ? m_InlineBonus[i] : m_ExtraBonus[i - kInlineEffects];
    }
    const std::array<int, 12>& Bonus(size_t i) const {
        return i < kInlineEffects ? m_InlineBonus[i] : m_ExtraBonus[i - kInlineEffects];
    }
    int m_BaseSkillID = 0;
    float m_CostRate = 1.0f;
    bool m_IsTargetExpand = false;
    bool m_IsTargetFocus = false;
    int m_SkillLevelBonus = 0;
    // The cost reduction last computed, for the masters of that serial and that owner element.
    std::uint64_t m_ReduceSerial = 0;
    eElement m_ReduceOwner = eElement::Void;
    int m_Reduce = 0;
};
