#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/PassiveSkillEffectData.h"
#include "data/BuffEnums.h"
#include "data/MasterList.h"
#include "data/MonsterEnums.h"
#include "data/PassiveSkillMasterInfo.h"
#include "frame/GlobalMgr.h"

// A passive skill of one monster at one level, as battles, quests and composition use it.
class PassiveSkillData {
public:
    PassiveSkillData(MasterRef<PassiveSkillMasterInfo> skillMast,
                     std::vector<std::shared_ptr<PassiveSkillEffectData>> effectDataList, int skillLevel);

    const MasterRef<PassiveSkillMasterInfo>& skillMast() const { return m_skillMast; }
    const std::vector<std::shared_ptr<PassiveSkillEffectData>>& effectDataList() const {
        return m_effectDataList;
    }

    // A new record as MonsterLogic::CreatePassiveSkillData makes it (disabled), of the same
    // masters and level.
    std::shared_ptr<PassiveSkillData> CloneFresh() const;

    int skillLevel() const { return m_skillLevel; }
    // Sets the same level on every effect.
    void skillLevel(int level);

    int passiveSkillID() const { return m_skillMast->passiveSkillID; }
    const std::string& name() const { return m_skillMast->name; }
    const std::string& description() const { return m_skillMast->description; }
    ePassiveSkillTargetType targetType() const { return m_targetType; }
    ePassiveSkillSituationType situationType() const { return m_situationType; }
    int condition() const { return m_skillMast->condition; }
    int manureDropWeight() const { return m_skillMast->manureDropWeight; }
    const std::vector<int>& conditionParamList() const { return m_conditionParamList; }
    int requiredQuestMotif() const { return m_conditionParamList[0]; }

    // What a check asks of its situation; each function is called only when the condition needs it.
    struct BattleStartInfo {
        std::function<float()> getCurrentHPRate;
        std::function<float()> getCurrentAPRate;
        std::function<std::vector<eMonsterCategory>()> getEnemyMonsterCategoryList;
        std::function<eQuestMotifID()> getQuestMotif;
    };
    struct MonsterActionInfo {
        std::function<int()> getActionOrder;
        std::function<int()> getActionOrderedMonsterNum;
        std::function<float()> getCurrentHPRate;
        std::function<float()> getCurrentAPRate;
        std::function<float()> getTargetCurrentHPRate;
        std::function<bool(eBuffType)> isInflictedBuff;
        std::function<bool(eBuffType)> isTargetInflictedBuff;
        std::function<eMonsterCategory()> getTargetMonsterCategory;
        std::function<eQuestMotifID()> getQuestMotif;
    };
    struct BattleWinInfo {
        std::function<eQuestMotifID()> getQuestMotif;
    };
    struct QuestInfo {
        std::function<eQuestMotifID()> getQuestMotif;
    };

    // Each sets `enabled` for its situation; a passive of another situation is disabled, and a
    // condition value outside its enumeration leaves the flag as it was.
    void EnableWithBattleStartInfo(const BattleStartInfo& info);
    void EnableWithMonsterActionInfo(const MonsterActionInfo& info);
    // Whether that check asks anything of its context (a MonsterAction passive with a condition).
    bool AsksMonsterActionInfo() const {
        return m_situationType == ePassiveSkillSituationType::MonsterAction &&
               condition() != static_cast<int>(eMonsterActionPassiveSkillCondition::Unconditional);
    }
    void EnableWithBattleWinInfo(const BattleWinInfo& info);
    void EnableWithQuestInfo(const QuestInfo& info);

    bool IsCurrentHPRateSatisfyCondition(float hpRate) const;
    bool IsCurrentAPRateSatisfyCondition(float apRate) const;
    bool IsMonsterCategoryListSatisfyCondition(const std::vector<eMonsterCategory>& list) const;
    bool IsMonsterCategorySatisfyCondition(eMonsterCategory category) const;
    bool IsQuestMotifSatisfyCondition(eQuestMotifID motif) const;
    bool IsActionOrderSatisfyCondition(int order, int orderedMonsterNum) const;
    bool IsTargetBuffSatisfyCondition(const std::function<bool(eBuffType)>& isInflictedBuff) const;

    // Whether some effect may be of type t: a clear bit means none is, so a search for that type
    // can pass the skill by (types outside 0 to 62 always answer true).
    bool MayHaveEffectType(int t) const { return (m_effectTypeMask >> EffectTypeBit(t)) & 1u; }
    // A MonsterAction passive with an effect that raises skill levels.
    bool HasSkillLevelEffect() const { return m_hasSkillLevelEffect; }

    // Whether the passive is in force now; false on creation.
    bool enabled = false;

private:
    static unsigned EffectTypeBit(int t) { return t >= 0 && t < 63 ? static_cast<unsigned>(t) : 63u; }
    bool IsRateSatisfyCondition(float rate) const;

    MasterRef<PassiveSkillMasterInfo> m_skillMast;
    // Read before every effect of a battle: kept here rather than behind the master.
    ePassiveSkillTargetType m_targetType = ePassiveSkillTargetType::Self;
    ePassiveSkillSituationType m_situationType = ePassiveSkillSituationType::BattleStart;
    std::vector<int> m_conditionParamList = std::vector<int>(3, 0);
    std::vector<std::shared_ptr<PassiveSkillEffectData>> m_effectDataList;
    int m_skillLevel = 0;
    // Of the effect types, read once: the effects and their masters never change.
    std::uint64_t m_effectTypeMask = 0;
    bool m_hasSkillLevelEffect = false;
};
