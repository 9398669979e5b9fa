#include "device/WebViewController.h"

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
