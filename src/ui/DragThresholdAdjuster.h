#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"

// Raises the UI drag threshold after every scene load so that a drag needs the same distance on
// any display size (never lowers it).
class DragThresholdAdjuster : public engine::Behaviour {
    ENGINE_COMPONENT(DragThresholdAdjuster)
public:
    DragThresholdAdjuster() = default;
    DragThresholdAdjuster(const DragThresholdAdjuster& other)
        : engine::Behaviour(other),
          virtualWidth(other.virtualWidth),
          virtualHeight(other.virtualHeight),
          virtualDragThreshold(other.virtualDragThreshold) {}

    float virtualWidth = 540.0f;
    float virtualHeight = 960.0f;
    float virtualDragThreshold = 20.0f;

    FIELDS(virtualWidth, virtualHeight, virtualDragThreshold)

    // The threshold for a display of that size.
    int CalcThreshold(int displayWidth, int displayHeight) const;
    void Adjust();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int m_SceneLoadedListener = 0;
};
