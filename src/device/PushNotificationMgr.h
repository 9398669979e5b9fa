#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/device/PluginHost.h"

// Holds the device's push token from the native push plug-in and tells one handler about it.
// Made on first use on an object "PushNotificationMgr" that survives scene loads; making it
// subscribes the device to the push topic and asks the plug-in for the token.
class PushNotificationMgr : public engine::Behaviour, public engine::PluginMessageReceiver {
    ENGINE_COMPONENT_NOCOPY(PushNotificationMgr)
public:
    static constexpr const char* NATIVE_PLUGIN = "com.vesk.fcm.FCMPlugin";
    static constexpr const char* TOPIC = "android";
    static constexpr const char* TOKEN_METHOD = "OnTokenNotify";

    using TokenHandler = std::function<void(const std::string&)>;

    static PushNotificationMgr* Instance();
    static bool Exists() { return static_cast<bool>(s_Inst); }

    void SetTokenHandler(TokenHandler tokenHandler);
    // The plug-in's report.
    void OnTokenNotify(const std::string& token);
    void NotifyToken();
    const std::string& GetToken() const { return token; }

    void OnPluginMessage(const std::string& methodName, const std::string& argument) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitPlugin();

    static inline engine::Ref<PushNotificationMgr> s_Inst;
    TokenHandler tokenHandler;
    std::string token;
};
