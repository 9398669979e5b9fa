/*
 * Opens and closes the shop menu for two hub states that differ only in the first screen. Entry
 * prepares the shared header and background, builds the menu under the far root and wires it to
 * the hub's bars and visibility switches. The menu does not close itself: it calls requestClose,
 * which leaves the state, and the state's exit then closes it.
 */
#include "home/HomeShopFlow.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "home/HomeMenuBGController.h"
#include "home/HomeMenuFrame.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterMenuComponents.h"
#include "shop/ShopComponents.h"
#include "shop/ShopMenuController.h"

void HomeShopFlow::ShopMenuState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenShopMenu(false);
    else if (c == FSM::Case::Exit)
        CloseShopMenu();
}

// The top bar's stone button: the shop menu started on the real-money store, which it closes
// again when the store ends.
void HomeShopFlow::PurchaseShopState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenShopMenu(true);
    else if (c == FSM::Case::Exit)
        CloseShopMenu();
}

void HomeShopFlow::OpenShopMenu(bool directPurchase) {
    // Registration precedes the header and the menu template, which are built from these
    // components.
    RegisterMonsterMenuComponents();
    Frame().OpenMenuHeader();
    Frame().OpenMenuBG();
    ShopMenuController* menu = shop_ui::Make<ShopMenuController>("Templates/Shop/ShopMenu", FarRoot());
    // Stored before the null check, so a failed build also replaces whatever reference was held
    // before.
    m_Menu = menu;
    if (!menu) return;
    HomeMainController& home = Home();
    menu->menuHeaderController = Frame().Header();
    menu->menuBGController = Frame().Background();
    // The menu gets its own object as the far root, so what it opens there hangs below the menu.
    menu->uiRootFar = menu->gameObject();
    menu->homeTopController = home.topController;
    menu->homeBottomController = home.bottomController;
    menu->setBottomMenuVisible = engine::IfAlive(&home, &HomeMainController::SetBottomMenuVisible);
    menu->setAllMenuVisible = engine::IfAlive(&home, &HomeMainController::SetAllMenuVisible);
    // Both states share this menu, so either one may be left through it; in another state the
    // request is ignored.
    menu->requestClose = IfAlive(this, [](HomeShopFlow& f) {
        if (f.IsState<&HomeMainController::ShopMenuState>() ||
            f.IsState<&HomeMainController::PurchaseShopState>())
            f.ToIdle();
    });
    // The screen is opened last, once the references and callbacks it may use are set.
    if (directPurchase)
        menu->OpenPurchase();
    else
        menu->OpenSelect();
}

void HomeShopFlow::CloseShopMenu() {
    CloseAndForget(m_Menu);
    Frame().CloseMenuHeader();
}
