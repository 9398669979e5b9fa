#pragma once

#include "home/HomeFlow.h"

class ShopMenuController;

// The shop menu the hub lays over its scene from the bottom bar's shop button, or starts on the
// real-money store from the top bar's stone button.
class HomeShopFlow : public HomeFlow {
public:
    using HomeFlow::HomeFlow;

    void ShopMenuState(FSM::Case c);
    void PurchaseShopState(FSM::Case c);
    void OpenShopMenu(bool directPurchase);
    void CloseShopMenu();
    ShopMenuController* GetShopMenu() const { return m_Menu.Get(); }

private:
    engine::Ref<ShopMenuController> m_Menu;
};
