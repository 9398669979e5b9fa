/*
 * Draws immediate-mode widgets at cells of the debug grid. A pass goes through Begin, the widget
 * calls and End; Begin notes the window's top in m_Top, and the widgets subtract it because cells
 * are measured from the top of the screen but ImGui's cursor from the window. Number and text
 * fields keep their characters in m_Fields from pass to pass, keyed by id, so each field of one
 * object needs an id of its own. Presses and new values are reported by the very call that draws
 * the widget.
 */
#include "devtools/DebugSceneGUI.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "devtools/DebugGUI.h"
#include "frame/GlobalMgr.h"
#include "frame/Util.h"

namespace {
constexpr float kGap = 2.0f;
// Height of ImGui's built-in font, which the GUI font size scales.
constexpr float kBaseFontSize = 13.0f;
}  // namespace

engine::Rect DebugSceneGUI::Cell(int col, int row) {
    return DebugGUI::CalcCellRect(col, row);
}

// from_chars takes a minus sign but no plus, so one plus is removed first. The whole text must be
// used up: "12a" stops early and gives none, and "99999999999" gives none because it doesn't fit
// an int.
std::optional<int> DebugSceneGUI::ParseInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Returns true on every call, and a call to End must follow to balance the window and the two
// style values. With cells 120 high, firstRow = 1 puts the window's top at 120.
bool DebugSceneGUI::Begin(const char* name, int rows, int firstRow) {
    Util::UpdateGUIDefaultFontSize();
    m_Top = static_cast<float>(DebugGUI::CellHeight() * firstRow);
    ImGui::SetNextWindowPos(ImVec2(0, m_Top));
    ImGui::SetNextWindowSize(ImVec2(static_cast<float>(GlobalMgr::GetScreenWidth()),
                                    static_cast<float>(DebugGUI::CellHeight() * rows)));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin(name, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
    // The scale is relative to the built-in font: a label size of 26 gives 2.
    ImGui::SetWindowFontScale(static_cast<float>(Util::GUIStyles().label) / kBaseFontSize);
    return true;
}

void DebugSceneGUI::End() {
    ImGui::End();
    ImGui::PopStyleVar(2);
}

bool DebugSceneGUI::Button(int col, int row, const char* caption, int span) {
    const engine::Rect r = Cell(col, row);
    // Row 3 of 120 high cells starts at 360 on the screen; in a window whose top is at 120 that is
    // 240, plus the gap.
    ImGui::SetCursorPos(ImVec2(r.x + kGap, r.y - m_Top + kGap));
    // The cell number makes the identity, so two cells may carry the same caption: column 1 of row
    // 2 is 9.
    ImGui::PushID(row * DebugGUI::Col + col);
    const bool pressed =
        ImGui::Button(caption, ImVec2(r.width * static_cast<float>(span) - 2 * kGap, r.height - 2 * kGap));
    ImGui::PopID();
    return pressed;
}

void DebugSceneGUI::Label(int col, int row, std::string_view text, int span) {
    const engine::Rect r = Cell(col, row);
    const float lineHeight = ImGui::GetTextLineHeight();
    // Centres a single line: one 26 high in a 120 high cell starts 47 down. The max keeps text
    // taller than its cell from starting above it; wrapped lines run on downwards.
    ImGui::SetCursorPos(ImVec2(r.x + kGap, r.y - m_Top + std::max(0.0f, (r.height - lineHeight) / 2)));
    ImGui::PushTextWrapPos(r.x + r.width * static_cast<float>(span));
    // Both ends are given because a string_view need not end in a null character.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
}

void DebugSceneGUI::IntField(int col, int row, const char* id, int& value, std::optional<int> lo,
                             std::optional<int> hi) {
    // The upper bound is applied last, so it wins if the two ever cross.
    auto clamp = [&](int v) {
        if (lo) v = std::max(v, *lo);
        if (hi) v = std::min(v, *hi);
        return v;
    };
    // Clamped before drawing, so a range that has changed since the last pass takes effect without
    // any typing.
    value = clamp(value);
    const engine::Rect r = Cell(col, row);
    // A new id gets a zero-filled buffer here; it has room for 31 characters and the terminator.
    std::array<char, 32>& buffer = m_Fields[id];
    const std::string label = std::string("##") + id;
    // Must be computed from the same label and under the same ID stack as the InputText below, or
    // the test for the active field would not match it.
    const ImGuiID widget = ImGui::GetID(label.c_str());
    // While the field is being edited it keeps what was typed; otherwise it shows the value.
    if (ImGui::GetActiveID() != widget) std::snprintf(buffer.data(), buffer.size(), "%d", value);
    const float frameHeight = ImGui::GetFrameHeight();
    ImGui::SetCursorPos(ImVec2(r.x + kGap, r.y - m_Top + std::max(0.0f, (r.height - frameHeight) / 2)));
    ImGui::SetNextItemWidth(r.width - 2 * kGap);
    ImGui::InputText(label.c_str(), buffer.data(), buffer.size(), ImGuiInputTextFlags_AutoSelectAll);
    // Parsed on every pass, not just after an edit. With a range of 1 to 50, typing 99 sets the
    // value to 50 at once, while the field goes on showing 99 until it is left. An empty field or
    // a lone minus leaves the value alone.
    if (const std::optional<int> typed = ParseInt(buffer.data())) value = clamp(*typed);
}

// Options fill the rows from the left. With 270 wide cells, a span of 3 and 4 columns, each option
// is 202.5 wide, and index 5 is the second option of the next row.
engine::Rect DebugSceneGUI::ChoiceRect(int col, int row, int span, int columns, int index) {
    // Guards the divisions below against zero columns.
    columns = std::max(columns, 1);
    const engine::Rect r = Cell(col, row + index / columns);
    const float width = r.width * static_cast<float>(span) / static_cast<float>(columns);
    return engine::Rect(r.x + width * static_cast<float>(index % columns), r.y, width, r.height);
}

bool DebugSceneGUI::Choice(int col, int row, int span, const std::vector<std::string>& labels, int& value,
                           int columns) {
    const int count = static_cast<int>(labels.size());
    // Zero means a single row for all labels. With no labels it stays zero, but then the loop
    // doesn't run.
    if (columns <= 0) columns = count;
    bool changed = false;
    ImGui::PushID(row * DebugGUI::Col + col);
    for (int i = 0; i < count; ++i) {
        const engine::Rect r = ChoiceRect(col, row, span, columns, i);
        ImGui::SetCursorPos(ImVec2(r.x + kGap, r.y - m_Top + kGap));
        // Remembered before the button is drawn, because a press changes `value`: the style colour
        // pushed for this option must be popped by the same answer.
        const bool chosen = i == value;
        if (chosen) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        ImGui::PushID(i);
        // Pressing the option already chosen doesn't count as a change.
        if (ImGui::Button(labels[static_cast<size_t>(i)].c_str(),
                          ImVec2(r.width - 2 * kGap, r.height - 2 * kGap)) &&
            !chosen) {
            value = i;
            changed = true;
        }
        ImGui::PopID();
        if (chosen) ImGui::PopStyleColor();
    }
    ImGui::PopID();
    return changed;
}

bool DebugSceneGUI::Slider(int col, int row, int span, const char* id, float& value, float left,
                           float right) {
    const engine::Rect r = Cell(col, row);
    const float frameHeight = ImGui::GetFrameHeight();
    ImGui::SetCursorPos(ImVec2(r.x + kGap, r.y - m_Top + std::max(0.0f, (r.height - frameHeight) / 2)));
    ImGui::SetNextItemWidth(r.width * static_cast<float>(span) - 2 * kGap);
    const std::string label = std::string("##") + id;
    // ImGui's slider grows to the right; a slider that falls to the right runs on the mirrored value.
    const bool reversed = left > right;
    // Mirrored about the middle of the range: from 10 down to 2, a value of 9 is shown as 3, and
    // moving that to 4 gives 10 + 2 - 4 = 8.
    float shown = reversed ? left + right - value : value;
    const bool changed = ImGui::SliderFloat(label.c_str(), &shown, std::min(left, right),
                                            std::max(left, right), "%.2f", ImGuiSliderFlags_AlwaysClamp);
    // Written back only after a change, so mirroring there and back can't shift an untouched value
    // by rounding.
    if (changed) value = reversed ? left + right - shown : shown;
    return changed;
}

void DebugSceneGUI::TextField(int col, int row, int span, const char* id, std::string& value) {
    const engine::Rect r = Cell(col, row);
    std::array<char, 32>& buffer = m_Fields[id];
    const std::string label = std::string("##") + id;
    // As in IntField, the buffer is refilled only while the field isn't being edited, so typing
    // isn't overwritten.
    if (ImGui::GetActiveID() != ImGui::GetID(label.c_str()))
        std::snprintf(buffer.data(), buffer.size(), "%s", value.c_str());
    const float frameHeight = ImGui::GetFrameHeight();
    ImGui::SetCursorPos(ImVec2(r.x + kGap, r.y - m_Top + std::max(0.0f, (r.height - frameHeight) / 2)));
    ImGui::SetNextItemWidth(r.width * static_cast<float>(span) - 2 * kGap);
    ImGui::InputText(label.c_str(), buffer.data(), buffer.size(), ImGuiInputTextFlags_AutoSelectAll);
    // Copied back on every pass, so the caller sees each keystroke; the buffer limits the text to
    // 31 bytes.
    value = buffer.data();
}
