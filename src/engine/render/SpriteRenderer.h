#pragma once

#include <memory>

#include "engine/assets/Texture.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// A sprite in world space, sized by its pixels per unit and placed by its pivot.
class SpriteRenderer : public Renderer {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;

    FIELDS(sprite, color, flipX, flipY, sortingOrder)

    void Draw(const RenderView& view) override;
};

}  // namespace engine
