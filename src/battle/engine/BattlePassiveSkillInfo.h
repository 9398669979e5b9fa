#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/engine/PassiveSkillEffectData.h"
#include "data/MasterList.h"
#include "data/PassiveSkillMasterInfo.h"

// A second form of a passive skill with its effects, for callers outside the battle rules (the
// battle engine itself works with PassiveSkillData).
class BattlePassiveSkillInfo {
public:
    // None when the skill has no master.
    static std::unique_ptr<BattlePassiveSkillInfo> Create(int passiveSkillID, int passiveSkillLevel);
    void Init(MasterRef<PassiveSkillMasterInfo> skillMast,
              std::vector<std::shared_ptr<PassiveSkillEffectData>> effectDataList, int skillLevel);

    int passiveSkillID() const { return skillMast->passiveSkillID; }
    int skillLevel() const { return m_skillLevel; }
    void skillLevel(int level);
    const std::string& name() const { return skillMast->name; }
    const std::string& description() const { return skillMast->description; }
    ePassiveSkillTargetType targetType() const { return skillMast->targetType; }
    ePassiveSkillSituationType situationType() const { return skillMast->situationType; }
    int m_Condition() const { return skillMast->condition; }
    int m_ConditionParam_0() const { return skillMast->conditionParam_0; }
    int m_ConditionParam_1() const { return skillMast->conditionParam_1; }
    int m_ConditionParam_2() const { return skillMast->conditionParam_2; }
    std::vector<PassiveSkillEffectData*> GetEffectInfoList(int effectType) const;

    MasterRef<PassiveSkillMasterInfo> skillMast;
    std::vector<std::shared_ptr<PassiveSkillEffectData>> effectDataList;
    bool enabled = false;

private:
    int m_skillLevel = 1;
};
