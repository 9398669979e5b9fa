/*
 * Resizes a raw image along one axis and cuts its texture window by the same fraction. Start
 * records the full size and UV edges, and Update reapplies them from percent.
 */
#include "quest/select/UVGaugeView.h"

#include "engine/ui/RectTransform.h"

using engine::RectTransform;

void UVGaugeView::Start() {
    engine::RawImage* image = gaugeImage.Get();
    RectTransform* rt = image ? image->rectTransform() : nullptr;
    if (!rt) return;
    const engine::Rect size = rt->rect();
    maxSize = vertical ? size.height : size.width;
    const engine::Rect& uv = image->uvRect;
    minUV = vertical ? uv.YMin() : uv.XMin();
    maxUV = vertical ? uv.YMax() : uv.XMax();
}

void UVGaugeView::Update() {
    engine::RawImage* image = gaugeImage.Get();
    RectTransform* rt = image ? image->rectTransform() : nullptr;
    if (!rt) return;
    rt->SetSizeWithCurrentAnchors(
        vertical ? RectTransform::eAxis::Vertical : RectTransform::eAxis::Horizontal, maxSize * percent);
    engine::Rect uv = image->uvRect;
    // Computed from the stored edges because uvRect was already cut by the last Update. Edges 0.25
    // and 0.75 at percent 0.5 give 0.25.
    const float span = (maxUV - minUV) * percent;
    if (vertical) {
        uv.y = minUV;
        uv.height = span;
    } else {
        uv.x = minUV;
        uv.width = span;
    }
    image->uvRect = uv;
}
