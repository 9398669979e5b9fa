#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// The shared modal message window: a stack of windows, each with one OK button or a No/Yes pair.
// Only the first press of a window's button counts; the window stays until Close.
class UICommonMessageWindow : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(UICommonMessageWindow)
public:
    enum class Size : int { LINE2 = 0, LINE4 = 1, LINE8 = 2 };
    enum class BGMode : int { Normal = 0, Attention = 1 };

    struct Window {
        std::string text;
        Size size = Size::LINE2;
        BGMode mode = BGMode::Normal;
        bool isNoYes = false;
        std::string captionOk;  // empty: the default caption
        std::string captionYes;
        std::string captionNo;
        std::function<void()> onOk;
        std::function<void(bool)> onNoYes;
        bool answered = false;
    };

    void Open_OK(std::string text, Size size, std::function<void()> callback, std::string text_ok = "",
                 BGMode mode = BGMode::Normal);
    void Open_NoYes(std::string text, Size size, std::function<void(bool)> callback,
                    std::string text_yes = "", std::string text_no = "");
    // Closes the top window.
    void Close();

    const std::vector<Window>& Windows() const { return m_Windows; }
    bool IsOpen() const { return !m_Windows.empty(); }

    // The buttons of the top window, as a tap would press them.
    void PressOK();
    void PressYes() { AnswerNoYes(true); }
    void PressNo() { AnswerNoYes(false); }

private:
    void AnswerNoYes(bool yes);
    std::vector<Window> m_Windows;
};
