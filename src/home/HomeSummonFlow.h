#pragma once

#include "home/HomeFlow.h"

class SummonMenuController;

// The summon menu the hub lays over its scene from the bottom bar's summon button and from the
// banners; the summon masters are asked for first.
class HomeSummonFlow : public HomeFlow {
public:
    using HomeFlow::HomeFlow;

    void SummonMenuState(FSM::Case c);
    // summonShopID is the shop of the banner's summon, -1 for the shop list.
    void OnSummonMastResponse(bool accepted, bool directJumpOpen, int summonShopID);
    SummonMenuController* GetSummonMenu() const { return m_Menu.Get(); }
    // The summon to open directly, -1 for none.
    void SetDirectJump(int summonID) { summonDirectJump = summonID; }

private:
    void OpenSummonMenu(int summonShopID);

    engine::Ref<SummonMenuController> m_Menu;
    int summonDirectJump = -1;
};
