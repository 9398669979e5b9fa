/*
 * Creates the web page window and opens addresses in it, with page messages sent to the log. Make
 * prefers the factory's window and builds a bare one when there is none.
 */
#include "home/HomeWebViewPage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "ui/UIFactory.h"

WebViewController* HomeWebViewPage::Make(engine::Transform* parent) {
    WebViewController* page = UIFactory::Instance()->MakeWebView();
    if (page) {
        page->transform()->SetParent(parent, false);
        return page;
    }
    // Without the factory's template: a bare page with no close button of its own.
    engine::GameObject* go = engine::GameObject::Create("WebViewPage", parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with no extra size make the page fill its parent.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    page = go->AddComponent<WebViewController>();
    page->webView = go->AddComponent<WebView>();
    return page;
}

void HomeWebViewPage::Open(WebViewController* page, const std::string& url, std::function<void()> onClose) {
    // Without a page nothing opens, and onClose is not called either.
    if (!page) return;
    page->Open(url, &HomeWebViewPage::LogPageMessage, std::move(onClose));
}

void HomeWebViewPage::LogPageMessage(const std::string& name,
                                     const std::map<std::string, std::string>& param) {
    DebugMgr::Log(name);
    // One log line per parameter, in key order: id with value 7 gives "id:7".
    for (const auto& [key, value] : param) DebugMgr::Log(key + ":" + value);
}
