#pragma once

#include "engine/ui/Graphic.h"

// A UI graphic that draws nothing while its rectangle still catches touches.
class ExtraTouchableArea : public engine::Graphic {
    ENGINE_COMPONENT(ExtraTouchableArea)
public:
    ExtraTouchableArea() = default;
    ExtraTouchableArea(const ExtraTouchableArea&) = default;

    FIELDS(raycastTarget)

    void Draw(engine::UIDrawContext&, const engine::Matrix4x4&, const engine::Rect&) override {}
};
