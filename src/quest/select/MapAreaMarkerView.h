#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "quest/runtime/AreaMasterInfo.h"

// The look of an area marker: its material takes the colour of its state.
class MapAreaMarkerView : public engine::Behaviour {
    ENGINE_COMPONENT(MapAreaMarkerView)
public:
    MapAreaMarkerView() = default;
    MapAreaMarkerView(const MapAreaMarkerView& other)
        : engine::Behaviour(other), stateColor(other.stateColor) {}

    // By MapAreaMarkerViewController::State.
    std::vector<engine::Color> stateColor;

    FIELDS(stateColor)

    // The colour goes on this marker's own copy of its material, so markers sharing a template
    // keep their own colours.
    void SetState(int state);

private:
    bool m_OwnMaterial = false;
};
