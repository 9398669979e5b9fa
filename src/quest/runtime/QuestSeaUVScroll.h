#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"

// Drifts the texture of its object's renderer by a fixed offset every frame, wrapped into 0..1.
class QuestSeaUVScroll : public engine::Behaviour {
    ENGINE_COMPONENT(QuestSeaUVScroll)
public:
    QuestSeaUVScroll() = default;
    QuestSeaUVScroll(const QuestSeaUVScroll&) = default;

    engine::Vector2 offsetTex{0.0f, 0.0f};

    FIELDS(offsetTex)

    void Start() override;
    void Update() override;

    // One frame's drift of a texture offset.
    static engine::Vector2 Step(engine::Vector2 offset, engine::Vector2 add);

private:
    std::shared_ptr<engine::Material> m_Mat;
};
