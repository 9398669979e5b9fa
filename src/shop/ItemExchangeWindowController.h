#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shop/ItemExchangeMasterInfo.h"
#include "shop/ItemExchangeWindowView.h"
#include "ui/UIBehaviour.h"

class ItemShopListView;
class UICount;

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
