#pragma once

#include <string>

#include "device/WebView.h"
#include "engine/io/HttpForm.h"
#include "ui/UIBehaviour.h"

// The web view template's screen side: forwards to its WebView and adds a close button whose
// action the caller gives. Closing the window itself is the caller's work.
class WebViewController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(WebViewController)
public:
    engine::Ref<WebView> webView;
    ButtonClickDelegate closeButtonDelegate;

    void SetMargins(int left, int top, int right, int bottom);
    void Open(const std::string& url, WebView::CallFromJS webDelegate,
              ButtonClickDelegate closeButtonDelegate);
    void Open(const std::string& url, WebView::CallFromJS webDelegate, const engine::HttpForm* form,
              ButtonClickDelegate closeButtonDelegate);
    void Close();
    // The template's close button.
    void OnCloseButtonClick();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void PlaceCloseButton();
};
