#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// Host stand-in of the attribution-analytics SDK: it keeps what it was configured with and every
// event tracked, in order, so tests can read them. Nothing leaves the machine.
class AttributionPlugin {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;
    struct Event {
        std::string name;
        Values values;
    };

    static void setAppsFlyerKey(const std::string& key) { s_DevKey = key; }
    static void setAppID(const std::string& appId) { s_AppId = appId; }
    static void setCurrencyCode(const std::string& code) { s_Currency = code; }
    static void setCustomerUserID(const std::string& userId) { s_CustomerUserId = userId; }
    static void trackRichEvent(const std::string& eventName, const Values& values) {
        s_Events.push_back(Event{eventName, values});
    }

    static const std::string& DevKey() { return s_DevKey; }
    static const std::string& AppId() { return s_AppId; }
    static const std::string& CurrencyCode() { return s_Currency; }
    static const std::string& CustomerUserId() { return s_CustomerUserId; }
    static const std::vector<Event>& Events() { return s_Events; }
    static void Reset() {
        s_DevKey.clear();
        s_AppId.clear();
        s_Currency.clear();
        s_CustomerUserId.clear();
        s_Events.clear();
    }

private:
    static inline std::string s_DevKey;
    static inline std::string s_AppId;
    static inline std::string s_Currency;
    static inline std::string s_CustomerUserId;
    static inline std::vector<Event> s_Events;
};

}  // namespace engine
