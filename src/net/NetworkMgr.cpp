/*
 * Keeps one instance with the server type, the login's numbers and references to the current
 * requests, and opens them through static methods. Each of these looks the instance up anew and
 * falls back to Offline, 0, false or no action when there is none. Update drops ended and
 * destroyed requests, while ReleaseWebAct takes a given one out at once. Base URLs are not stored
 * here but looked up in NetworkSettings by server type.
 */
#include "net/NetworkMgr.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "net/NetworkSettings.h"
#include "net/WebAct.h"

// The type from the settings replaces the Release default of the field, so creating the manager
// can be what first loads the settings.
NetworkMgr::NetworkMgr() : serverType(NetworkSettings::ServerType()) {}

void NetworkMgr::Awake() {
    // A second manager destroys its own game object and returns before it can replace the first.
    if (s_pInst) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_pInst = this;
    if (!gameObject()->GetParent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void NetworkMgr::Update() {
    std::erase_if(m_WebActList, [](const engine::Ref<WebAct>& act) { return !act || act->IsEnd(); });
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

NetworkMgr::ServerInfo NetworkMgr::GetServerInfo() {
    return GetServerInfo(GetServerType());
}

NetworkMgr::ServerInfo NetworkMgr::GetServerInfo(eServerType type) {
    return {NetworkSettings::Get(type).urlTop};
}

NetworkMgr::ServerInfo NetworkMgr::GetServerInfo_DL() {
    return GetServerInfo_DL(GetServerType());
}

NetworkMgr::ServerInfo NetworkMgr::GetServerInfo_DL(eServerType type) {
    return {NetworkSettings::Get(type).dlUrlTop};
}

float NetworkMgr::GetDeltaTime() {
    return engine::Time::unscaledDeltaTime();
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

void NetworkMgr::EntryWebAct(WebAct* act) {
    if (NetworkMgr* inst = GetInstance()) inst->m_WebActList.emplace_back(act);
}

void NetworkMgr::ReleaseWebAct(WebAct* act) {
    if (NetworkMgr* inst = GetInstance())
        std::erase_if(inst->m_WebActList,
                      [act](const engine::Ref<WebAct>& a) { return a.Get() == act || !a; });
}

bool NetworkMgr::IsAnyRequestInFlight() {
    NetworkMgr* inst = GetInstance();
    if (!inst) return false;
    return std::any_of(inst->m_WebActList.begin(), inst->m_WebActList.end(),
                       [](const engine::Ref<WebAct>& a) {
                           // Between two Updates the list can still hold references to destroyed
                           // requests, hence the null test.
                           const WebAct* act = a.Get();
                           return act && act->IsInFlight();
                       });
}

size_t NetworkMgr::WebActCount() {
    NetworkMgr* inst = GetInstance();
    return inst ? inst->m_WebActList.size() : 0;
}
