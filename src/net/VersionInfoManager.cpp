/*
 * Keeps the registered instance alive across scene loads, but only marks its object when that has
 * no parent.
 */
#include "net/VersionInfoManager.h"

#include "engine/core/GameObject.h"

void VersionInfoManager::Awake() {
    SceneService::Awake();
    if (!IsRegisteredInstance()) return;
    if (!gameObject()->GetParent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void VersionInfoManager::OnDestroy() {
    SceneService::OnDestroy();
}
