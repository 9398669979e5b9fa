#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/math/Rect.h"

// The base of the debug button overlays: a grid of Col x Row equal cells over the screen, an
// "Open"/"Close" toggle in the first cell and the overlay's buttons from the second row on.
// Drawn only while GlobalMgr::IsDebugDisp answers true.
class DebugGUI : public engine::Behaviour, public engine::ImmediateGuiClient {
    ENGINE_COMPONENT_NOCOPY(DebugGUI)
public:
    static constexpr int Row = 16;
    static constexpr int Col = 4;

    struct DebugButton {
        std::string caption;
        std::function<void()> action;
    };

    // Entry j is drawn in cell j + Col; an empty entry leaves its cell blank.
    std::vector<std::optional<DebugButton>> debugButtonList;
    bool open = false;

    static int CellWidth();
    static int CellHeight();
    static engine::Rect CalcCellRect(int x, int y);
    static engine::Rect CalcCellRect(int index);
    // The same arithmetic on a given screen size.
    static engine::Rect CalcCellRect(int x, int y, int screenWidth, int screenHeight);

    void OnImmediateGui() override;

    // An action that asks `question` first: "Yes" runs it, "No" drops it. While the question is
    // up it is all the overlay shows.
    std::function<void()> AskFirst(std::string question, std::function<void()> action);
    bool IsAsking() const { return m_Asking; }
    const std::string& Question() const { return m_Question; }
    // The cells of the question's answers.
    static constexpr int kYesCell = 29;
    static constexpr int kNoCell = 30;

protected:
    void OnEnable() override { engine::DebugOverlay::Add(this); }
    void OnDisable() override { engine::DebugOverlay::Remove(this); }

private:
    void DrawQuestion();

    bool m_Asking = false;
    std::string m_Question;
    std::function<void()> m_OnYes;
};
