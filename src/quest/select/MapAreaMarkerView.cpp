/*
 * Colours an area marker by indexing stateColor with the state number and writing the result to
 * the renderer's material.
 */
#include "quest/select/MapAreaMarkerView.h"

#include "quest/select/MapAreaMarkerViewController.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void MapAreaMarkerView::SetState(int state) {
    if (state < 0 || state >= static_cast<int>(stateColor.size())) return;
    engine::MeshRenderer* renderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    // The copy constructor leaves m_OwnMaterial false, so a cloned marker makes its own copy on
    // its first valid SetState.
    if (!m_OwnMaterial || !renderer->material) {
        renderer->material = renderer->material ? std::make_shared<engine::Material>(*renderer->material)
                                                : std::make_shared<engine::Material>();
        m_OwnMaterial = true;
    }
    renderer->material->color = stateColor[static_cast<size_t>(state)];
}
