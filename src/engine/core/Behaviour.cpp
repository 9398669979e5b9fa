/*
 * Turns changes of the enabled flag and of the object's activity into Awake, OnEnable and
 * OnDisable, and ends the lifecycle in Teardown. RefreshActivity compares the wanted state with
 * m_Awoken and m_Live, so a call with nothing changed delivers no hook. Routines and delayed calls
 * are handed to the current Application, keyed by this behaviour.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool Behaviour::IsActiveAndEnabled() const {
    return m_Enabled && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    RefreshActivity();
}

void Behaviour::RefreshActivity() {
    GameObject* go = gameObject();
    // A clone under construction waits for AwakeTree, which clears the flag and calls again. A
    // behaviour marked for destruction is no longer woken, but a live one gets through to receive
    // its OnDisable.
    if (!go || go->m_Constructing || (IsDestroyRequested() && !m_Live)) return;
    // A handler may destroy this behaviour or its object at once.
    Ref<Behaviour> self(this);
    const bool objectActive = go->activeInHierarchy();
    if (objectActive && !m_Awoken) {
        m_Awoken = true;
        Awake();
        if (!self || gameObject() != go) return;
    }
    // Read afresh, since Awake may have switched things: after SetEnabled(false) there, wantLive
    // is false and OnEnable is not delivered.
    const bool wantLive = m_Enabled && go->activeInHierarchy() && m_Awoken;
    if (wantLive && !m_Live) {
        // Set before the handler runs, so a nested call from OnEnable does not deliver it again.
        m_Live = true;
        if (auto* app = Application::Current()) app->AddLive(this);
        OnEnable();
    } else if (!wantLive && m_Live) {
        m_Live = false;
        if (auto* app = Application::Current()) app->RemoveLive(this);
        OnDisable();
    }
    if (!self) return;
    // Routines end when the object goes inactive, not when only the behaviour is disabled.
    if (!go->activeInHierarchy()) StopAllRoutines();
}

void Behaviour::Teardown() {
    Application* app = Application::Current();
    if (m_Live) {
        m_Live = false;
        if (app) app->RemoveLive(this);
        OnDisable();
    }
    if (app) {
        app->StopRoutines(this);
        app->CancelInvokes(this, nullptr);
    }
    if (m_Awoken) {
        // OnDestroy pairs with Awake: a behaviour that never woke gets none, and a second Teardown
        // does not repeat it.
        m_Awoken = false;
        OnDestroy();
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    Application* app = Application::Current();
    ENGINE_GUARD(routine.IsValid() && app != nullptr, return {});
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warning("routine not started: " + GetName() + " is inactive");
        return {};
    }
    // Released only after the checks, so a refused routine stays with its Routine object.
    return app->AddRoutine(this, routine.Release());
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (auto* app = Application::Current(); app && handle) app->StopRoutine(handle);
}

void Behaviour::StopAllRoutines() {
    if (auto* app = Application::Current()) app->StopRoutines(this);
}

void Behaviour::Invoke(const std::string& name, float delaySec, std::function<void()> action) {
    if (auto* app = Application::Current()) app->AddInvoke(this, name, delaySec, std::move(action));
}

void Behaviour::CancelInvoke(const std::string& name) {
    if (auto* app = Application::Current()) app->CancelInvokes(this, &name);
}

void Behaviour::CancelInvoke() {
    if (auto* app = Application::Current()) app->CancelInvokes(this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    auto* app = Application::Current();
    return app && app->HasInvoke(this, name);
}

}  // namespace engine
