#include "engine/device/DeviceWindow.h"

#include "engine/assets/Template.h"
#include "engine/ui/EventSystem.h"

namespace engine {

GameObject* OpenDeviceWindow(std::string_view templatePath) {
    GameObject* root = Template::Instantiate(templatePath);
    if (!root) return nullptr;
    GameObject::DontDestroyOnLoad(root);
    // It goes with the window; a screen's own event system, when there is one, is used instead.
    if (!EventSystem::current())
        GameObject::Create("EventSystem", root->transform())->AddComponent<EventSystem>();
    return root;
}

}  // namespace engine
