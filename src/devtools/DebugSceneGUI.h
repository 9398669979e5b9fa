#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Rect.h"

// The immediate-mode screens of the debug scenes: one window over the whole screen, laid out on
// the debug cell grid (DebugGUI::Col cells a row), so every widget has a cell a finger can find.
class DebugSceneGUI {
public:
    // A window over the first `rows` rows of the grid: presses below them stay the game's.
    bool Begin(const char* name, int rows);
    void End();

    bool Button(int col, int row, const char* caption, int span = 1);
    void Label(int col, int row, std::string_view text, int span = 1);
    // A text field showing `value`. On every pass the field's text, when it is a decimal integer,
    // becomes the value, clamped to [lo, hi] when a range is given; other text leaves it as it was.
    void IntField(int col, int row, const char* id, int& value, std::optional<int> lo = std::nullopt,
                  std::optional<int> hi = std::nullopt);

    // Whole decimal integers only, optional sign; none for anything else or out of range.
    static std::optional<int> ParseInt(std::string_view text);
    static engine::Rect Cell(int col, int row);

private:
    std::unordered_map<std::string, std::array<char, 32>> m_Fields;
};
