/*
 * Turns images into draw calls on the current target. Each Draw method works out a local rect and
 * texture coordinates, then hands them to DrawQuad, which picks the cheapest call that can show
 * the result: a rectangle fill, a texture copy or two triangles. Radial fills build their own
 * triangle fan and go to the geometry helper directly. Local and world y grow upward while target
 * y and texture v grow downward, so y is flipped only where the final positions are made. Tint,
 * group alpha and target height come from the draw context.
 */
#include "engine/ui/Graphic.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
SDL_Color ToSdl(Color c, const UIDrawContext& ctx) {
    c = c * ctx.tint;
    Color32 c32(Color(c.r, c.g, c.b, c.a * ctx.alpha));
    return SDL_Color{c32.r, c32.g, c32.b, c32.a};
}

// pts and uvs must have the same length, as both are read by the same index. With a target 1920
// high, a world y of 100 lands at 1820. One colour goes on every vertex, so the texture's own
// colour state is not touched here.
void DrawGeometry(UIDrawContext& ctx, const Matrix4x4& world, SDL_Texture* tex,
                  const std::vector<Vector2>& pts, const std::vector<Vector2>& uvs,
                  const std::vector<int>& indices, Color color) {
    SDL_Color c = ToSdl(color, ctx);
    std::vector<SDL_Vertex> verts(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        Vector3 p = world.MultiplyPoint3x4(Vector3(pts[i].x, pts[i].y, 0));
        verts[i].position = SDL_FPoint{p.x, ctx.targetHeight - p.y};
        verts[i].color = c;
        verts[i].tex_coord = SDL_FPoint{uvs[i].x, uvs[i].y};
    }
    ctx.graphics->DrawGeometry(tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                               static_cast<int>(indices.size()));
}
}  // namespace

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(transform());
}

