/*
 * Declares the shop menu, its links to the home screen and the state functions that drive it. The
 * owner fills in the public links, picks the first screen with OpenSelect or OpenPurchase, and
 * lets Start run. The chosen screen is then driven from Update until back on the first screen
 * calls requestClose, and the owner answers by calling Close.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "shop/ShopSelectController.h"
#include "shop/ShopSelectPlateView.h"
#include "shop/ShopSelectPlateViewController.h"
#include "shop/ShopSelectViewController.h"
#include "ui/UIBehaviour.h"

class HomeTopController;
class HomeBottomController;
class HomeMenuBGController;
class ItemExchangeController;
class MonsterMenuBGController;
class RingShopController;
class ScrollRectSeparator;

// The shop menu the home hub lays over its scene: the selection screen and the shop chosen on it.
class ShopMenuController : public UIBehaviour, public StateOwner<ShopMenuController> {
    ENGINE_COMPONENT_NOCOPY(ShopMenuController)
    friend class StateOwner<ShopMenuController>;

public:
    // The values travel as plain ints to the selection plates and back into OnSelectButtonClick,
    // so both sides must use the same numbers.
    enum class eType : int { Gold = 0, Stone = 1, Ring = 2, Purchase = 3, ItemExchange = 4 };

    std::string prefSelect = "Templates/Shop/ShopSelect";
    std::string prefShopManager = "Templates/Shop/ItemShopMng";
    std::string prefRingShop = "Templates/Shop/RingShop";
    std::string prefItemExchange = "Templates/Shop/ItemExchange";

    // Copied into the ring shop and exchange as they open, so set it before then.
    engine::Ref<MonsterMenuBGController> menuHeaderController;
    // The home's menu background, which the ring shop's monster detail hides.
    engine::Ref<HomeMenuBGController> menuBGController;
    engine::Ref<engine::GameObject> uiRootFar;
    // Handed to the ring shop; the menu does not call it itself.
    std::function<void(bool)> setBottomMenuVisible;
    std::function<void(bool)> setAllMenuVisible;
    // Only asks: the menu stays open until Close is called.
    std::function<void()> requestClose;
    engine::Ref<HomeTopController> homeTopController;
    engine::Ref<HomeBottomController> homeBottomController;

    void OpenSelect();
    void OpenPurchase();
    // onClose runs at once if Start has not run yet, otherwise from CloseState.
    void Close(std::function<void()> onClose);
    void OnBackButtonClick();
    void OnDetailButtonClick();
    void OnSelectButtonClick(int shopType);
    void OpenMenuHeader(const std::string& title, ButtonClickDelegate backButtonDelegate,
                        const std::string& sortBtnName, ButtonClickDelegate sortButtonDelegate);

    void SelectState(FSM::Case c);
    void GoldShopState(FSM::Case c);
    void StoneShopState(FSM::Case c);
    void RingShopState(FSM::Case c);
    void PurchaseShopState(FSM::Case c);
    void ItemExchangeState(FSM::Case c);
    void CloseState(FSM::Case c);

    ShopSelectController* GetSelect() const { return m_ShopSelectController.Get(); }
    RingShopController* GetRingShop() const { return m_RingShopController.Get(); }
    ItemExchangeController* GetItemExchange() const { return m_ItemExchangeController.Get(); }
    // True while the state machine rests in its default state between two screens; back and
    // selection presses are then ignored.
    bool IsChanging() const { return stateMachine.Curr() == FSM::StateFunc(&FSM::State_Default); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Transform* FarRoot();

    FSM superStateMachine, stateMachine;
    FSM::StateFunc nextState;
    // Tests queued by a state's Exit, each true once the old screen's object is gone.
    Util::TaskList changeStateTask;
    // Empty until an Open call or Start sets it; also the state that back returns to.
    FSM::StateFunc m_StartState;
    std::function<void()> onCloseDelegate;
    engine::Ref<ShopSelectController> m_ShopSelectController;
    engine::Ref<RingShopController> m_RingShopController;
    engine::Ref<ItemExchangeController> m_ItemExchangeController;
    // Keeps Update from running the machines before Start has set them up, and tells Close whether
    // there is a state to leave.
    bool m_Started = false;
};
