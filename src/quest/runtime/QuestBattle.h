#pragma once

#include "engine/core/Behaviour.h"

// Hosts one battle inside a quest: sets the battle up, writes its outcome back into the quest and
// shows the result of a win.
class QuestBattle : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestBattle)
public:
    void StartBattle(int enemy_party_id, int enemy_party_reward_id, int skillboost_finish_battle_count);
    bool IsEnd() const;
    bool IsWin() const;
    bool IsFinishWithSkillBoost() const;
};