// (u0, v0) belongs to the top-left corner of the rect and (u1, v1) to the bottom-right, with v
// counted from the top of the texture. Callers must pass the top v first, or the picture comes out
// upside down.
void Graphic::DrawQuad(UIDrawContext& ctx, const Matrix4x4& world, const Rect& local, SDL_Texture* tex,
                       float u0, float v0, float u1, float v1, Color color) {
    if (local.width == 0 || local.height == 0) return;
    // A transform that squashes the quad onto one row or column (a gauge scaled to nothing) leaves
    // every corner there exactly: no pixel is covered, and handing it on would make the renderer
    // wait for its queued paints.
    if ((world(0, 0) == 0 && world(0, 1) == 0) || (world(1, 0) == 0 && world(1, 1) == 0)) return;
    SDL_Color c = ToSdl(color, ctx);
    // Tested after the conversion to bytes, so an alpha too small for a byte also draws nothing.
    if (c.a == 0) return;
    // Rotated, skewed or mirrored quads fail this test and take the triangle path at the end.
    const bool axisAligned = world(0, 1) == 0 && world(1, 0) == 0 && world(0, 0) > 0 && world(1, 1) > 0;
    if (axisAligned) {
        // a is the top-left corner and b the bottom-right, so a.y - b.y is a positive height for
        // an upright rect.
        Vector3 a = world.MultiplyPoint3x4(Vector3(local.XMin(), local.YMax(), 0));
        Vector3 b = world.MultiplyPoint3x4(Vector3(local.XMax(), local.YMin(), 0));
        SDL_FRect dst{a.x, ctx.targetHeight - a.y, b.x - a.x, a.y - b.y};
        if (!tex) {
            // Opaque fills need no blending, which the software renderer does per pixel.
            ctx.graphics->FillRect(dst.x, dst.y, dst.w, dst.h, Color32(c.r, c.g, c.b, c.a), c.a != 255);
            return;
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        // A copy needs a source rect of positive size, so reversed coordinates are put in order
        // here and the reversal is passed on as a flip.
        const bool flipU = u1 < u0, flipV = v1 < v0;
        float su0 = std::min(u0, u1), su1 = std::max(u0, u1), sv0 = std::min(v0, v1), sv1 = std::max(v0, v1);
        // Coordinates outside 0 to 1 name no part of the texture that a source rect could hold;
        // they go on to the triangles.
        if (su0 >= 0 && su1 <= 1 && sv0 >= 0 && sv1 <= 1) {
            SDL_Rect src{static_cast<int>(std::lround(su0 * tw)), static_cast<int>(std::lround(sv0 * th)),
                         static_cast<int>(std::lround((su1 - su0) * tw)),
                         static_cast<int>(std::lround((sv1 - sv0) * th))};
            // A source under half a texel rounds to 0 pixels and also goes on to the triangles.
            if (src.w > 0 && src.h > 0) {
                SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(tex, c.a);
                SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
                if (c.a == 255 && ctx.graphics->IsOpaque(tex))
                    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
                SDL_GetTextureBlendMode(tex, &mode);
                int flip = (flipU ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
                ctx.graphics->CopyTexture(tex, &src, &dst, flip);
                // The modulation and blend mode stay on the texture between draws, so they are put
                // back for the next user of the same texture.
                if (mode != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(tex, 255, 255, 255);
                SDL_SetTextureAlphaMod(tex, 255);
                return;
            }
        }
    }
    std::vector<Vector2> pts = {{local.XMin(), local.YMin()},
                                {local.XMax(), local.YMin()},
                                {local.XMax(), local.YMax()},
                                {local.XMin(), local.YMax()}};
    // Listed in the order of the corners above, bottom-left first, hence v1 before v0.
    std::vector<Vector2> uvs = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    DrawGeometry(ctx, world, tex, pts, uvs, {0, 1, 2, 0, 2, 3}, color);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rt = rectTransform()) {
        // 100 pixels per unit maps one sprite pixel to one layout unit; at 50, a sprite 200 pixels
        // wide becomes 400 units wide.
        float k = sprite->pixelsPerUnit > 0 ? 100.0f / sprite->pixelsPerUnit : 1.0f;
        rt->SetSizeWithCurrentAnchors(RectTransform::eAxis::Horizontal, sprite->rect.width * k);
        rt->SetSizeWithCurrentAnchors(RectTransform::eAxis::Vertical, sprite->rect.height * k);
    }
}

void Image::Draw(UIDrawContext& ctx, const Matrix4x4& world, const Rect& rect) {
    SDL_Texture* tex = sprite ? ctx.graphics->Upload(sprite->texture) : nullptr;
    // No sprite means a plain coloured rect, but a sprite whose texture gives no upload draws
    // nothing rather than a solid block.
    if (sprite && !tex) return;
    float tw = tex ? static_cast<float>(sprite->texture->GetWidth()) : 1.0f;
    float th = tex ? static_cast<float>(sprite->texture->GetHeight()) : 1.0f;
    // Sprite rects count y from the bottom. In a texture 256 high, a sprite at y 64 and 64 high
    // gives vTop 0.5 and vBottom 0.75.
    Rect sr = sprite ? sprite->rect : Rect(0, 0, 1, 1);
    // Texture fractions of the sprite rect; v from the top of the texture.
    float u0 = sr.x / tw, u1 = sr.XMax() / tw, vTop = 1.0f - sr.YMax() / th, vBottom = 1.0f - sr.y / th;

    // A full amount needs no cutting and falls through to the single quad below.
    if (type == eType::Filled && fillAmount < 1.0f) {
        DrawFilled(ctx, world, rect, tex);
        return;
    }
    Rect r = rect;
    if (preserveAspect && sprite && sr.width > 0 && sr.height > 0 && type == eType::Simple) {
        float aspect = sr.width / sr.height;
        // Fits the sprite inside the rect, centred. A 2:1 sprite in 300 x 100 becomes 200 x 100,
        // moved right by 50; in 100 x 100 it becomes 100 x 50, moved up by 25.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r = Rect(r.x + (r.width - w) / 2, r.y, w, r.height);
        } else {
            float h = r.width / aspect;
            r = Rect(r.x, r.y + (r.height - h) / 2, r.width, h);
        }
    }
    const bool sliced =
        (type == eType::Sliced || type == eType::Tiled) && sprite &&
        (sprite->border.x > 0 || sprite->border.y > 0 || sprite->border.z > 0 || sprite->border.w > 0);
    if (!sliced) {
        DrawQuad(ctx, world, r, tex, u0, vTop, u1, vBottom, color);
        return;
    }
    // Scales the borders from sprite pixels to layout units for the positions; the texture
    // coordinates further down keep the unscaled borders.
    const float k = sprite->pixelsPerUnit > 0 ? 100.0f / sprite->pixelsPerUnit : 1.0f;
    float bl = sprite->border.x * k, bb = sprite->border.y * k, br = sprite->border.z * k,
          bt = sprite->border.w * k;
    // Borders wider than the rect shrink together.
    if (bl + br > r.width && bl + br > 0) {
        // Borders of 30 and 10 in a width of 20 become 15 and 5, leaving a middle column of no
        // width, which the loop skips.
        float s = r.width / (bl + br);
        bl *= s;
        br *= s;
    }
    if (bb + bt > r.height && bb + bt > 0) {
        float s = r.height / (bb + bt);
        bb *= s;
        bt *= s;
    }
    const float xs[4] = {r.XMin(), r.XMin() + bl, r.XMax() - br, r.XMax()};
    const float ys[4] = {r.YMin(), r.YMin() + bb, r.YMax() - bt, r.YMax()};
    const float us[4] = {u0, (sr.x + sprite->border.x) / tw, (sr.XMax() - sprite->border.z) / tw, u1};
    // v at the bottom edge, the bottom border, the top border and the top edge.
    const float vs[4] = {vBottom, 1.0f - (sr.y + sprite->border.y) / th,
                         1.0f - (sr.YMax() - sprite->border.w) / th, vTop};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            Rect cell(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
            if (cell.width <= 0 || cell.height <= 0) continue;
            // Row j runs from ys[j] up to ys[j + 1], so its top v is vs[j + 1].
            DrawQuad(ctx, world, cell, tex, us[i], vs[j + 1], us[i + 1], vs[j], color);
        }
    }
}

