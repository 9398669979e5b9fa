#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shop/ItemExchangeMasterInfo.h"
#include "ui/UIBehaviour.h"

class ItemShopListView;
class UICount;

// The parts of the exchange quantity window.
class ItemExchangeWindowView : public engine::Behaviour {
    ENGINE_COMPONENT(ItemExchangeWindowView)
public:
    ItemExchangeWindowView() = default;
    ItemExchangeWindowView(const ItemExchangeWindowView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> closeButtonText;
    engine::Ref<engine::Button> exchangeButton;
    engine::Ref<engine::Text> exchangeButtonText;
    engine::Ref<engine::Text> payItemNameText;
    engine::Ref<engine::Text> itemBuyNumTitleText;
    engine::Ref<engine::Text> itemBuyNumText;
    engine::Ref<engine::Text> itemStockNumTitleText;
    engine::Ref<engine::Text> itemStockNumText;
    engine::Ref<engine::Text> itemPayNumTitleText;
    engine::Ref<engine::Text> itemPayNumText;
    engine::Ref<engine::Text> itemHasNumTitleText;
    engine::Ref<engine::Text> itemHasNumText;
    engine::Ref<engine::GameObject> productPlateNode;
    engine::Ref<engine::GameObject> itemIconNode;
    engine::Ref<engine::GameObject> plusButtonObject;
    engine::Ref<engine::GameObject> minusButtonObject;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, closeButton, closeButtonText,
           exchangeButton, exchangeButtonText, payItemNameText, itemBuyNumTitleText, itemBuyNumText,
           itemStockNumTitleText, itemStockNumText, itemPayNumTitleText, itemPayNumText, itemHasNumTitleText,
           itemHasNumText, productPlateNode, itemIconNode, plusButtonObject, minusButtonObject)
};

// The popup in which the player chooses how many times to make one exchange.
class ItemExchangeWindowController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(ItemExchangeWindowController)
public:
    std::string prefView = "Templates/Shop/ItemExchangeWindowView";
    std::string prefPlate = "Templates/Shop/ItemShopListView";

    void Init(const ItemExchangeMasterInfo& info, std::function<void(int)> btnExchange,
              std::function<void()> btnClose);
    void Initialize(const ItemExchangeMasterInfo& info, std::function<void(int)> btnExchange,
                    std::function<void()> btnClose) {
        Init(info, std::move(btnExchange), std::move(btnClose));
    }
    void Open(std::function<void()> onOpenAnimationEnd);
    void Close(std::function<void()> onCloseAnimationEnd);
    int GetNum() const { return m_ExchangeNum; }
    int GetNumMax() const { return m_ExchangeNumMax; }
    int GetNumMin() const { return m_ExchangeNumMin; }
    int GetHasNum() const { return m_HasNum; }
    ItemExchangeWindowView* View() const { return m_View.Get(); }
    UICount* PlusCounter() const { return m_Plus.Get(); }
    UICount* MinusCounter() const { return m_Minus.Get(); }

    // The largest count: the owned payment over its price, within the exchanges left and the
    // free room in whole exchanges; 0 when any of them allows none.
    static int MaxExchangeCount(int hasNum, const ItemExchangeMasterInfo& info, int freeRoom);

protected:
    void Update() override;

private:
    void ArmCounters();
    void UpdatePushCount();
    void UpdateText();
    void OnClose();
    void OnExchange();

    engine::Ref<ItemExchangeWindowView> m_View;
    ItemExchangeMasterInfo m_Info;
    std::function<void(int)> m_BtnExchange;
    std::function<void()> m_BtnClose;
    engine::Ref<UICount> m_Plus, m_Minus;
    int m_ExchangeNum = 0;
    int m_ExchangeNumMax = 0;
    int m_ExchangeNumMin = 0;
    int m_HasNum = 0;
};
