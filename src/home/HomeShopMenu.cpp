// The shop menu that Home lays over its scene from the bottom bar's shop button, or started on
// the real-money store from the top bar's stone button.
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "home/HomeMainController.h"
#include "home/HomeMenuBGController.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterMenuComponents.h"
#include "shop/ShopComponents.h"
#include "shop/ShopMenuController.h"

// Lays the shop menu over the hub for two states, one starting at the shop selection and the other
// at the purchase store. Opening makes sure the header and background exist, then builds the menu
// and passes it the hub's controllers and callbacks. Closing runs from the state's exit, so the
// menu's own close request only switches the state back to default.
ShopMenuController* HomeMainController::GetShopMenu() const {
    return shopMenuController.Get();
}

void HomeMainController::ShopMenuState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenShopMenu(false);
    else if (c == FSM::Case::Exit)
        CloseShopMenu();
}

// The top bar's stone button: the shop menu started on the real-money store, which it closes
// again when the store ends.
void HomeMainController::PurchaseShopState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenShopMenu(true);
    else if (c == FSM::Case::Exit)
        CloseShopMenu();
}

void HomeMainController::OpenShopMenu(bool directPurchase) {
    RegisterMonsterMenuComponents();
    // An existing header is reused; a new one is built and opened only when the reference is
    // empty.
    if (!menuBGController) {
        // Without a dedicated header root the header hangs on the hub's own transform.
        engine::Transform* headerParent = menuHeaderRoot ? menuHeaderRoot->transform() : transform();
        if (engine::GameObject* go =
                engine::Template::Instantiate("Templates/UI/MonsterMenuBG", headerParent)) {
            menuBGController = go->GetComponent<MonsterMenuBGController>();
            if (MonsterMenuBGController* header = menuBGController.Get()) header->Open(nullptr);
        }
    }
    OpenMenuBG();
    engine::Transform* parent = uiRootFar ? uiRootFar->transform() : transform();
    ShopMenuController* menu = shop_ui::Make<ShopMenuController>("Templates/Shop/ShopMenu", parent);
    shopMenuController = menu;
    if (!menu) return;
    // The names cross here: the hub's menuBGController is the header bar, and homeMenuBGController
    // is the backdrop behind the menu.
    menu->menuHeaderController = menuBGController;
    menu->menuBGController = homeMenuBGController;
    menu->uiRootFar = menu->gameObject();
    menu->homeTopController = topController;
    menu->homeBottomController = bottomController;
    menu->setBottomMenuVisible = engine::IfAlive(this, &HomeMainController::SetBottomMenuVisible);
    menu->setAllMenuVisible = engine::IfAlive(this, &HomeMainController::SetAllMenuVisible);
    menu->requestClose = engine::IfAlive(this, [](HomeMainController& s) {
        // Checked when the request arrives, not when it is set up, so a request outside the two
        // shop states does nothing.
        if (s.IsState<&HomeMainController::ShopMenuState>() ||
            s.IsState<&HomeMainController::PurchaseShopState>())
            s.SetStateFunc(s.State<&HomeMainController::DefaultState>());
    });
    if (directPurchase)
        menu->OpenPurchase();
    else
        menu->OpenSelect();
}

void HomeMainController::CloseShopMenu() {
    if (ShopMenuController* menu = shopMenuController.Get()) {
        engine::Ref<engine::GameObject> obj(menu->gameObject());
        // The member is emptied before Close starts, so GetShopMenu no longer returns a menu that
        // is on its way out.
        shopMenuController = nullptr;
        menu->Close([obj] {
            if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
        });
        // The closing object is also handed to the hub's close tasks, as Close reports its end
        // through a callback.
        AddCloseTask(obj.Get());
    }
    // Runs even when no menu was built, because the header was opened before the menu.
    CloseMenuHeader();
}
