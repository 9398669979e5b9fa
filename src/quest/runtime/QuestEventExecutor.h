#pragma once

#include "engine/core/Behaviour.h"
#include "quest/runtime/QuestMainInfo.h"

class QuestObjectEvent;

// Runs the commands of the quest's event script, one event at a time.
class QuestEventExecutor : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestEventExecutor)
public:
    enum class Mode : int {
        ExecEvent = 0,
        Speech = 1,
        SpeechClose = 2,
        Battle = 3,
        Item = 4,
        Goal = 5,
        Retire = 6,
        Kill = 7,
        Warp = 8,
        RecoverAll = 9,
        Flash = 10,
        Shake = 11,
        RaidBoss = 12,
        EncounterRaidBoss = 13,
        Choice = 14,
        PictureOpen = 15,
        PictureClose = 16,
        PictureCloseAll = 17,
        FadeOut = 18,
        FadeIn = 19,
    };

    void Init(QuestMainInfo& map_info);
    void SetStartState();
    // Fires the first trigger due at this turn number; true when its event now runs.
    bool BeginTriggerEvent(int turn);
    // Runs `ev`, already rewound by the caller.
    void BeginEvent(QuestObjectEvent* ev);
    bool IsEndEvent() const;
    bool IsGoal() const { return GetMode() == Mode::Goal; }
    bool IsRetire() const { return GetMode() == Mode::Retire; }
    bool IsEncounterRaidBoss() const { return GetMode() == Mode::EncounterRaidBoss; }
    Mode GetMode() const;
};
