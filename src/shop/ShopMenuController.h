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
#include "ui/UIBehaviour.h"

class HomeTopController;
class HomeBottomController;
class HomeMenuBGController;
class ItemExchangeController;
class MonsterMenuBGController;
class RingShopController;
class ScrollRectSeparator;

// The parts of one shop plate of the selection screen.
class ShopSelectPlateView : public engine::Behaviour {
    ENGINE_COMPONENT(ShopSelectPlateView)
public:
    ShopSelectPlateView() = default;
    ShopSelectPlateView(const ShopSelectPlateView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Text> shopNameText;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Image> icon;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, shopNameText, selectButton, icon)
};

// One shop plate: reports its shop type when tapped.
class ShopSelectPlateViewController : public UIBehaviour {
    ENGINE_COMPONENT(ShopSelectPlateViewController)
public:
    ShopSelectPlateViewController() = default;
    ShopSelectPlateViewController(const ShopSelectPlateViewController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Shop/ShopSelectPlateView";
    FIELDS(prefView)

    std::function<void(int)> selectButtonClickDelegate;

    void Init(const std::string& shopName, int shopIconType, int shopType);
    void Open(std::function<void()> onOpenAnimationEnd);
    void Close(std::function<void()> onCloseAnimationEnd);
    void SetText(const std::string& text);
    void OnSelectButtonClick();
    int ShopType() const { return m_ShopType; }
    ShopSelectPlateView* View() const { return m_View.Get(); }

private:
    engine::Ref<ShopSelectPlateView> m_View;
    int m_ShopType = 0;
};

// A plate's smaller twin without a shop of its own: its button leads nowhere. The selection
// screen closes any it finds in its list.
class ShopSelectViewController : public UIBehaviour {
    ENGINE_COMPONENT(ShopSelectViewController)
public:
    ShopSelectViewController() = default;
    ShopSelectViewController(const ShopSelectViewController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Shop/ShopSelectPlateView";
    FIELDS(prefView)

    std::function<void(int)> selectButtonClickDelegate;

    void Open(std::function<void()> onOpenAnimationEnd);
    void Close(std::function<void()> onCloseAnimationEnd);
    void OnSelectButtonClick() {}
    ShopSelectPlateView* View() const { return m_View.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<ShopSelectPlateView> m_View;
};

// The selection screen: one plate per shop in a scrolling list.
class ShopSelectController : public UIBehaviour {
    ENGINE_COMPONENT(ShopSelectController)
public:
    ShopSelectController() = default;
    ShopSelectController(const ShopSelectController& other)
        : UIBehaviour(other), prefListView(other.prefListView), prefPlate(other.prefPlate) {}

    std::string prefListView = "Templates/Shop/ShopListView";
    std::string prefPlate = "Templates/Shop/ShopSelectPlate";
    FIELDS(prefListView, prefPlate)

    std::function<void(int)> selectButtonClickDelegate;

    void InitView();
    void InitPlate(const std::vector<int>& typeArray);
    void AddPlate(int index, int shopType);
    void OnSelctButtonClick(int shopType);
    void Open(const std::vector<int>& typeArray, std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    const std::vector<engine::Ref<ShopSelectPlateViewController>>& Plates() const { return m_Plates; }

private:
    engine::Ref<ScrollRectSeparator> m_Scroll;
    float m_TopY = 20.0f;
    float m_Interval = 240.0f;
    std::vector<engine::Ref<ShopSelectPlateViewController>> m_Plates;
};

// The shop menu the home hub lays over its scene: the selection screen and the shop chosen on it.
class ShopMenuController : public UIBehaviour, public StateOwner<ShopMenuController> {
    ENGINE_COMPONENT_NOCOPY(ShopMenuController)
    friend class StateOwner<ShopMenuController>;

public:
    enum class eType : int { Gold = 0, Stone = 1, Ring = 2, Purchase = 3, ItemExchange = 4 };

    std::string prefSelect = "Templates/Shop/ShopSelect";
    std::string prefShopManager = "Templates/Shop/ItemShopMng";
    std::string prefRingShop = "Templates/Shop/RingShop";
    std::string prefItemExchange = "Templates/Shop/ItemExchange";

    engine::Ref<MonsterMenuBGController> menuHeaderController;
    // The home's menu background, which the ring shop's monster detail hides.
    engine::Ref<HomeMenuBGController> menuBGController;
    engine::Ref<engine::GameObject> uiRootFar;
    std::function<void(bool)> setBottomMenuVisible;
    std::function<void(bool)> setAllMenuVisible;
    std::function<void()> requestClose;
    engine::Ref<HomeTopController> homeTopController;
    engine::Ref<HomeBottomController> homeBottomController;

    void OpenSelect();
    void OpenPurchase();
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
    bool IsChanging() const { return stateMachine.Curr() == FSM::StateFunc(&FSM::State_Default); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Transform* FarRoot();

    FSM superStateMachine, stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    FSM::StateFunc m_StartState;
    std::function<void()> onCloseDelegate;
    engine::Ref<ShopSelectController> m_ShopSelectController;
    engine::Ref<RingShopController> m_RingShopController;
    engine::Ref<ItemExchangeController> m_ItemExchangeController;
    bool m_Started = false;
};
