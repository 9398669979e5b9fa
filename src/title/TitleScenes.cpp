#include "title/TitleScenes.h"

#include <memory>

#include "app/CommonServices.h"
#include "data/VCMng.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "title/BootScene.h"
#include "title/TitleComponents.h"
#include "title/TitleMainController.h"

namespace {

// A scene root object laid out over the whole canvas it will be put on.
engine::GameObject* ScreenRoot(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto rect = std::make_unique<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    go->ReplaceTransform(std::move(rect));
    return go;
}

}  // namespace

namespace TitleScenes {

void BuildBoot() {
    InstallCommonServices();
    RegisterTitleComponents();
    if (!VCMng::Instance()) engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
    engine::GameObject::Create("BootScene")->AddComponent<BootScene>();
}

void BuildTitle() {
    InstallCommonServices();
    RegisterTitleComponents();
    if (!VCMng::Instance()) engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
    ScreenRoot("TitleMainController")->AddComponent<TitleMainController>();
}

}  // namespace TitleScenes

namespace TitleScenes {
void BuildCharaMake() {
    InstallCommonServices();
    RegisterTitleComponents();
}
}  // namespace TitleScenes
