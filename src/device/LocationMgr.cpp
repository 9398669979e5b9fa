/*
 * Runs a small state machine: Init resets the counters and starts the service, and Update polls
 * until the state leaves Init. The static queries read the state through s_Instance and never
 * create the object, while Initialize does.
 */
#include "device/LocationMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::LocationService;

LocationMgr* LocationMgr::Instance() {
    if (!s_Instance) engine::GameObject::Create("LocationMgr")->AddComponent<LocationMgr>();
    return s_Instance.Get();
}

void LocationMgr::Awake() {
    // A second instance removes its whole game object and leaves the first one in charge.
    if (s_Instance) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = this;
}

void LocationMgr::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void LocationMgr::Initialize() {
    Instance()->Init();
}

void LocationMgr::Init() {
    LocationService::Stop();
    if (LocationService::isEnabledByUser()) {
        m_InitCnt = 0;
        m_State = eState::Init;
        m_Timer = 0.0f;
        LocationService::Start();
    } else {
        m_State = eState::Disable;
    }
}

void LocationMgr::Stop() {
    LocationService::Stop();
}

void LocationMgr::Update() {
    if (m_State != eState::Init) return;
    // The timer starts at 0, so the first poll comes with the first Update, and each unfinished
    // poll sets a new wait of one second.
    if (m_Timer > 0.0f) {
        m_Timer -= engine::Time::deltaTime();
        return;
    }
    eState next;
    if (LocationService::status() == engine::eLocationServiceStatus::Initializing) {
        m_Timer = 1.0f;
        ++m_InitCnt;
        // With the limit at 10, nine polls return here and the tenth goes on to Error, about nine
        // seconds after the first.
        if (m_InitCnt < m_InitCntMax) return;
        next = eState::Error;
    } else {
        m_Info = LocationService::lastData();
        next = eState::End;
    }
    LocationService::Stop();
    m_State = next;
}

engine::LocationInfo LocationMgr::GetInfo() {
    return isEnd() ? s_Instance->m_Info : engine::LocationInfo{};
}

bool LocationMgr::isEnd() {
    return s_Instance && s_Instance->m_State == eState::End;
}

bool LocationMgr::isDisable() {
    // Having no instance counts as disabled too, so this is true before Initialize.
    if (!LocationService::isEnabledByUser() || !s_Instance) return true;
    return s_Instance->m_State == eState::Disable;
}

bool LocationMgr::isError() {
    return s_Instance && s_Instance->m_State == eState::Error;
}