// Cuts the picture instead of squeezing it: the part shown keeps the texture coordinates it has in
// the full rect. A null tex comes with a null sprite, and the fill is then plain colour.
void Image::DrawFilled(UIDrawContext& ctx, const Matrix4x4& world, const Rect& rect, SDL_Texture* tex) {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    float tw = tex ? static_cast<float>(sprite->texture->GetWidth()) : 1.0f;
    float th = tex ? static_cast<float>(sprite->texture->GetHeight()) : 1.0f;
    Rect sr = sprite ? sprite->rect : Rect(0, 0, 1, 1);
    // Maps a fraction of the rect (fx, fy from the bottom-left) to texture coordinates.
    auto uvAt = [&](float fx, float fy) {
        return Vector2((sr.x + fx * sr.width) / tw, 1.0f - (sr.y + fy * sr.height) / th);
    };
    if (fillMethod == eFillMethod::Horizontal || fillMethod == eFillMethod::Vertical) {
        float f0 = 0, f1 = amount;
        // Origin 1 fills from the right or top edge: an amount of 0.25 covers 0.75 to 1.
        if (fillOrigin == 1) f0 = 1 - amount, f1 = 1;
        Rect part = rect;
        Vector2 a, b;
        if (fillMethod == eFillMethod::Horizontal) {
            part = Rect(rect.x + rect.width * f0, rect.y, rect.width * (f1 - f0), rect.height);
            a = uvAt(f0, 1);
            b = uvAt(f1, 0);
        } else {
            part = Rect(rect.x, rect.y + rect.height * f0, rect.width, rect.height * (f1 - f0));
            a = uvAt(0, f1);
            b = uvAt(1, f0);
        }
        DrawQuad(ctx, world, part, tex, a.x, a.y, b.x, b.y, color);
        return;
    }
    // Radial fills sweep from the origin edge around the centre (radial 90 and 180 as 360 over
    // the quarter and half they cover).
    float sweep = 360.0f;
    if (fillMethod == eFillMethod::Radial90) sweep = 90.0f;
    if (fillMethod == eFillMethod::Radial180) sweep = 180.0f;
    // Start angles, measured clockwise from "up": bottom, right, top, left origins.
    const float starts[4] = {180.0f, 90.0f, 0.0f, 270.0f};
    // A clockwise 360 fill of 0.25 from origin 0 runs from 180 to 270 degrees, bottom to left.
    float start = starts[std::clamp(fillOrigin, 0, 3)];
    const int steps = 48;
    std::vector<Vector2> pts{{rect.x + rect.width / 2, rect.y + rect.height / 2}};
    std::vector<Vector2> uvs{uvAt(0.5f, 0.5f)};
    for (int i = 0; i <= steps; ++i) {
        float deg = start + (fillClockwise ? 1.0f : -1.0f) * sweep * amount * static_cast<float>(i) / steps;
        float rad = deg * 3.14159265358979f / 180.0f;
        float dx = std::sin(rad), dy = std::cos(rad);
        // Ray from the centre to the rect's edge, in fractions of the half size.
        float t = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
        // At 45 degrees dx and dy are both about 0.707, t is about 1.414, and the point lands on
        // the top-right corner (1, 1).
        float fx = 0.5f + 0.5f * dx * t, fy = 0.5f + 0.5f * dy * t;
        pts.push_back({rect.x + fx * rect.width, rect.y + fy * rect.height});
        uvs.push_back(uvAt(fx, fy));
    }
    std::vector<int> indices;
    // Point 0 is the centre and points 1 to 49 lie on the edge, so the last triangle uses 48 and
    // 49.
    for (int i = 1; i <= steps; ++i) indices.insert(indices.end(), {0, i, i + 1});
    DrawGeometry(ctx, world, tex, pts, uvs, indices, color);
}

// A render texture wins over a plain texture, and with neither nothing is drawn.
void RawImage::Draw(UIDrawContext& ctx, const Matrix4x4& world, const Rect& rect) {
    SDL_Texture* tex = nullptr;
    if (renderTexture)
        tex = ctx.graphics->TargetOf(renderTexture);
    else if (texture)
        tex = ctx.graphics->Upload(texture);
    if (!tex) return;
    // uvRect counts y from the bottom: y 0.5 with height 0.5 gives v from 0 to 0.5, the top half.
    DrawQuad(ctx, world, rect, tex, uvRect.x, 1.0f - uvRect.YMax(), uvRect.XMax(), 1.0f - uvRect.y, color);
}

}  // namespace engine
