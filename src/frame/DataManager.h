#pragma once

#include "engine/core/Component.h"
#include "frame/Singleton.h"

// An empty anchor that lives for the whole run.
class DataManager : public Singleton<DataManager> {
    ENGINE_COMPONENT_NOCOPY(DataManager)
protected:
    void Awake() override {
        Singleton<DataManager>::Awake();
        engine::GameObject::DontDestroyOnLoad(gameObject());
    }
};
