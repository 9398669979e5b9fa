#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/WebViewObject.h"

namespace engine {

// The look of the web view stand-in: a framed panel at the view's pixel margins naming the page
// address, with a button that hands the page to the system browser. One panel per visible view.
class WebViewPanel : public WebViewPresenter {
public:
    static constexpr const char* kTemplate = "Templates/Device/WebViewPanel";

    explicit WebViewPanel(std::string browserCaption);
    ~WebViewPanel() override;
    WebViewPanel(const WebViewPanel&) = delete;
    WebViewPanel& operator=(const WebViewPanel&) = delete;

    void Show(WebViewObject& view) override;
    void Hide(WebViewObject& view) override;

    // The panel of a view, if it shows one.
    GameObject* PanelOf(const WebViewObject& view) const;

private:
    std::string m_Caption;
    std::map<const WebViewObject*, Ref<GameObject>> m_Panels;
};

}  // namespace engine
