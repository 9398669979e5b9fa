/*
 * Sets up the farm scene in one pass: shared services and component types are registered before
 * the layout template is instantiated, and the FarmMain object comes last because it is handed
 * that layout.
 */
#include "farm/FarmScene.h"

#include "app/CommonServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "farm/FarmMain.h"
#include "home/HomeScene.h"
#include "quest/runtime/QuestCamera.h"
#include "ui/QuestRT.h"

void FarmScene::Build() {
    InstallCommonServices();
    // The fader and the window parts the farm shares with the home.
    RegisterHomeComponents();
    engine::ComponentRegistry::Register<QuestCamera>();
    engine::ComponentRegistry::Register<QuestRT>();
    engine::GameObject* layout = engine::Template::Instantiate(c_layout);
    engine::GameObject* main = engine::GameObject::Create("FarmMain");
    auto* farm = main->AddComponent<FarmMain>();
    farm->layout = layout;
}
