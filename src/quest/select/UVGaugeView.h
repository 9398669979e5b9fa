#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/ui/Graphic.h"

// A gauge picture that grows and shrinks along one axis without stretching its texture: the image
// shows the first `percent` of its texture at the texture's natural scale.
class UVGaugeView : public engine::Behaviour {
    ENGINE_COMPONENT(UVGaugeView)
public:
    UVGaugeView() = default;
    UVGaugeView(const UVGaugeView& other)
        : engine::Behaviour(other),
          gaugeImage(other.gaugeImage),
          vertical(other.vertical),
          percent(other.percent) {}

    engine::Ref<engine::RawImage> gaugeImage;
    // Along the height, else along the width.
    bool vertical = false;
    // The fill fraction, 0 to 1, set from outside.
    float percent = 1.0f;

    FIELDS(gaugeImage, vertical, percent)

    float MaxSize() const { return maxSize; }

protected:
    // The full size and the texture edges are taken once, from the picture as laid out.
    void Start() override;
    void Update() override;

private:
    float maxSize = 0.0f;
    float minUV = 0.0f;
    float maxUV = 1.0f;
};
