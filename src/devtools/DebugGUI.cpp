/*
 * Draws a grid of buttons over the screen and runs the action of the one pressed. On each pass
 * OnImmediateGui sizes a bare window to the cells in use, then shows either the pending question
 * or the toggle and, when open, the buttons of the list. AskFirst wraps an action so that a press
 * only stores it with its question; from the next pass DrawQuestion takes over the overlay until
 * an answer is pressed. The two halves meet in m_Asking, m_Question and m_OnYes.
 */
#include "devtools/DebugGUI.h"

#include <imgui.h>

#include <algorithm>

#include "frame/GlobalMgr.h"

namespace {
constexpr float kGap = 2.0f;
}  // namespace

// Integer division drops the remainder: widths of 1080 and 1082 both give 270, the latter leaving
// two pixels uncovered at the right edge.
int DebugGUI::CellWidth() {
    return GlobalMgr::GetScreenWidth() / Col;
}

int DebugGUI::CellHeight() {
    return GlobalMgr::GetScreenHeight() / Row;
}

// On a 1080 x 1920 screen a cell is 270 x 120, so cell (1, 7) starts at (270, 840).
engine::Rect DebugGUI::CalcCellRect(int x, int y, int screenWidth, int screenHeight) {
    const int w = screenWidth / Col, h = screenHeight / Row;
    return engine::Rect(static_cast<float>(x * w), static_cast<float>(y * h), static_cast<float>(w),
                        static_cast<float>(h));
}

engine::Rect DebugGUI::CalcCellRect(int x, int y) {
    return CalcCellRect(x, y, GlobalMgr::GetScreenWidth(), GlobalMgr::GetScreenHeight());
}

// Cells count row by row from the top left: with four columns, index 29 is column 1 of row 7.
engine::Rect DebugGUI::CalcCellRect(int index) {
    return CalcCellRect(index % Col, index / Col);
}

std::function<void()> DebugGUI::AskFirst(std::string question, std::function<void()> action) {
    // The wrapper may outlive the overlay, so it holds a reference it checks on each call and does
    // nothing once the overlay is gone.
    engine::Ref<DebugGUI> self(this);
    return [self, question = std::move(question), action = std::move(action)] {
        if (DebugGUI* gui = self.Get()) {
            gui->m_Asking = true;
            gui->m_Question = question;
            gui->m_OnYes = action;
        }
    };
}

void DebugGUI::DrawQuestion() {
    // The text starts in row 5, which leaves it rows 5 and 6 above the answers in row 7.
    const engine::Rect text = CalcCellRect(Col * 5);
    ImGui::SetCursorPos(ImVec2(text.x + 8.0f, text.y + 8.0f));
    ImGui::PushTextWrapPos(static_cast<float>(CellWidth() * Col) - 8.0f);
    ImGui::TextUnformatted(m_Question.c_str());
    ImGui::PopTextWrapPos();
    const engine::Rect yes = CalcCellRect(kYesCell), no = CalcCellRect(kNoCell);
    ImGui::SetCursorPos(ImVec2(yes.x, yes.y));
    const bool yesPressed = ImGui::Button("Yes", ImVec2(yes.width, yes.height));
    ImGui::SetCursorPos(ImVec2(no.x, no.y));
    const bool noPressed = ImGui::Button("No", ImVec2(no.width, no.height));
    if (!yesPressed && !noPressed) return;
    // The state is cleared before the action runs: an action that asks a question of its own would
    // otherwise have it wiped here. The local also keeps the function alive during the call.
    std::function<void()> action = std::move(m_OnYes);
    m_Asking = false;
    m_OnYes = nullptr;
    m_Question.clear();
    if (yesPressed && action) action();
}

void DebugGUI::OnImmediateGui() {
    if (!GlobalMgr::IsDebugDisp()) return;
    // The window spans the cells in use only: presses elsewhere stay the game's.
    int rows = 1;
    if (m_Asking) {
        rows = kNoCell / Col + 1;
    } else if (open) {
        // Entry j lies in row 1 + j / Col, so it needs one row more than that: entry 5 is in row 2
        // and asks for 3 rows. Trailing empty entries add none.
        for (size_t j = 0; j < debugButtonList.size(); ++j)
            if (debugButtonList[j]) rows = std::max(rows, 2 + static_cast<int>(j) / Col);
    }
    const float width = static_cast<float>(CellWidth() * (m_Asking || open ? Col : 1));
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(width, static_cast<float>(CellHeight() * rows)));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    // ImGui tells windows apart by name, so the instance id keeps several overlays from sharing
    // one window.
    const std::string name = "##DebugGUI" + std::to_string(GetInstanceID());
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
    // The built-in font is sized for a screen of half the base width.
    ImGui::SetWindowFontScale(static_cast<float>(std::max(1, CellWidth() / 135)));
    if (m_Asking) {
        // A backdrop so the question reads over any screen.
        const engine::Rect top = CalcCellRect(Col * 5);
        const engine::Rect bottom = CalcCellRect(kNoCell);
        ImGui::GetWindowDrawList()->AddRectFilled(
            ImVec2(0, top.y), ImVec2(static_cast<float>(CellWidth() * Col), bottom.y + bottom.height),
            IM_COL32(0, 0, 0, 200));
        DrawQuestion();
        ImGui::End();
        ImGui::PopStyleVar(2);
        return;
    }
    auto button = [](int cell, const char* caption) {
        const engine::Rect r = CalcCellRect(cell);
        // A small gap keeps neighbouring buttons apart.
        ImGui::SetCursorPos(ImVec2(r.x + kGap, r.y + kGap));
        // The cell number is the button's identity, so equal captions don't clash.
        ImGui::PushID(cell);
        const bool pressed = ImGui::Button(caption, ImVec2(r.width - 2 * kGap, r.height - 2 * kGap));
        ImGui::PopID();
        return pressed;
    };
    if (!open) {
        if (button(0, "Open")) open = true;
    } else {
        if (button(0, "Close")) open = false;
        for (size_t j = 0; j < debugButtonList.size(); ++j) {
            if (!debugButtonList[j]) continue;
            // Copied: an action may replace the list.
            const DebugButton entry = *debugButtonList[j];
            if (button(static_cast<int>(j) + Col, entry.caption.c_str()) && entry.action) entry.action();
        }
    }
    ImGui::End();
    ImGui::PopStyleVar(2);
}
