#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "quest/runtime/QuestMainInfo.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

// The quest HUD: its buttons, the encounter warning, the background colour behind the map, and the
// quest menu, radar and item menu it opens.
class QuestUIMainMenu : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIMainMenu)
public:
    static constexpr float BGCOLOR_LERP_SEC = 1.0f;
    static constexpr int ENCOUNTER_WARNING_LEVEL_MAX = 5;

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

    // The quest menu: close, or the give-up question, then the give-up notice.
    void OpenQuestMenu();
    bool IsButtonVisible() const { return m_ButtonVisible; }
    int EncounterWarningLevel() const { return m_EncounterWarningLevel; }
    engine::Color BGColor() const { return m_BGColor; }
    // The tint as drawn now.
    engine::Color BGColorNow() const;
    engine::GameObject* MenuButton() const { return m_MenuButton.Get(); }

    // The warning level for a number of moves left before the next encounter check.
    static int EncounterWarningLevel(int move_count);

protected:
    void Update() override;

private:
    void OnClick_MainMenu(bool give_up);
    void OnClick_GiveUpCheck(bool ok);
    void OnClick_QuestEnd();

    QuestMainInfo* m_MainInfo = nullptr;
    engine::Ref<engine::CanvasGroup> m_Buttons;
    engine::Ref<engine::GameObject> m_MenuButton;
    engine::Ref<engine::Image> m_BG;
    engine::Color m_BGColor{0.0f, 0.0f, 0.0f, 0.0f};
    float m_BGLerpSec = BGCOLOR_LERP_SEC;
    bool m_ButtonVisible = true;
    int m_EncounterWarningLevel = 0;
    bool m_QuestMenuOpen = false;
    bool m_IsRequestRetire = false;
};
