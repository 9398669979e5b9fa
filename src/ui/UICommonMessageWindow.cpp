#include "ui/UICommonMessageWindow.h"

void UICommonMessageWindow::Open_OK(std::string text, Size size, std::function<void()> callback,
                                    std::string text_ok, BGMode mode) {
    Window w;
    w.text = std::move(text);
    w.size = size;
    w.mode = mode;
    w.captionOk = std::move(text_ok);
    w.onOk = std::move(callback);
    m_Windows.push_back(std::move(w));
}

void UICommonMessageWindow::Open_NoYes(std::string text, Size size, std::function<void(bool)> callback,
                                       std::string text_yes, std::string text_no) {
    Window w;
    w.text = std::move(text);
    w.size = size;
    w.isNoYes = true;
    w.captionYes = std::move(text_yes);
    w.captionNo = std::move(text_no);
    w.onNoYes = std::move(callback);
    m_Windows.push_back(std::move(w));
}

void UICommonMessageWindow::Close() {
    if (!m_Windows.empty()) m_Windows.pop_back();
}

void UICommonMessageWindow::PressOK() {
    if (m_Windows.empty() || m_Windows.back().isNoYes || m_Windows.back().answered) return;
    m_Windows.back().answered = true;
    // The callback may close this window or open another: take it out first.
    auto callback = m_Windows.back().onOk;
    if (callback) callback();
}

void UICommonMessageWindow::AnswerNoYes(bool yes) {
    if (m_Windows.empty() || !m_Windows.back().isNoYes || m_Windows.back().answered) return;
    m_Windows.back().answered = true;
    auto callback = m_Windows.back().onNoYes;
    if (callback) callback(yes);
}
