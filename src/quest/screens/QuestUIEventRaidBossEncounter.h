/*
 * Declares a component that is set up by one call and then plays out on its own timer. The owner
 * calls Init, checks IsError, and polls IsEnd while Update advances the states. The finished texts
 * are kept as members, so they can be read even where a template lacks the matching label.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "frame/FSM.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
struct QuestMainInfo;
struct RaidBossMasterInfo;
struct RaidBossMonsterMasterInfo;

// The banner of a raid boss met in a quest: the boss's level and name and the time left to defeat
// it, shown for four seconds and closed in one.
class QuestUIEventRaidBossEncounter : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIEventRaidBossEncounter)
public:
    // Counted down in State_Open; with kCloseSec the whole banner takes about five seconds.
    static constexpr float kOpenSec = 4.0f;
    static constexpr float kCloseSec = 1.0f;

    std::string prefUIEncounterTop = "Templates/Quest/Hud/RaidBossEncounterTop";
    std::string prefUIEncounterBottom = "Templates/Quest/Hud/RaidBossEncounterBottom";

    void Init(const QuestMainInfo& main_info, const RaidBossMasterInfo* raid_boss_mast,
              const RaidBossMonsterMasterInfo* raid_boss_monster_mast, int raid_boss_level);
    bool IsError() const { return m_IsError; }
    bool IsEnd() const;

    const std::string& BossText() const { return m_BossText; }
    const std::string& EscapeText() const { return m_EscapeText; }
    const std::string& TimeText() const { return m_TimeText; }
    engine::GameObject* Top() const { return m_Top.Get(); }
    engine::GameObject* Bottom() const { return m_Bottom.Get(); }

    void Update() override;
    void OnDestroy() override;

private:
    void State_Open(FSM::Case c);
    void State_Close(FSM::Case c);
    void State_End(FSM::Case c);

    FSM m_FSM;
    // Set at the end of a successful Init; until then Update leaves the state machine alone.
    bool m_Started = false;
    // Seconds left in the current state, shared by State_Open and State_Close.
    float m_Sec = 0.0f;
    bool m_IsError = false;
    std::string m_BossText;
    std::string m_EscapeText;
    std::string m_TimeText;
    engine::Ref<engine::Animator> m_AnimTop;
    engine::Ref<engine::Animator> m_AnimBottom;
    engine::Ref<engine::GameObject> m_Top;
    engine::Ref<engine::GameObject> m_Bottom;
};
