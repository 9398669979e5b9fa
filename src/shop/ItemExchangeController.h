/*
 * Builds the exchange screen on ShopListScreen, which takes this class and the entry type as
 * template arguments and is a friend so that it can reach the private hooks. Two states are added
 * here, one for choosing a count and one for sending the request, with m_Num passed from the first
 * to the second.
 */
#pragma once

#include <string>
#include <string_view>

#include "frame/AllText.h"
#include "shop/ItemExchangeMasterInfo.h"
#include "shop/ShopListScreen.h"

class ItemExchangeWindowController;
class UIPopupWindowStacker;

// The item exchange: owned items swapped for products, a chosen number of times per entry.
class ItemExchangeController : public ShopListScreen<ItemExchangeController, ItemExchangeMasterInfo> {
    ENGINE_COMPONENT_NOCOPY(ItemExchangeController)
    friend class StateOwner<ItemExchangeController>;
    friend class ShopListScreen<ItemExchangeController, ItemExchangeMasterInfo>;

public:
    std::string prefWindow = "Templates/Shop/ItemExchangeWindow";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";

    void NumSelectState(FSM::Case c);
    void TransactionState(FSM::Case c);

    const std::vector<ItemExchangeMasterInfo>& Entries() const { return m_Info; }
    ItemExchangeWindowController* Window() const;

private:
    static constexpr std::string_view kErrorPayName = AllText::CommonItem;

    void RequestList(int serial);
    void UpdateRow(ItemShopListController& row, int i);
    void OnSelect(int idx);
    void OnExchange(int num);

    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<ItemExchangeWindowController> m_Window;
    // Set by OnExchange, which refuses values below 1, and read by TransactionState and its reply.
    int m_Num = 0;
};
