/*
 * Looks up a camera beneath the object once, then copies the local z scale into it every frame.
 */
#include "ui/MayaCameraConverter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void MayaCameraConverter::Awake() {
    _camera = gameObject()->GetComponentInChildren<engine::Camera>(true);
}

void MayaCameraConverter::LateUpdate() {
    if (engine::Camera* camera = _camera.Get()) camera->fieldOfView = transform()->localScale().z;
}
