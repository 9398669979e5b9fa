#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "frame/FSM.h"
#include "monster/MonsterMenuFlow.h"

class MonsterDescriptionFeedController;
class MonsterSkillRearrangeController;
struct PlayerMonsterInfo;

// The information menu of the monster menu: the list, then one monster's description with lock,
// feeding, skill rearrangement and stepping through the list.
class MonsterMenuInfoFlow : public MonsterMenuFlow<MonsterMenuInfoFlow> {
    friend class MonsterMenuController;
    // The evolution player gives back the handlers of the information screens it was opened from.
    friend class MonsterMenuEvolutionFlow;

public:
    using MonsterMenuFlow::MonsterMenuFlow;

    void OnDescribeMonsterSelectBackRequest();
    void OnDescribeMonsterSelect(int playerMonsterID);
    void OnDescriptionBackRequest();
    void OnDescriptionFeedRequest();
    void OnDescriptionLockRequest();
    void OnDescriptionPrevMonsterRequest();
    void OnDescriptionNextMonsterRequest();
    void OnDescriptionSkillRearrangeRequest();
    void OnDescriptionFeedBackRequest();
    void OnDescriptionSkillRearrangeBackRequest();
    void OnDescriptionSkillRearrangeDecide(const std::vector<int>& rearrangedSkillIndexList);

    void DescribeMonsterSelectState(FSM::Case c);
    void MonsterDescriptionState(FSM::Case c);
    // Sub states.
    void MonsterDescriptionLoadState(FSM::Case c);
    void MonsterDescriptionDefaultState(FSM::Case c);
    void MonsterDescriptionLockState(FSM::Case c);
    void MonsterDescriptionFeedState(FSM::Case c);
    void MonsterDescriptionSkillRearrangeState(FSM::Case c);
    void MonsterDescriptionSkillRearrangeRequestState(FSM::Case c);

    int CalcDescriptionPlayerMonsterIDWithOffset(int offset) const;

    // What the screens show, for tests and benches.
    MonsterDescriptionFeedController* DescriptionFeed() const { return descriptionFeedController.Get(); }
    MonsterSkillRearrangeController* SkillRearrange() const { return skillRearrangeController.Get(); }

private:
    void OpenLoadedDescription();
    void OpenDescriptionFeed(const std::shared_ptr<PlayerMonsterInfo>& monsterInfo);
    void CloseDescriptionFeed();
    void OpenMonsterSkillRearrange(const PlayerMonsterInfo& monsterInfo);
    void CloseMonsterSkillRearrange();

    engine::Ref<MonsterDescriptionFeedController> descriptionFeedController;
    engine::Ref<MonsterSkillRearrangeController> skillRearrangeController;
    bool m_BackBtnDescriptionFlag = false;
    bool m_BackBtnDescriptionDefaultFlag = false;
};
