/*
 * Declares the farm menu as a plain object over an existing layout, not as a component. The owner
 * polls GetIndex and ChangeAdd, and calls the update methods to bring the display up to date.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "farm/PlayerFarmInfo.h"

struct PlayerInfo;
namespace engine {
class Button;
class Text;
class RectTransform;
}  // namespace engine

// The farm's main menu: six action buttons whose values are the scene's modes 0..5, the growth
// timer bar and the two arrows that step through the farms.
class FarmUIMainMenu {
public:
    static constexpr int BUTTON_NUM = 6;

    explicit FarmUIMainMenu(engine::GameObject* menu);

    void OnClick(const std::string& value);
    void UpdateArraw(const PlayerInfo& player);
    void ArrawEnable() { SetArrows(true); }
    void ArrawDisable() { SetArrows(false); }
    void SetButtonEnable(bool enable);
    // Reading the index does not clear it, so the owner must call this after handling a click or
    // it will see the same one again.
    void ResetIndex() { m_Idx = -1; }
    void ResetChage() { m_ChgAdd = 0; }
    int GetIndex() const { return m_Idx; }
    int ChangeAdd() const { return m_ChgAdd; }
    void UpdateButton(const PlayerFarmInfo& farm);
    // Returns the growth progress it has just drawn, or 0 with the bar hidden when nothing is
    // growing.
    float UpdateTimer(const PlayerFarmInfo& farm);
    static bool SearchCondition(const PlayerFarmInfo& farm);

    // The index is not checked and must be from 0 to BUTTON_NUM - 1.
    engine::Button* Button(int idx) const { return m_Button[idx].Get(); }
    engine::GameObject* Root() const { return m_UISetup.Get(); }
    std::string TimerText() const;

private:
    void SetArrows(bool enable);

    engine::Ref<engine::GameObject> m_UISetup;
    std::array<engine::Ref<engine::Button>, BUTTON_NUM> m_Button;
    engine::Ref<engine::RectTransform> m_Bar;
    float m_BarWidth = 0.0f;
    engine::Ref<engine::Text> m_BarText;
    engine::Ref<engine::Button> m_BtnL, m_BtnR;
    // The last button clicked, or -1 for none.
    int m_Idx = -1;
    // The farm step asked for by the arrows: -1 for left, 1 for right, 0 for none.
    int m_ChgAdd = 0;
};
