/*
 * Gives each shown web view its own panel, kept in a map keyed by the view's address. Show opens
 * the panel on first use and lays out its frame on each call, so calling it again applies changed
 * margins to the same panel. Hide and the destructor destroy the panels, checking each Ref first
 * because its object may already be gone.
 */
#include "engine/device/WebViewPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/web/WebPageView.h"

namespace engine {

WebViewPanel::~WebViewPanel() {
    for (auto& [view, panel] : m_Panels)
        if (GameObject* go = panel.Get()) Object::Destroy(go);
}

GameObject* WebViewPanel::PanelOf(const WebViewObject& view) const {
    auto it = m_Panels.find(&view);
    return it == m_Panels.end() ? nullptr : it->second.Get();
}

void WebViewPanel::Show(WebViewObject& view) {
    GameObject* panel = PanelOf(view);
    if (!panel) {
        panel = OpenDeviceWindow(kTemplate);
        if (!panel) {
            Log::Warning("web view: no panel template; the page is not shown");
            return;
        }
        // Also replaces an entry whose panel no longer exists.
        m_Panels[&view] = panel;
        if (auto* page = panel->transform()->Find("frame/page"))
            page->gameObject()->AddComponent<WebPageView>()->view = &view;
    }
    // The margins are screen pixels; the panel's canvas works in layout units.
    float scale = 1.0f;
    if (auto* scaler = panel->GetComponent<CanvasScaler>())
        scale = scaler->ComputeScale(Vector2(float(Screen::width()), float(Screen::height())));
    if (auto* frame = dynamic_cast<RectTransform*>(panel->transform()->Find("frame"))) {
        frame->anchorMin = {0, 0};
        frame->anchorMax = {1, 1};
        // Offsets count from the stretched corners, so right and top margins go in negative. At
        // scale 2, a 100 pixel margin becomes 50 units.
        frame->SetOffsetMin(Vector2(float(view.MarginLeft()), float(view.MarginBottom())) / scale);
        frame->SetOffsetMax(Vector2(-float(view.MarginRight()), -float(view.MarginTop())) / scale);
    }
}

void WebViewPanel::Hide(WebViewObject& view) {
    auto it = m_Panels.find(&view);
    if (it == m_Panels.end()) return;
    if (GameObject* go = it->second.Get()) Object::Destroy(go);
    m_Panels.erase(it);
}

}  // namespace engine
