#pragma once

#include <memory>
#include <vector>

#include "battle/engine/PassiveSkillEffectData.h"
#include "data/MasterList.h"
#include "data/PassiveSkillMasterInfo.h"

// A passive skill of one monster at one level, as battles, quests and composition use it.
class PassiveSkillData {
public:
    PassiveSkillData(MasterRef<PassiveSkillMasterInfo> skillMast,
                     std::vector<std::shared_ptr<PassiveSkillEffectData>> effectDataList, int skillLevel);

    const MasterRef<PassiveSkillMasterInfo>& skillMast() const { return m_skillMast; }
    const std::vector<std::shared_ptr<PassiveSkillEffectData>>& effectDataList() const {
        return m_effectDataList;
    }

    int skillLevel() const { return m_skillLevel; }
    // Sets the same level on every effect.
    void skillLevel(int level);

    int passiveSkillID() const { return m_skillMast->passiveSkillID; }
    ePassiveSkillSituationType situationType() const { return m_skillMast->situationType; }

    // Whether the passive is in force now; false on creation.
    bool enabled = false;

private:
    MasterRef<PassiveSkillMasterInfo> m_skillMast;
    std::vector<std::shared_ptr<PassiveSkillEffectData>> m_effectDataList;
    int m_skillLevel = 0;
};
