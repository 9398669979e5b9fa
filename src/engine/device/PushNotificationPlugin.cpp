/*
 * Pairs a token handler with a device token and sends the token through PluginHost each time
 * either is set while both are present, so they may come in either order.
 */
#include "engine/device/PushNotificationPlugin.h"

#include "engine/device/HostDeviceConfig.h"
#include "engine/device/PluginHost.h"

namespace engine {

void PushNotificationPlugin::subscribeToTopic(const std::string& topic) {
    s_Topics.push_back(topic);
}

void PushNotificationPlugin::setTokenHandler(const std::string& objectName, const std::string& methodName) {
    ++s_HandlerCalls;
    s_ObjectName = objectName;
    s_MethodName = methodName;
    // A token already set by SetDeviceToken, even an empty one, is not replaced by the host
    // settings.
    if (!s_TokenSet) {
        s_TokenSet = true;
        s_Token = HostDeviceConfig::Get().pushToken;
    }
    Report();
}

void PushNotificationPlugin::SetDeviceToken(const std::string& token) {
    s_TokenSet = true;
    s_Token = token;
    Report();
}

void PushNotificationPlugin::Report() {
    if (s_ObjectName.empty() || s_Token.empty()) return;
    // The strings are passed by value, so changing the handler later does not redirect a report
    // already queued.
    PluginHost::SendMessage(s_ObjectName, s_MethodName, s_Token);
}

void PushNotificationPlugin::Reset() {
    s_Topics.clear();
    s_HandlerCalls = 0;
    s_ObjectName.clear();
    s_MethodName.clear();
    s_TokenSet = false;
    s_Token.clear();
}

}  // namespace engine
