#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "quest/runtime/QuestMainInfo.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class Toggle;
}  // namespace engine
class QuestUIMainMenu_ItemMenu;
class QuestUIMainMenu_Radar;
class QuestUIMainMenu_StateMenu;
class UISetupObject;

// The quest HUD: the quest name, the skip toggle, the map, menu and item buttons, the encounter
// warning, the background colour behind the map, and the radar, quest menu and item menu it opens.
class QuestUIMainMenu : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIMainMenu)
public:
    static constexpr float BGCOLOR_LERP_SEC = 1.0f;
    static constexpr int ENCOUNTER_WARNING_LEVEL_MAX = 5;

    std::string prefUIMain = "Templates/Quest/Hud/HudMain";
    std::string prefUIBG = "Templates/Quest/Hud/HudBG";
    std::string prefUIBorder = "Templates/Quest/Hud/HudBorder";

    void Init(QuestMainInfo& main_info);
    void SetButtonVisible(bool visible);
    void SetEncounterMoveCount(int count);
    void SetBGColor(engine::Color color);
    // Applies the skip-mode setting to the HUD's skip toggle.
    void UpdateSkipMode();
    bool IsOpenQuestMenu() const;
    bool IsOpenRadar() const;
    bool IsOpenItemMenu() const;
    bool IsRequestRetire() const;
    bool IsMenuOpenBackRequest() const { return IsOpenQuestMenu(); }
    // The back key while the turn waits: opens the quest menu.
    void OnMenuOpenBackRequest();

    void OnClickButton(const std::string& value);
    void OnClickToggle(const std::string& value);
    void OnBackRaderClose();

    // The quest menu, as its button opens it.
    void OpenQuestMenu();
    bool IsButtonVisible() const { return m_ButtonVisible; }
    int EncounterWarningLevel() const { return m_EncounterWarningLevel; }
    engine::Color BGColor() const { return m_BGColor; }
    // The tint as drawn now.
    engine::Color BGColorNow() const;
    engine::GameObject* MenuButton() const;
    engine::GameObject* ButtonBar() const;
    // The bar's set-up object, which reports the buttons.
    engine::GameObject* MainSetup() const;
    QuestUIMainMenu_Radar* Radar() const { return m_Radar.Get(); }
    QuestUIMainMenu_StateMenu* QuestMenu() const { return m_QuestMenu.Get(); }
    QuestUIMainMenu_ItemMenu* ItemMenu() const { return m_ItemMenu.Get(); }

    // The warning level for a number of moves left before the next encounter check.
    static int EncounterWarningLevel(int move_count);

protected:
    void Update() override;

private:
    // Closes the radar (also when closed: the map is shown again) and drops its back handler.
    void CloseRadarForMenu();

    QuestMainInfo* m_MainInfo = nullptr;
    engine::Ref<UISetupObject> m_UIMain;
    engine::Ref<engine::CanvasGroup> m_Buttons;
    engine::Ref<engine::Image> m_BG;
    engine::Ref<engine::Animator> m_EncounterWarningAnimator;
    engine::Ref<engine::Toggle> m_ToggleSkip;
    engine::Ref<QuestUIMainMenu_Radar> m_Radar;
    engine::Ref<QuestUIMainMenu_StateMenu> m_QuestMenu;
    engine::Ref<QuestUIMainMenu_ItemMenu> m_ItemMenu;
    engine::Color m_BGColor{0.0f, 0.0f, 0.0f, 0.0f};
    float m_BGLerpSec = BGCOLOR_LERP_SEC;
    bool m_ButtonVisible = true;
    int m_EncounterWarningLevel = 0;
};
