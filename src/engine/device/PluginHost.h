#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

// A scene object's side of the plug-ins' "call this method on the object of that name" reports.
// A component that wants such reports derives from this as well as from its component base.
class PluginMessageReceiver {
public:
    virtual ~PluginMessageReceiver() = default;
    virtual void OnPluginMessage(const std::string& methodName, const std::string& argument) = 0;
};

// Where the host stand-ins answer "on a later frame", as the phone's plug-ins do: posted calls run
// in the next frame's Update of a hidden object that survives scene loads.
class PluginHost : public Behaviour {
    ENGINE_COMPONENT_NOCOPY(PluginHost)
public:
    // Runs `call` on a later frame (never within the current one).
    static void Post(std::function<void()> call);
    // On a later frame, hands the message to every receiver on the root objects named
    // `objectName`; a name that no object carries drops the message, as on the phone.
    static void SendMessage(std::string objectName, std::string methodName, std::string argument);
    // Calls at once (used by Post and by tests that drive delivery themselves).
    static int Deliver(const std::string& objectName, const std::string& methodName,
                       const std::string& argument);
    static size_t PendingCount();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Pending {
        std::function<void()> call;
        int64_t frame = 0;
    };
    static PluginHost* Get();
    static inline Ref<PluginHost> s_Inst;
    std::vector<Pending> m_Pending;
};

}  // namespace engine
