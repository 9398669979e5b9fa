/*
 * On each update, takes the pixel size of the image's texture, or of its render texture when there
 * is no texture, and stores the uv rectangle that CalcUV returns.
 */
#include "ui/AdjustImageUV.h"

engine::Rect AdjustImageUV::CalcUV(const engine::Rect& r, float a, float b) {
    engine::Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    if (r.height != 0.0f && b != 0.0f && r.width / r.height > a / b) {
        if (r.x == 0.0f) return uv;
        uv.height = (a * r.y) / (b * r.x);
        // Leaves equal margins on both sides: a height of 0.5 starts at 0.25.
        uv.y = (1.0f - uv.height) * 0.5f;
    } else {
        if (r.y == 0.0f || a == 0.0f) return uv;
        uv.width = (b * r.x) / (a * r.y);
        uv.x = (1.0f - uv.width) * 0.5f;
    }
    return uv;
}

void AdjustImageUV::Update() {
    engine::RawImage* raw = image.Get();
    engine::RectTransform* rt = rectTransform();
    if (!raw || !rt) return;
    float w = 0.0f, h = 0.0f;
    if (raw->texture) {
        w = static_cast<float>(raw->texture->GetWidth());
        h = static_cast<float>(raw->texture->GetHeight());
    } else if (raw->renderTexture) {
        w = static_cast<float>(raw->renderTexture->GetWidth());
        h = static_cast<float>(raw->renderTexture->GetHeight());
    }
    // With no texture both sizes stay 0, so returning here also avoids dividing by zero below.
    if (w <= 0.0f || h <= 0.0f) return;
    raw->uvRect = CalcUV(rt->rect(), 1.0f / w, 1.0f / h);
}
