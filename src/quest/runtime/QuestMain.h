#pragma once

#include "engine/core/Behaviour.h"
#include "quest/runtime/QuestMainInfo.h"

// The controller of the quest scene: loads the quest, sets up map, objects, executor and HUD, and
// drives the quest turn by turn.
class QuestMain : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestMain)
public:
    QuestMainInfo& MainInfo() { return m_MainInfo; }

    // Activates or deactivates the map view: map, objects, sea, inset view and the three cameras.
    void SetActiveChildren(bool is_active);

private:
    QuestMainInfo m_MainInfo;
};
