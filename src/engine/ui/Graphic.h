#pragma once

#include <memory>

#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Graphics;
class RectTransform;

// What a UI element draws with: target pixels are y-down from the target's top-left; canvas
// space is pixels y-up, mapped by `toTarget`.
struct UIDrawContext {
    Graphics* graphics = nullptr;
    SDL_Renderer* renderer = nullptr;
    float targetHeight = 0.0f;
    float alpha = 1.0f;         // canvas groups above
    float scale = 1.0f;         // canvas scale factor (layout units to pixels)
    Color tint = Color::white;  // the drawn element's state tint (buttons)
};

// Base of the UI elements that draw: a colour, and whether the element catches pointer rays.
class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;
    // Multiplies the colour when drawn; selectables tint their target graphic with it.
    Color stateTint = Color::white;

    RectTransform* rectTransform() const;
    // Draws with `world` (the element's local-to-canvas matrix) over its rect.
    virtual void Draw(UIDrawContext& ctx, const Matrix4x4& world, const Rect& rect) = 0;
    // Whether a point of its own rect catches the ray (an image may refuse its transparent parts).
    virtual bool Raycast(Vector2 /*localPoint*/) const { return true; }
    // Whether all it draws lies inside its rect, so a mask that hides the rect hides it whole and
    // the draw can be skipped. Text may spill out of its rect, so the default is no.
    virtual bool DrawsInsideRect() const { return false; }

    // Draws a textured quad of a local rect; uv in texture fractions, v from the top.
    static void DrawQuad(UIDrawContext& ctx, const Matrix4x4& world, const Rect& local, SDL_Texture* tex,
                         float u0, float v0, float u1, float v1, Color color);

protected:
    Graphic() { AddRole(kRoleGraphic); }
    Graphic(const Graphic&) = default;
};

// A sprite drawn simple (stretched), sliced (nine-slice by the sprite's border), tiled
// (drawn as sliced) or filled (part of it, by fill amount).
class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    enum class eType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class eFillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Image() = default;
    Image(const Image&) = default;

    std::shared_ptr<Sprite> sprite;
    eType type = eType::Simple;
    eFillMethod fillMethod = eFillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; radial: start edge
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool fillCenter = true;

    FIELDS(color, raycastTarget, sprite, type, fillMethod, fillAmount, fillOrigin, fillClockwise,
           preserveAspect, fillCenter)

    void Draw(UIDrawContext& ctx, const Matrix4x4& world, const Rect& rect) override;
    bool DrawsInsideRect() const override { return true; }
    // The sprite's size in layout units.
    void SetNativeSize();

private:
    void DrawFilled(UIDrawContext& ctx, const Matrix4x4& world, const Rect& rect, SDL_Texture* tex);
};

// A whole texture (or a render texture) drawn over the rect, through a uv rect.
class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage)
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    std::shared_ptr<Texture> texture;
    std::shared_ptr<RenderTexture> renderTexture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    FIELDS(color, raycastTarget, texture, renderTexture, uvRect)

    void Draw(UIDrawContext& ctx, const Matrix4x4& world, const Rect& rect) override;
    bool DrawsInsideRect() const override { return true; }
};

}  // namespace engine
