#include "net/VersionInfoManager.h"

#include "engine/core/GameObject.h"

VersionInfoManager* VersionInfoManager::Instance() {
    if (!s_Inst) engine::GameObject::Create("VersionInfoManager")->AddComponent<VersionInfoManager>();
    return s_Inst.Get();
}

void VersionInfoManager::Awake() {
    if (s_Inst) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Inst = this;
    if (!gameObject()->GetParent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void VersionInfoManager::OnDestroy() {
    if (s_Inst.Get() == this) s_Inst = nullptr;
}
