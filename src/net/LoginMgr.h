#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Turns the device into a game-server user. Lives on a child of the scene owner for the whole run.
class LoginMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(LoginMgr)
public:
    enum class eState : int {
        Init = 0,
        CheckUUID = 1,
        StartUserCreate = 2,
        WaitUserCreate = 3,
        StartUserLogin = 4,
        WaitUserLogin = 5,
        Completed = 6,
        Error = 7,
    };

    static LoginMgr* GetInstance() { return s_pInst.Get(); }
    static eState GetState();
    static bool IsEnd();
    static int GetUserID();
    // Back to the start: UUID, user id and certification code cleared.
    static void Logout();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Reset();

    static inline engine::Ref<LoginMgr> s_pInst;
    eState m_State = eState::Init;
    std::string m_UUID;
    int m_UserID = 0;
    std::string m_CertificationCode;
    int m_Nonce = 0;
    bool m_LoginReq = false;
};
