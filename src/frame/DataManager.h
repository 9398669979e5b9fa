#pragma once

#include "engine/core/Component.h"
#include "frame/SceneService.h"

// An empty anchor that lives for the whole run.
class DataManager : public SceneService<DataManager> {
    ENGINE_COMPONENT_NOCOPY(DataManager)
protected:
    void Awake() override {
        SceneService<DataManager>::Awake();
        engine::GameObject::DontDestroyOnLoad(gameObject());
    }
};
