/*
 * Registers the shop's view and controller types with the component registry so that templates can
 * name them. shop_ui::Make calls it before each instantiation; controllers that Make adds itself,
 * such as RingShopController, have no entry here.
 */
#include "shop/ShopComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "shop/BirthDayUI.h"
#include "shop/ItemExchangeController.h"
#include "shop/ItemExchangeWindowController.h"
#include "shop/ItemShopListController.h"
#include "shop/ItemShopMng.h"
#include "shop/ItemStoreUI.h"
#include "shop/RealStoreItemUI.h"
#include "shop/RingShopController.h"
#include "shop/ShopListView.h"
#include "shop/ShopMenuController.h"

void RegisterShopComponents() {
    // The flag outlives the call, so a second screen built through Make returns here and registers
    // nothing twice.
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    engine::ComponentRegistry::Register<ShopListView>();
    engine::ComponentRegistry::Register<ItemShopListView>();
    engine::ComponentRegistry::Register<ItemShopListController>();
    engine::ComponentRegistry::Register<ItemExchangeWindowView>();
    engine::ComponentRegistry::Register<RealStoreItemUI>();
    engine::ComponentRegistry::Register<BirthDayView>();
    engine::ComponentRegistry::Register<ShopSelectPlateView>();
    engine::ComponentRegistry::Register<ShopSelectPlateViewController>();
    engine::ComponentRegistry::Register<ShopSelectViewController>();
    engine::ComponentRegistry::Register<ShopSelectController>();
}
