#include "net/LoginMgr.h"

#include "engine/core/GameObject.h"

void LoginMgr::Awake() {
    if (s_pInst) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_pInst = this;
}

void LoginMgr::Start() {
    Reset();
}

void LoginMgr::OnDestroy() {
    if (s_pInst.Get() == this) s_pInst = nullptr;
}

void LoginMgr::Reset() {
    m_State = eState::Init;
    m_UUID.clear();
    m_UserID = 0;
    m_CertificationCode.clear();
}

LoginMgr::eState LoginMgr::GetState() {
    LoginMgr* inst = GetInstance();
    return inst ? inst->m_State : eState::Init;
}

bool LoginMgr::IsEnd() {
    eState s = GetState();
    return s == eState::Completed || s == eState::Error;
}

int LoginMgr::GetUserID() {
    LoginMgr* inst = GetInstance();
    return inst && inst->m_State == eState::Completed ? inst->m_UserID : 0;
}

void LoginMgr::Logout() {
    if (LoginMgr* inst = GetInstance()) inst->Reset();
}
