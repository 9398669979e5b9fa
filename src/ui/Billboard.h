#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"

// Turns its object toward a camera after every frame's updates, about all axes or one.
class Billboard : public engine::Behaviour {
    ENGINE_COMPONENT(Billboard)
public:
    enum class ROT_AXIS : int { ROTATE_XYZ = 0, ROTATE_X = 1, ROTATE_Y = 2, ROTATE_Z = 3 };

    Billboard() = default;
    Billboard(const Billboard&) = default;

    bool m_CameraLookAt = true;
    ROT_AXIS m_RotateAxis = ROT_AXIS::ROTATE_XYZ;
    float m_RotateOffset = 0.0f;
    engine::Ref<engine::Camera> m_Camera;

    FIELDS(m_CameraLookAt, m_RotateAxis, m_RotateOffset, m_Camera)

    // The turn of one frame (LateUpdate calls it).
    void Face();

protected:
    void LateUpdate() override { Face(); }
};
