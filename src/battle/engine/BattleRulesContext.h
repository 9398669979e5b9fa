#pragma once

#include <functional>

#include "battle/engine/BattleMgrInfo.h"
#include "frame/GlobalMgr.h"

// What the battle rules read of their host and tell it: the hand-over record (enemy damage rate,
// map, mission counters, remembered commands, test state) and the news that the battle's last
// turn was ended by a skill-boosted unit. A context without a record works on the process's
// shared one, the record battle hosts write through BattleMgr.
class BattleRulesContext {
public:
    explicit BattleRulesContext(BattleMgrInfo* info = nullptr) : m_Info(info) {}

    BattleMgrInfo& Info() const { return m_Info ? *m_Info : *BattleMgrInfo::Shared(); }
    // Damage dealt to enemies is scaled by it; never below 0.
    float EnemyDamageRate() const {
        const float rate = Info().m_EnemyDamageRate;
        return rate < 0.0f ? 0.0f : rate;
    }
    // The quest motif of the battle's map (map id minus 1).
    eQuestMotifID MapMotif() const { return static_cast<eQuestMotifID>(Info().m_MapID - 1); }

    // Told with the finish flag when a turn ends the battle.
    std::function<void(bool skill_boost_finish)> onSkillBoostFinish;

private:
    BattleMgrInfo* m_Info;
};
