/*
 * Declares the controller that keeps an area's data and selection flag and turns them into a state
 * for its MapAreaMarkerView.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "quest/runtime/AreaMasterInfo.h"
#include "quest/select/MapAreaMarkerView.h"

// A marker placed on a map for one area: locked, open, or the one selected.
class MapAreaMarkerViewController : public engine::Behaviour {
    ENGINE_COMPONENT(MapAreaMarkerViewController)
public:
    // The values are indexes into the view's stateColor, so their order must match that list.
    enum class State : int { Lock = 0, Open = 1, Select = 2 };

    MapAreaMarkerViewController() = default;
    // Area and selection are not copied; a clone needs its own Init.
    MapAreaMarkerViewController(const MapAreaMarkerViewController& other)
        : engine::Behaviour(other), areaMarkerView(other.areaMarkerView) {}

    engine::Ref<MapAreaMarkerView> areaMarkerView;

    FIELDS(areaMarkerView)

    void Init(const AreaMasterInfo& areaMast);
    void SetSelect(bool select);
    const AreaMasterInfo& GetAreaMasterInfo() const { return areaMast; }
    State CurrentState() const;

private:
    void UpdateView();

    AreaMasterInfo areaMast;
    bool select = false;
};
