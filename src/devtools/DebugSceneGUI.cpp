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

std::optional<int> DebugSceneGUI::ParseInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool DebugSceneGUI::Begin(const char* name, int rows) {
    Util::UpdateGUIDefaultFontSize();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(static_cast<float>(GlobalMgr::GetScreenWidth()),
                                    static_cast<float>(DebugGUI::CellHeight() * rows)));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin(name, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::SetWindowFontScale(static_cast<float>(Util::GUIStyles().label) / kBaseFontSize);
    return true;
}

void DebugSceneGUI::End() {
    ImGui::End();
    ImGui::PopStyleVar(2);
}

bool DebugSceneGUI::Button(int col, int row, const char* caption, int span) {
    const engine::Rect r = Cell(col, row);
    ImGui::SetCursorPos(ImVec2(r.x + kGap, r.y + kGap));
    ImGui::PushID(row * DebugGUI::Col + col);
    const bool pressed =
        ImGui::Button(caption, ImVec2(r.width * static_cast<float>(span) - 2 * kGap, r.height - 2 * kGap));
    ImGui::PopID();
    return pressed;
}

void DebugSceneGUI::Label(int col, int row, std::string_view text, int span) {
    const engine::Rect r = Cell(col, row);
    const float lineHeight = ImGui::GetTextLineHeight();
    ImGui::SetCursorPos(ImVec2(r.x + kGap, r.y + std::max(0.0f, (r.height - lineHeight) / 2)));
    ImGui::PushTextWrapPos(r.x + r.width * static_cast<float>(span));
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
}

void DebugSceneGUI::IntField(int col, int row, const char* id, int& value, std::optional<int> lo,
                             std::optional<int> hi) {
    auto clamp = [&](int v) {
        if (lo) v = std::max(v, *lo);
        if (hi) v = std::min(v, *hi);
        return v;
    };
    value = clamp(value);
    const engine::Rect r = Cell(col, row);
    std::array<char, 32>& buffer = m_Fields[id];
    const std::string label = std::string("##") + id;
    const ImGuiID widget = ImGui::GetID(label.c_str());
    // While the field is being edited it keeps what was typed; otherwise it shows the value.
    if (ImGui::GetActiveID() != widget) std::snprintf(buffer.data(), buffer.size(), "%d", value);
    const float frameHeight = ImGui::GetFrameHeight();
    ImGui::SetCursorPos(ImVec2(r.x + kGap, r.y + std::max(0.0f, (r.height - frameHeight) / 2)));
    ImGui::SetNextItemWidth(r.width - 2 * kGap);
    ImGui::InputText(label.c_str(), buffer.data(), buffer.size(), ImGuiInputTextFlags_AutoSelectAll);
    if (const std::optional<int> typed = ParseInt(buffer.data())) value = clamp(*typed);
}
