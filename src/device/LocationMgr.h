#pragma once

#include "engine/core/Behaviour.h"
#include "engine/device/LocationService.h"

// Takes one fix from the location service: started by Initialize, polled once a second, ending
// with the fix, with "disabled" when the user has location off, or with an error when the service
// is still starting at the tenth poll. Lives with the scene it was made in.
class LocationMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(LocationMgr)
public:
    enum class eState : int { Init = 0, End = 1, Disable = 2, Error = 3 };
    enum class eDistanceLevel : int { Far = 1, Near = 2, VeryNear = 3 };

    static LocationMgr* Instance();
    static void Initialize();
    static void Stop();
    static engine::LocationInfo GetInfo();
    static bool isEnd();
    static bool isDisable();
    static bool isError();
    static bool Exists() { return static_cast<bool>(s_Instance); }

    void Init();
    eState GetState() const { return m_State; }
    int GetInitCount() const { return m_InitCnt; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<LocationMgr> s_Instance;
    engine::LocationInfo m_Info;
    eState m_State = eState::Init;
    float m_Timer = 0.0f;
    int m_InitCnt = 0;
    int m_InitCntMax = 10;
};
