#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The endless sea: two layers of 3x3 wave tiles of 64 units, kept centred under the camera.
class QuestSea : public engine::Behaviour {
    ENGINE_COMPONENT(QuestSea)
public:
    static constexpr int NUM = 9;
    static constexpr int SIZE = 64;

    QuestSea() = default;
    QuestSea(const QuestSea&) = default;

    engine::Ref<engine::GameObject> objCam;
    // Template paths of the wave tiles: the first layer, and the second of ordinary worlds and of
    // worlds of sea type 1.
    std::string prefWave01;
    std::string prefWave02;
    std::string prefWave03;

    FIELDS(prefWave01, prefWave02, prefWave03)

    // A sea object with the packaged wave tiles, lying on the ground under the map and following
    // `cam`'s object, as a scene without its own sea template sets it up.
    static QuestSea* CreateDefault(engine::GameObject* cam, engine::Transform* parent = nullptr);

    void Awake() override;
    void LateUpdate() override;

    // Local position of tile i for a camera at world (x, z).
    static engine::Vector3 TilePosition(int i, float x, float z);

    engine::GameObject* GetWave1() const { return m_Wave01.Get(); }
    engine::GameObject* GetWave2() const { return m_Wave02.Get(); }

private:
    engine::Ref<engine::GameObject> m_Wave01;
    engine::Ref<engine::GameObject> m_Wave02;
};
