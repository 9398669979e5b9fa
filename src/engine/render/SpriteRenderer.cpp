/*
 * Turns a sprite into one textured quad: its corners go from local units through the object's
 * matrix to the screen, then to Graphics as two triangles.
 */
#include "engine/render/SpriteRenderer.h"

#include <SDL.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine {

void SpriteRenderer::Draw(const RenderView& view) {
    if (!sprite || !sprite->texture) return;
    SDL_Texture* tex = view.graphics->Upload(sprite->texture);
    if (!tex) return;
    const Rect r = sprite->rect;
    // A size of zero or less falls back to 100, which keeps the divisions below valid: 64 pixels
    // then span 0.64 units.
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
    const float w = r.width / ppu, h = r.height / ppu;
    // The pivot is a fraction of the size, so 0.5 of a 0.64 width starts the quad at -0.32.
    const float x0 = -sprite->pivot.x * w, y0 = -sprite->pivot.y * h;
    Matrix4x4 m = transform()->localToWorldMatrix();
    const Vector3 corners[4] = {m.MultiplyPoint3x4({x0, y0, 0}), m.MultiplyPoint3x4({x0 + w, y0, 0}),
                                m.MultiplyPoint3x4({x0 + w, y0 + h, 0}), m.MultiplyPoint3x4({x0, y0 + h, 0})};
    const float tw = static_cast<float>(sprite->texture->GetWidth());
    const float th = static_cast<float>(sprite->texture->GetHeight());
    // Sprite rects count y from the bottom of the texture; texture rows run from the top.
    float u0 = r.x / tw, u1 = (r.x + r.width) / tw;
    float v0 = 1.0f - r.y / th, v1 = 1.0f - (r.y + r.height) / th;
    // Only texture coordinates swap, so a flip mirrors the picture inside an unmoved quad, even
    // with an off-centre pivot.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // Same order round the quad as corners.
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    Color32 c(color);
    SDL_Vertex verts[4];
    for (int i = 0; i < 4; ++i) {
        float depth;
        // One corner that fails to project drops the whole sprite.
        if (!view.Project(corners[i], verts[i].position.x, verts[i].position.y, depth)) return;
        verts[i].color = SDL_Color{c.r, c.g, c.b, c.a};
        verts[i].tex_coord = SDL_FPoint{us[i], vs[i]};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    view.graphics->DrawGeometry(tex, verts, 4, indices, 6);
}

}  // namespace engine
