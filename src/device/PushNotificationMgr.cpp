/*
 * Joins two events that can come in either order, the setting of a handler and the arrival of the
 * token. Each stores its part and calls NotifyToken, which acts only when both are present.
 */
#include "device/PushNotificationMgr.h"

#include "engine/core/GameObject.h"
#include "engine/device/PushNotificationPlugin.h"

PushNotificationMgr* PushNotificationMgr::Instance() {
    if (!s_Inst) engine::GameObject::Create("PushNotificationMgr")->AddComponent<PushNotificationMgr>();
    return s_Inst.Get();
}

void PushNotificationMgr::Awake() {
    // Returning here keeps a duplicate from subscribing and registering with the plug-in again.
    if (s_Inst) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // Instance returns this reference right after AddComponent, so it has to be set in Awake.
    s_Inst = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    InitPlugin();
}

void PushNotificationMgr::OnDestroy() {
    if (s_Inst.Get() == this) s_Inst = nullptr;
}

void PushNotificationMgr::InitPlugin() {
    engine::PushNotificationPlugin::subscribeToTopic(TOPIC);
    // OnPluginMessage compares incoming names with the same TOKEN_METHOD, so the two must stay in
    // step.
    engine::PushNotificationPlugin::setTokenHandler(gameObject()->GetName(), TOKEN_METHOD);
}

void PushNotificationMgr::SetTokenHandler(TokenHandler handler) {
    tokenHandler = std::move(handler);
    NotifyToken();
}

void PushNotificationMgr::OnTokenNotify(const std::string& newToken) {
    token = newToken;
    NotifyToken();
}

void PushNotificationMgr::NotifyToken() {
    if (tokenHandler && !token.empty()) tokenHandler(token);
}

void PushNotificationMgr::OnPluginMessage(const std::string& methodName, const std::string& argument) {
    if (methodName == TOKEN_METHOD) OnTokenNotify(argument);
}
