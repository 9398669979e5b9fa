/*
 * Shows a web view's page and turns pointer events into page clicks and scrolling, doing nothing
 * when no view is set.
 */
#include "engine/web/WebPageView.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/web/WebDocument.h"

namespace engine {

void WebPageView::Draw(UIDrawContext& ctx, const Matrix4x4&, const Rect&) {
    WebViewObject* v = view.Get();
    if (!v || !ctx.graphics) return;
    WebDocument* page = v->Page();
    if (!page) return;
    int x, y, w, h;
    v->ViewRect(x, y, w, h);
    page->Draw(*ctx.graphics, SDL_Rect{x, y, w, h}, v->ScrollY(), v->PixelScale());
}

void WebPageView::OnPointerDown(PointerEventData&) {}

void WebPageView::OnPointerClick(PointerEventData& data) {
    WebViewObject* v = view.Get();
    // A press that became a drag has already scrolled the page, so it must not click as well.
    if (!v || data.dragging) return;
    const int x = static_cast<int>(std::floor(data.position.x)) - v->MarginLeft();
    // Pointer y counts from the screen's bottom, page y from its top: on a screen 1000 high with a
    // top margin of 50, a tap at 700.5 gives 1000 - 701 - 50 = 249.
    const int y = Screen::height() - static_cast<int>(std::ceil(data.position.y)) - v->MarginTop();
    v->Click(x, y);
}

void WebPageView::OnBeginDrag(PointerEventData&) {}

void WebPageView::OnDrag(PointerEventData& data) {
    // Screen y grows upwards: a finger moving up pulls the page's lower part into view.
    if (WebViewObject* v = view.Get()) v->ScrollBy(data.delta.y);
}

void WebPageView::OnScroll(PointerEventData&, Vector2 scrollDelta) {
    if (WebViewObject* v = view.Get()) v->ScrollBy(-scrollDelta.y * kWheelStep * v->PixelScale());
}

}  // namespace engine
