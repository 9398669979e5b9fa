#include "device/WebViewController.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

void WebViewController::SetMargins(int left, int top, int right, int bottom) {
    if (WebView* view = webView.Get()) view->SetMargins(left, top, right, bottom);
}

void WebViewController::Open(const std::string& url, WebView::CallFromJS webDelegate,
                             ButtonClickDelegate closeDelegate) {
    Open(url, std::move(webDelegate), nullptr, std::move(closeDelegate));
}

void WebViewController::Open(const std::string& url, WebView::CallFromJS webDelegate,
                             const engine::HttpForm* form, ButtonClickDelegate closeDelegate) {
    closeButtonDelegate = std::move(closeDelegate);
    if (WebView* view = webView.Get()) view->Open(url, std::move(webDelegate), form);
    PlaceCloseButton();
}

void WebViewController::LateUpdate() {
    // Held in place while the nodes above it move (a window still opening).
    if (WebView* view = webView.Get())
        if (engine::WebViewObject* native = view->GetWebViewObject(); native && native->IsVisible())
            PlaceCloseButton();
}

void WebViewController::PlaceCloseButton() {
    // The page covers everything inside the view's margins, whatever node the template hangs
    // under: its close button goes in the middle of the band left at the screen's bottom (else top).
    WebView* view = webView.Get();
    engine::Transform* button = transform()->Find("btn_close");
    if (!view || !button) return;
    const int bottom = view->GetMarginBottom(), top = view->GetMarginTop();
    if (bottom <= 0 && top <= 0) return;
    const float y = bottom > 0 ? bottom / 2.0f : engine::Screen::height() - top / 2.0f;
    button->SetPosition(engine::Vector3(engine::Screen::width() / 2.0f, y, button->position().z));
}

void WebViewController::Close() {
    if (WebView* view = webView.Get()) view->Close();
}

void WebViewController::OnCloseButtonClick() {
    OnButtonClick(closeButtonDelegate);
}

void WebViewController::OnDestroy() {
    Close();
}
