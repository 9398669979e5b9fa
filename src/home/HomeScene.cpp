/*
 * Assembles the hub scene in a fixed order: common services, component types, the layout template,
 * then a separate HomeMain object carrying the hub controller. The controller does not search the
 * layout itself; Build finds the bars, roots, map and fader by object name and stores them in its
 * fields. Renaming one of those objects in the template therefore breaks the link without a
 * compile error.
 */
#include "home/HomeScene.h"

#include "app/CommonServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "farm/FarmSelectController.h"
#include "home/HomeBannerController.h"
#include "home/HomeBottomController.h"
#include "home/HomeMainController.h"
#include "home/HomeMapView.h"
#include "home/HomeMapViewController.h"
#include "home/HomeMenuBGController.h"
#include "home/HomeMenuBGView.h"
#include "home/HomeTopController.h"
#include "home/HomeViewParts.h"
#include "home/LoginBonusController.h"
#include "home/UpdateLocationController.h"
#include "quest/runtime/QuestFader.h"
#include "social/SocialComponents.h"
#include "title/PlayerAvatarModel.h"
#include "title/PlayerViewController.h"
#include "ui/UISetupObject.h"
#if VANDREL_DEBUG_GUI
#include "devtools/HomeDebug.h"
#endif

void RegisterHomeComponents() {
    // The flag outlives the call, so building the scene again skips the whole registration.
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    // The shared UI and social types are registered here too, so a caller needs just this one
    // function before using the home templates.
    RegisterUIComponents();
    RegisterSocialComponents();
    engine::ComponentRegistry::Register<HomeTopController>();
    engine::ComponentRegistry::Register<FarmSelectController>();
    engine::ComponentRegistry::Register<HomeBottomController>();
    engine::ComponentRegistry::Register<HomeBannerController>();
    engine::ComponentRegistry::Register<LoginBonusController>();
    engine::ComponentRegistry::Register<UpdateLocationController>();
    engine::ComponentRegistry::Register<QuestFader>();
    engine::ComponentRegistry::Register<HomeMapView>();
    engine::ComponentRegistry::Register<HomeMapViewController>();
    engine::ComponentRegistry::Register<HomeMenuBGController>();
    engine::ComponentRegistry::Register<HomeMenuBGView>();
    // The avatar on the map.
    engine::ComponentRegistry::Register<PlayerAvatarModel>();
    engine::ComponentRegistry::Register<PlayerViewController>();
}

void HomeScene::Build() {
    InstallCommonServices();
    // Has to come before the template is instantiated, since the template refers to its components
    // by registered name.
    RegisterHomeComponents();
    engine::GameObject* layout = engine::Template::Instantiate(c_layout);
    engine::GameObject* main = engine::GameObject::Create("HomeMain");
    auto* home = main->AddComponent<HomeMainController>();
    using home_view::FindDeep;
    // A bar that is not found leaves the controller's field as it was; the same holds for the map
    // and the fader below.
    if (engine::GameObject* top = FindDeep(layout, "HomeTop"))
        home->topController = top->GetComponent<HomeTopController>();
    if (engine::GameObject* bottom = FindDeep(layout, "HomeBottom"))
        home->bottomController = bottom->GetComponent<HomeBottomController>();
    // The roots are kept as plain objects, because menus use them as parents and need no component
    // from them.
    home->uiRootNear = FindDeep(layout, "uiRootNear");
    home->uiRootFar = FindDeep(layout, "uiRootFar");
    home->menuHeaderRoot = FindDeep(layout, "menuHeaderRoot");
    home->menuBGRoot = FindDeep(layout, "menuBGRoot");
    home->mapRoot = FindDeep(layout, "mapRoot");
    if (engine::GameObject* map = FindDeep(layout, "HomeMap"))
        home->mapViewController = map->GetComponent<HomeMapViewController>();
    if (engine::GameObject* fader = FindDeep(layout, "Fader"))
        home->fader = fader->GetComponent<QuestFader>();
#if VANDREL_DEBUG_GUI
    // Present only in builds with the debug GUI; it sits on the same object as the hub controller.
    auto* debug = main->AddComponent<HomeDebug>();
    debug->HomeMainTransform = layout ? layout->transform() : nullptr;
    if (engine::GameObject* far = FindDeep(layout, "uiRootFar")) debug->EvolutionTransform = far->transform();
#endif
}
