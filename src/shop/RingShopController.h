#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "shop/RingShopMasterInfo.h"
#include "shop/ShopListView.h"
#include "ui/UIBehaviour.h"

class ItemShopListController;
class MonsterDescriptionController;
class MonsterDescriptionModelViewController;
class MonsterMenuBGController;
class UICommonMessageWindow;

// The ring shop: its list from the game server on every opening, one unit per purchase, paid with
// the rings of the player record.
class RingShopController : public UIBehaviour, public StateOwner<RingShopController> {
    ENGINE_COMPONENT_NOCOPY(RingShopController)
    friend class StateOwner<RingShopController>;

public:
    std::string prefListView = "Templates/Shop/ShopListView";
    std::string prefPlate = "Templates/Shop/ItemShopListPlate";
    std::string prefMonsterModelView = "Templates/Model/MonsterDescriptionModelView";
    std::string prefMonsterDescription = "Templates/Monster/Description";

    // Parent of the monster model view; without one the view stands at the scene root.
    engine::Ref<engine::Transform> monsterModelRootTrans;
    engine::Ref<MonsterMenuBGController> menuHeaderController;
    std::function<void(bool)> setBottomMenuVisible;
    std::function<void()> requestClose;

    void Close(std::function<void()> onAnimationEnd);
    void OnClick_Back();
    void OnClick_Info();

    // States (the tests look at them).
    void InitState(FSM::Case c);
    void SelectState(FSM::Case c);
    void TransactionState(FSM::Case c);
    void ErrorState(FSM::Case c);
    void MonsterDescState(FSM::Case c);

    const std::vector<RingShopMasterInfo>& Products() const { return m_Info; }
    ItemShopListController* Plate(size_t i) const;
    size_t PlateCount() const { return m_PlateArray.size(); }
    int ErrorCode() const { return m_Error; }
    MonsterDescriptionModelViewController* MonsterModelView() const { return m_MonsDescModelController.Get(); }
    MonsterDescriptionController* MonsterDescription() const { return m_MonsDescController.Get(); }
    ShopListView* ListView() const { return m_View.Get(); }

    // The product name of the confirmation and result texts: the name, with its units when above 1.
    static std::string ProductName(int category, int productId, int num);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitView();
    void DeleteView();
    void UpdateView();
    void OnSelect(int idx);
    void OnDetail(int idx);
    void OpenMonsterDesc();
    void CloseMonsterDesc();
    bool HasItem() const;
    UICommonMessageWindow* MessageWindow() const;

    FSM superStateMachine, stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    engine::Ref<ShopListView> m_View;
    std::vector<engine::Ref<ItemShopListController>> m_PlateArray;
    std::vector<RingShopMasterInfo> m_Info;
    int m_Idx = -1;
    int m_Num = 1;
    int m_Error = 0;
    bool m_ViewDesc = false;
    bool m_Started = false;
    int m_RequestSerial = 0;
    engine::Ref<MonsterDescriptionController> m_MonsDescController;
    engine::Ref<MonsterDescriptionModelViewController> m_MonsDescModelController;
};
