/*
 * Turns the object towards its camera, falling back to the first of all cameras when none is set,
 * and leaves the rotation alone when there is no camera.
 */
#include "ui/Billboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void Billboard::Face() {
    engine::Camera* camera = m_Camera.Get();
    if (!camera && !engine::Camera::allCameras().empty()) camera = engine::Camera::allCameras().front();
    if (!camera) return;
    engine::Transform* self = transform();
    engine::Transform* cam = camera->transform();
    // Without m_CameraLookAt the direction is the camera's forward reversed, so the object's
    // position has no effect.
    engine::Vector3 dir =
        m_CameraLookAt ? cam->position() - self->position() : -(cam->rotation() * engine::Vector3::forward);
    engine::Vector3 axis;
    switch (m_RotateAxis) {
        case ROT_AXIS::ROTATE_X:
            dir.x = 0.0f;
            axis = engine::Vector3(1, 0, 0);
            break;
        case ROT_AXIS::ROTATE_Y:
            // Removing y keeps the direction level: (3, 4, 0) becomes (3, 0, 0).
            dir.y = 0.0f;
            axis = engine::Vector3(0, 1, 0);
            break;
        case ROT_AXIS::ROTATE_Z:
            dir.z = 0.0f;
            axis = engine::Vector3(0, 0, 1);
            break;
        case ROT_AXIS::ROTATE_XYZ:
            break;
    }
    engine::Quaternion rotation = engine::Quaternion::LookRotation(dir.Normalized());
    // ROTATE_XYZ sets no axis, so the offset applies to the single-axis modes only.
    if (m_RotateAxis != ROT_AXIS::ROTATE_XYZ)
        rotation = engine::Quaternion::AngleAxis(m_RotateOffset, axis) * rotation;
    self->SetRotation(rotation);
}
