#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"

// Drives the field of view of the camera below it from its own local scale z, so an animation
// that keys the scale drives the camera.
class MayaCameraConverter : public engine::Behaviour {
    ENGINE_COMPONENT(MayaCameraConverter)
public:
    MayaCameraConverter() = default;
    MayaCameraConverter(const MayaCameraConverter& other) : engine::Behaviour(other) {}

    engine::Camera* GetCamera() const { return _camera.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> _camera;
};
