/*
 * Runs posted calls on a later frame and delivers messages to scene objects by name. Post stamps
 * each call with the current frame and queues it on a host object that Get creates when needed;
 * Update runs the calls from earlier frames in posting order. SendMessage posts a Deliver, so the
 * target is looked up when the message arrives, not when it is sent.
 */
#include "engine/device/PluginHost.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

PluginHost* PluginHost::Get() {
    if (!s_Inst) {
        GameObject* go = GameObject::Create("DevicePluginHost");
        GameObject::DontDestroyOnLoad(go);
        s_Inst = go->AddComponent<PluginHost>();
    }
    return s_Inst.Get();
}

void PluginHost::Post(std::function<void()> call) {
    // An empty call, or one posted while no application exists, is dropped.
    if (!call || !Application::Current()) return;
    Get()->m_Pending.push_back(Pending{std::move(call), Time::frameCount()});
}

void PluginHost::SendMessage(std::string objectName, std::string methodName, std::string argument) {
    Post([objectName = std::move(objectName), methodName = std::move(methodName),
          argument = std::move(argument)] { Deliver(objectName, methodName, argument); });
}

int PluginHost::Deliver(const std::string& objectName, const std::string& methodName,
                        const std::string& argument) {
    Application* app = Application::Current();
    if (!app) return 0;
    // Collect first: a receiver may create or destroy objects while it runs.
    std::vector<Ref<Component>> targets;
    app->Scenes().ForEachScene([&](Scene& scene) {
        for (auto& root : scene.GetRootGameObjects()) {
            if (root->GetName() != objectName || root->IsDestroyRequested()) continue;
            for (auto& c : root->Components())
                if (dynamic_cast<PluginMessageReceiver*>(c.get())) targets.emplace_back(c.get());
        }
    });
    int delivered = 0;
    for (auto& target : targets) {
        // A null target fails the cast, so it is skipped and not counted.
        if (auto* receiver = dynamic_cast<PluginMessageReceiver*>(target.Get())) {
            receiver->OnPluginMessage(methodName, argument);
            ++delivered;
        }
    }
    return delivered;
}

size_t PluginHost::PendingCount() {
    return s_Inst ? s_Inst->m_Pending.size() : 0;
}

void PluginHost::Update() {
    // Calls posted in this frame, including those posted by the calls run here, wait for the next.
    const int64_t frame = Time::frameCount();
    std::vector<Pending> due;
    std::vector<Pending> later;
    // A call posted in frame 10 is kept during frame 10 and is due from frame 11.
    for (auto& p : m_Pending) (p.frame < frame ? due : later).push_back(std::move(p));
    // The list is put back before any call runs, so a Post made by one of them appends to it
    // without disturbing the loop over the due calls.
    m_Pending = std::move(later);
    for (auto& p : due) p.call();
}

void PluginHost::OnDestroy() {
    // Only the registered host clears the reference; the next Get then creates a new one.
    if (s_Inst.Get() == this) s_Inst = nullptr;
}

}  // namespace engine
