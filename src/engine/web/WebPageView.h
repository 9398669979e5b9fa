#pragma once

#include "engine/core/Object.h"
#include "engine/device/WebViewObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Draws a web view's page at the view's place and passes the player's touches to it: a tap is a
// click in the page, a drag or the wheel scrolls it.
class WebPageView : public Graphic,
                    public IPointerDownHandler,
                    public IPointerClickHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IScrollHandler {
    ENGINE_COMPONENT_NOCOPY(WebPageView)
public:
    // Screen pixels scrolled per wheel step.
    static constexpr float kWheelStep = 48.0f;

    Ref<WebViewObject> view;

    void Draw(UIDrawContext& ctx, const Matrix4x4& world, const Rect& rect) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data, Vector2 scrollDelta) override;
};

}  // namespace engine
