#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/math/Rect.h"

// The immediate-mode screens of the debug scenes: one window over the whole screen, laid out on
// the debug cell grid (DebugGUI::Col cells a row), so every widget has a cell a finger can find.
class DebugSceneGUI {
public:
    // A window over `rows` rows of the grid from `firstRow` on: presses outside them stay the
    // game's. Widgets are still placed by their cells on the whole grid.
    bool Begin(const char* name, int rows, int firstRow = 0);
    void End();

    bool Button(int col, int row, const char* caption, int span = 1);
    void Label(int col, int row, std::string_view text, int span = 1);
    // A text field showing `value`. On every pass the field's text, when it is a decimal integer,
    // becomes the value, clamped to [lo, hi] when a range is given; other text leaves it as it was.
    void IntField(int col, int row, const char* id, int& value, std::optional<int> lo = std::nullopt,
                  std::optional<int> hi = std::nullopt);

    // A text field over `span` cells bound to `value`.
    void TextField(int col, int row, int span, const char* id, std::string& value);
    // A choice grid: `span` cells from (col, row) split evenly among `columns` options a row (all
    // of them in one row when 0), the chosen one lit. True when a press changed `value`.
    bool Choice(int col, int row, int span, const std::vector<std::string>& labels, int& value,
                int columns = 0);
    // A horizontal slider over `span` cells from `left` (its left end) to `right`; a press sets
    // the value under the finger. True when `value` changed.
    bool Slider(int col, int row, int span, const char* id, float& value, float left, float right);

    // Where option `index` of a choice of `columns` options a row lies.
    static engine::Rect ChoiceRect(int col, int row, int span, int columns, int index);

    // Whole decimal integers only, optional sign; none for anything else or out of range.
    static std::optional<int> ParseInt(std::string_view text);
    static engine::Rect Cell(int col, int row);

private:
    std::unordered_map<std::string, std::array<char, 32>> m_Fields;
    float m_Top = 0.0f;
};

// A component that draws immediate-mode widgets while it is enabled.
class DebugGuiBehaviour : public engine::Behaviour, public engine::ImmediateGuiClient {
protected:
    void OnEnable() override { engine::DebugOverlay::Add(this); }
    void OnDisable() override { engine::DebugOverlay::Remove(this); }
};
