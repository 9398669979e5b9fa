#pragma once

#include "engine/data/Fields.h"
#include "engine/ui/Graphic.h"
#include "ui/UIBehaviour.h"

// Shows the centred crop of a raw image's texture that matches the shape of its own rectangle.
class AdjustImageUV : public UIBehaviour {
    ENGINE_COMPONENT(AdjustImageUV)
public:
    AdjustImageUV() = default;
    AdjustImageUV(const AdjustImageUV&) = default;

    engine::Ref<engine::RawImage> image;

    FIELDS(image)

    // The uv rectangle for a rectangle r (x, y: its corner's offsets from the pivot) over a texture
    // of texel size (a, b).
    static engine::Rect CalcUV(const engine::Rect& r, float a, float b);

protected:
    void Update() override;
};
