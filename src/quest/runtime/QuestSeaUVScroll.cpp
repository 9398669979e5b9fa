/*
 * Gives a tile its own material in Start and shifts that material's texture offset in each Update.
 * Without a renderer or material, Update does nothing.
 */
#include "quest/runtime/QuestSeaUVScroll.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void QuestSeaUVScroll::Start() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
        // The tile's own copy, so the tiles sharing a template material drift independently.
        if (renderer->material) renderer->material = std::make_shared<engine::Material>(*renderer->material);
        m_Mat = renderer->material;
    }
}

engine::Vector2 QuestSeaUVScroll::Step(engine::Vector2 offset, engine::Vector2 add) {
    engine::Vector2 v = offset + add;
    // One wrap per axis suits steps below 1: 0.9 plus 0.2 ends at 0.1.
    for (float* c : {&v.x, &v.y}) {
        if (*c < 0.0f)
            *c += 1.0f;
        else if (*c > 1.0f)
            *c -= 1.0f;
    }
    return v;
}

void QuestSeaUVScroll::Update() {
    if (m_Mat) m_Mat->mainTextureOffset = Step(m_Mat->mainTextureOffset, offsetTex);
}
