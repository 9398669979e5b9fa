#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

// A component with a lifecycle and per-frame hooks. Order: Awake (inside AddComponent or
// Instantiate, once the object is active), OnEnable, Start (before the first Update), Update,
// LateUpdate, OnDisable, OnDestroy.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a routine; it runs at once up to its first wait and then resumes on later frames.
    // It ends with its owner, and when the owner's object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls `action` after `delaySec` seconds of scaled time, unless cancelled first.
    void Invoke(const std::string& name, float delaySec, std::function<void()> action);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), m_Enabled(other.m_Enabled) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Application;

    // Called by the owning GameObject when activity may have changed.
    void RefreshActivity();
    void CallAwake();
    void Teardown();

    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Live = false;   // OnEnable delivered, OnDisable not yet
    int m_LoopIndex = -1;  // position in the application's update list while live
};

}  // namespace engine
