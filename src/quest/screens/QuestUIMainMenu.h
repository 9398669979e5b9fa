#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "quest/runtime/QuestMainInfo.h"

// The quest HUD: its buttons, the encounter warning, the background colour behind the map, and the
// quest menu, radar and item menu it opens.
class QuestUIMainMenu : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIMainMenu)
public:
    void Init(QuestMainInfo& main_info);
    void SetButtonVisible(bool visible);
    void SetEncounterMoveCount(int count);
    void SetBGColor(engine::Color color);
    // Applies the skip-mode setting to the HUD's skip button.
    void UpdateSkipMode();
    bool IsOpenQuestMenu() const;
    bool IsOpenRadar() const;
    bool IsOpenItemMenu() const;
    bool IsRequestRetire() const;
    // The back key while the turn waits: opens the quest menu.
    void OnMenuOpenBackRequest();
};
