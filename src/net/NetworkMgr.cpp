#include "net/NetworkMgr.h"

#include "engine/core/GameObject.h"

void NetworkMgr::Awake() {
    if (s_pInst) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_pInst = this;
    if (!gameObject()->GetParent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void NetworkMgr::OnDestroy() {
    if (s_pInst.Get() == this) s_pInst = nullptr;
}

NetworkMgr::eServerType NetworkMgr::GetServerType() {
    NetworkMgr* inst = GetInstance();
    return inst ? inst->serverType : eServerType::Offline;
}

void NetworkMgr::SetServerType(eServerType type) {
    if (NetworkMgr* inst = GetInstance()) inst->serverType = type;
}

int NetworkMgr::GetUserID() {
    NetworkMgr* inst = GetInstance();
    return inst ? inst->m_UserID : 0;
}

int NetworkMgr::GetNonce() {
    NetworkMgr* inst = GetInstance();
    return inst ? inst->m_Nonce : 0;
}

void NetworkMgr::SetUserID(int userID) {
    if (NetworkMgr* inst = GetInstance()) inst->m_UserID = userID;
}

void NetworkMgr::SetNonce(int nonce) {
    if (NetworkMgr* inst = GetInstance()) inst->m_Nonce = nonce;
}
