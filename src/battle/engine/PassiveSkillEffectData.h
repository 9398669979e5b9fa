#pragma once

#include <vector>

#include "data/MasterList.h"
#include "data/PassiveSkillMasterInfo.h"
#include "data/SkillEnums.h"

// One effect of a passive skill at one level, with its three parameters computed for that level.
class PassiveSkillEffectData {
public:
    // growthMastList: the growth rows of the owning skill's situation and this effect's type.
    PassiveSkillEffectData(MasterRef<PassiveSkillEffectMasterInfo> effectMast,
                           std::vector<MasterRef<PassiveSkillGrowthMasterInfo>> growthMastList,
                           int skillLevel);

    const MasterRef<PassiveSkillEffectMasterInfo>& effectMast() const { return m_effectMast; }
    const std::vector<MasterRef<PassiveSkillGrowthMasterInfo>>& growthMastList() const {
        return m_growthMastList;
    }
    const std::vector<int>& effectParamList() const { return m_effectParamList; }

    int skillLevel() const { return m_skillLevel; }
    // Recomputes the parameters.
    void skillLevel(int level);

    int passiveSkillEffectID() const { return m_effectMast->passiveSkillEffectID; }
    int passiveSkillID() const { return m_effectMast->passiveSkillID; }
    int effectType() const { return m_effectMast->effectType; }
    int growthParam() const { return m_effectMast->growthParam; }
    eMonsterCompositionPassiveSkillEffectType monsterCompositionEffectType() const {
        return static_cast<eMonsterCompositionPassiveSkillEffectType>(m_effectMast->effectType);
    }

    // Each parameter is its base value plus, per growth row naming it, growthParam x (level - 1)
    // (Addition) or that growth as a percentage of the base, rounded half away from zero
    // (Multiplication).
    void UpdateEffectParam();

private:
    MasterRef<PassiveSkillEffectMasterInfo> m_effectMast;
    std::vector<MasterRef<PassiveSkillGrowthMasterInfo>> m_growthMastList;
    int m_skillLevel = 0;
    std::vector<int> m_effectParamList;
};
