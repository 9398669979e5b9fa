#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "shop/ItemExchangeMasterInfo.h"
#include "ui/UIBehaviour.h"

class ItemShopListController;
class ItemExchangeWindowController;
class MonsterMenuBGController;
class ShopListView;
class UICommonMessageWindow;
class UIPopupWindowStacker;

// The item exchange: owned items swapped for products, a chosen number of times per entry.
class ItemExchangeController : public UIBehaviour, public StateOwner<ItemExchangeController> {
    ENGINE_COMPONENT_NOCOPY(ItemExchangeController)
    friend class StateOwner<ItemExchangeController>;

public:
    std::string prefListView = "Templates/Shop/ShopListView";
    std::string prefPlate = "Templates/Shop/ItemShopListPlate";
    std::string prefWindow = "Templates/Shop/ItemExchangeWindow";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";

    engine::Ref<MonsterMenuBGController> menuHeaderController;
    std::function<void()> requestClose;

    void Close(std::function<void()> onAnimationEnd);
    void OnClick_Back();
    void OnClick_Info();

    void InitState(FSM::Case c);
    void SelectState(FSM::Case c);
    void NumSelectState(FSM::Case c);
    void TransactionState(FSM::Case c);
    void ErrorState(FSM::Case c);

    const std::vector<ItemExchangeMasterInfo>& Entries() const { return m_Info; }
    ItemShopListController* Plate(size_t i) const;
    ItemExchangeWindowController* Window() const;
    int ErrorCode() const { return m_Error; }

protected:
    void Start() override;
    void Update() override;

private:
    void InitView();
    void DeleteView();
    void UpdateView();
    void OnSelect(int idx);
    void OnExchange(int num);
    UICommonMessageWindow* MessageWindow() const;

    FSM superStateMachine, stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    engine::Ref<ShopListView> m_View;
    std::vector<engine::Ref<ItemShopListController>> m_PlateArray;
    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<ItemExchangeWindowController> m_Window;
    std::vector<ItemExchangeMasterInfo> m_Info;
    int m_Idx = -1;
    int m_Num = 0;
    int m_Error = 0;
    bool m_ViewDesc = false;
    bool m_Started = false;
    int m_RequestSerial = 0;
};
