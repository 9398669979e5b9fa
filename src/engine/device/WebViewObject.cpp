#include "engine/device/WebViewObject.h"

#include <utility>

#include "engine/core/IfAlive.h"
#include "engine/device/OpenURL.h"
#include "engine/device/PluginHost.h"

namespace engine {

WebViewObject::~WebViewObject() {
    if (m_Visible && s_Presenter) s_Presenter->Hide(*this);
}

void WebViewObject::Init(MessageHandler handler, bool transparent) {
    m_Handler = std::move(handler);
    m_Transparent = transparent;
    m_Initialized = true;
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
    m_Left = left;
    m_Top = top;
    m_Right = right;
    m_Bottom = bottom;
    Changed();
}

void WebViewObject::SetVisibility(bool visible) {
    if (m_Visible == visible) return;
    m_Visible = visible;
    if (!s_Presenter) return;
    if (visible)
        s_Presenter->Show(*this);
    else
        s_Presenter->Hide(*this);
}

void WebViewObject::LoadURL(const std::string& url) {
    m_Loads.push_back(Load{url, eMethod::Get, {}});
    m_PageUrl = url;
    m_Scripts.clear();
    Changed();
}

void WebViewObject::LoadURLPost(const std::string& url, const std::string& body) {
    m_Loads.push_back(Load{url, eMethod::Post, body});
    m_PageUrl = url;
    m_Scripts.clear();
    Changed();
}

void WebViewObject::EvaluateJS(const std::string& script) {
    m_Scripts.push_back(script);
}

void WebViewObject::FollowLink(const std::string& url) {
    m_PageUrl = url;
    m_Scripts.clear();
    Changed();
}

void WebViewObject::SendFromPage(const std::string& message) {
    PluginHost::Post(IfAlive(this, [message, page = m_PageUrl](WebViewObject& view) {
        if (view.m_Handler) view.m_Handler(message, page);
    }));
}

void WebViewObject::OpenInBrowser() const {
    if (!m_PageUrl.empty()) OpenURL::Open(m_PageUrl);
}

void WebViewObject::Changed() {
    if (m_Visible && s_Presenter) s_Presenter->Show(*this);
}

}  // namespace engine
