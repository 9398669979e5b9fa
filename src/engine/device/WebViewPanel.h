#pragma once

#include <map>

#include "engine/core/GameObject.h"
#include "engine/device/WebViewObject.h"

namespace engine {

// Shows visible web views in the game's window: a panel at the view's pixel margins, above the
// game's screens as a native view would be, drawing the view's page. One panel per visible view.
class WebViewPanel : public WebViewPresenter {
public:
    static constexpr const char* kTemplate = "Templates/Device/WebViewPanel";

    WebViewPanel() = default;
    ~WebViewPanel() override;
    WebViewPanel(const WebViewPanel&) = delete;
    WebViewPanel& operator=(const WebViewPanel&) = delete;

    void Show(WebViewObject& view) override;
    void Hide(WebViewObject& view) override;

    // The panel of a view, if it shows one.
    GameObject* PanelOf(const WebViewObject& view) const;

private:
    std::map<const WebViewObject*, Ref<GameObject>> m_Panels;
};

}  // namespace engine
