/*
 * Finds components by type, walking the root objects of the active scene first and then those of
 * the surviving one. Without a running Application the results are null or empty.
 */
#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace engine {

// Searches every loaded scene, the surviving objects included, in hierarchy order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    Application* app = Application::Current();
    if (!app) return nullptr;
    T* found = nullptr;
    app->Scenes().ForEachScene([&](Scene& scene) {
        for (auto& root : scene.GetRootGameObjects()) {
            // This leaves only the lambda. ForEachScene still visits the next scene, where the
            // same check stops the search before it can overwrite the result.
            if (found) return;
            found = root->GetComponentInChildren<T>(includeInactive);
        }
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    if (Application* app = Application::Current()) {
        app->Scenes().ForEachScene([&](Scene& scene) {
            for (auto& root : scene.GetRootGameObjects()) root->GetComponentsInChildren(out, includeInactive);
        });
    }
    return out;
}

}  // namespace engine
