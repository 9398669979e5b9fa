#include "quest/select/MapAreaMarkerViewController.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void MapAreaMarkerView::SetState(int state) {
    if (state < 0 || state >= static_cast<int>(stateColor.size())) return;
    engine::MeshRenderer* renderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    if (!m_OwnMaterial || !renderer->material) {
        renderer->material = renderer->material ? std::make_shared<engine::Material>(*renderer->material)
                                                : std::make_shared<engine::Material>();
        m_OwnMaterial = true;
    }
    renderer->material->color = stateColor[static_cast<size_t>(state)];
}

void MapAreaMarkerViewController::Init(const AreaMasterInfo& mast) {
    areaMast = mast;
    UpdateView();
}

void MapAreaMarkerViewController::SetSelect(bool flag) {
    select = flag;
    UpdateView();
}

MapAreaMarkerViewController::State MapAreaMarkerViewController::CurrentState() const {
    if (!areaMast.open) return State::Lock;
    return select ? State::Select : State::Open;
}

void MapAreaMarkerViewController::UpdateView() {
    if (MapAreaMarkerView* view = areaMarkerView.Get()) view->SetState(static_cast<int>(CurrentState()));
}
