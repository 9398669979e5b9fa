#pragma once

#include <string>
#include <vector>

namespace engine {

// Host stand-in of the phone's push plug-in. It keeps the topics subscribed and the token
// handler named; once both a handler and a device token exist, it reports the token on a later
// frame by calling the handler's method on the scene object of that name (see PluginHost).
class PushNotificationPlugin {
public:
    static void subscribeToTopic(const std::string& topic);
    static void setTokenHandler(const std::string& objectName, const std::string& methodName);

    // The token the push service gives this device; a new one is reported to the handler. Until
    // set, the host settings' token is used (none when empty).
    static void SetDeviceToken(const std::string& token);

    static const std::vector<std::string>& SubscribedTopics() { return s_Topics; }
    static int SetTokenHandlerCount() { return s_HandlerCalls; }
    static const std::string& HandlerObjectName() { return s_ObjectName; }
    static const std::string& HandlerMethodName() { return s_MethodName; }
    // Forgets everything, the scripted token included (tests).
    static void Reset();

private:
    static void Report();
    static inline std::vector<std::string> s_Topics;
    static inline int s_HandlerCalls = 0;
    static inline std::string s_ObjectName;
    static inline std::string s_MethodName;
    static inline bool s_TokenSet = false;
    static inline std::string s_Token;
};

}  // namespace engine
