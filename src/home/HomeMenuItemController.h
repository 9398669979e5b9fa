#pragma once

#include <functional>
#include <string>

#include "data/ItemMasterInfo.h"
#include "data/PlayerSubInfo.h"
#include "data/PlayerTransactionResponses.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "ui/UIBehaviour.h"

class UICount;
class UIPopupWindowStacker;
class UISetupObject;

// The home inventory: six category buttons, each opening a tabbed list of the player's items;
// an item is sold through a quantity window and a confirmation, a bonus ticket is used. The home
// scene creates it when it enters its item state and closes it when it leaves that state.
class HomeMenuItemController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(HomeMenuItemController)
public:
    using Action = std::function<void()>;

    std::string prefMainMenu = "Templates/Home/ItemMainMenu";
    std::string prefUIItemList = "Templates/UI/UIItemListWindow";
    std::string prefUIPopupStacker = "Templates/UI/PopupStacker";
    std::string prefItemSaleWindow = "Templates/Home/ItemSaleWindow";
    std::string prefYesNo = "Templates/Home/ItemYesNo";
    std::string prefOK = "Templates/Home/ItemOK";

    FIELDS(prefMainMenu, prefUIItemList, prefUIPopupStacker, prefItemSaleWindow, prefYesNo, prefOK)

    // Set by the home scene; the main window's close button calls it (once).
    Action requestClose;

    // Forgets and pops the main window when it is open, then calls onClose.
    void Close(Action onClose);
    bool IsOpen() const { return static_cast<bool>(m_MainMenu); }
    bool IsItemListOpen() const { return static_cast<bool>(m_ItemList); }
    bool IsItemSaleWindowOpen() const { return static_cast<bool>(m_ItemSaleWindow); }
    bool IsConfirmOpen() const { return static_cast<bool>(m_ConfirmDialog); }
    bool IsOKOpen() const { return static_cast<bool>(m_OKDialog); }

    void OnClick_MainMenu(const std::string& name);
    void OnClick_ItemList(int idx);
    void OnClick_ItemSale(const std::string& name);

    // The windows' layouts (where their node paths start) and the chosen quantity, for tests.
    engine::GameObject* MainMenuLayout() const;
    engine::GameObject* ItemListWindow() const { return m_ItemList.Get(); }
    engine::GameObject* SaleLayout() const;
    engine::GameObject* ConfirmLayout() const;
    engine::GameObject* OKLayout() const;
    UICount* CountPlus() const { return m_CountPlus.Get(); }
    UICount* CountSub() const { return m_CountSub.Get(); }
    int ItemNum() const { return m_ItemNum; }
    int ItemMax() const { return m_ItemMax; }
    int ItemSellPrice() const { return m_ItemSellPrice; }
    bool IsBusy() const { return m_IsBusy; }
    UIPopupWindowStacker* Stacker() const { return m_PopupStacker.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    void OpenItemList(int category);
    void UpdateItemButton(engine::GameObject* button, const PlayerItemInfo& item,
                          const ItemMasterInfo& master);
    void CloseItemList();
    void OpenItemSaleWindow(int itemID);
    void CloseItemSaleWindow();
    void UpdateSaleQuantity();
    void InitCounters();
    void OpenConfirm(const std::string& message, std::function<void(const std::string&)> handler);
    void CloseConfirm();
    // A confirmation answer while no request runs: cancel closes the dialog; true for "ok".
    bool TakeConfirmAnswer(const std::string& name);
    // The reply to a confirmed request: the dialog closes; false, with the network error shown,
    // for a failed request.
    bool TakeReply(eNetworkError error);
    void OpenOK(const std::string& message);
    void OnConfirmSale(const std::string& name);
    void OnConfirmTicket(const std::string& name);
    void OpenTicketConfirm(int itemID);

    engine::Ref<UISetupObject> m_MainMenu;
    engine::Ref<UIPopupWindowStacker> m_PopupStacker;
    engine::Ref<engine::GameObject> m_ItemList;
    engine::Ref<UISetupObject> m_ItemSaleWindow;
    engine::Ref<UISetupObject> m_ConfirmDialog;
    engine::Ref<UISetupObject> m_OKDialog;
    engine::Ref<UICount> m_CountPlus;
    engine::Ref<UICount> m_CountSub;
    int m_ItemID = 0;
    int m_ItemMax = 0;
    int m_ItemNum = 0;
    int m_ItemSellPrice = 0;
    bool m_IsBusy = false;
    bool m_IsCloseRequested = false;
};
