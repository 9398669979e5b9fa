/*
 * Derives a marker's state from its area and selection flag, and pushes it to the view after
 * either changes.
 */
#include "quest/select/MapAreaMarkerViewController.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void MapAreaMarkerViewController::Init(const AreaMasterInfo& mast) {
    areaMast = mast;
    UpdateView();
}

void MapAreaMarkerViewController::SetSelect(bool flag) {
    select = flag;
    UpdateView();
}

MapAreaMarkerViewController::State MapAreaMarkerViewController::CurrentState() const {
    // Lock wins over selection: a closed area stays Lock even with select set.
    if (!areaMast.open) return State::Lock;
    return select ? State::Select : State::Open;
}

void MapAreaMarkerViewController::UpdateView() {
    if (MapAreaMarkerView* view = areaMarkerView.Get()) view->SetState(static_cast<int>(CurrentState()));
}
