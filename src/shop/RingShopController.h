#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/AllText.h"
#include "shop/RingShopMasterInfo.h"
#include "shop/ShopListScreen.h"

class HomeMenuBGController;
class MonsterDescriptionController;
class MonsterDescriptionModelViewController;

// The ring shop: its list from the game server on every opening, one unit per purchase, paid with
// the rings of the player record; a monster product's detail shows the monster on a model stage.
class RingShopController : public ShopListScreen<RingShopController, RingShopMasterInfo> {
    ENGINE_COMPONENT_NOCOPY(RingShopController)
    friend class StateOwner<RingShopController>;
    friend class ShopListScreen<RingShopController, RingShopMasterInfo>;

public:
    std::string prefMonsterModelView = "Templates/Model/MonsterDescriptionModelView";
    std::string prefMonsterDescription = "Templates/Monster/Description";

    // Parent of the monster model view; without one the view stands at the scene root.
    engine::Ref<engine::Transform> monsterModelRootTrans;
    std::function<void(bool)> setBottomMenuVisible;
    // The home's menu background: hidden while a monster stands on its stage.
    engine::Ref<HomeMenuBGController> menuBGController;

    void TransactionState(FSM::Case c);
    void MonsterDescState(FSM::Case c);

    const std::vector<RingShopMasterInfo>& Products() const { return m_Info; }
    MonsterDescriptionModelViewController* MonsterModelView() const {
        return m_MonsDescModelController.Get();
    }
    MonsterDescriptionController* MonsterDescription() const { return m_MonsDescController.Get(); }

    // The product name of the confirmation and result texts: the name, with its units when above 1.
    static std::string ProductName(int category, int productId, int num);

protected:
    void OnDestroy() override;

private:
    static constexpr std::string_view kErrorPayName = AllText::CommonRing;

    void RequestList(int serial);
    void UpdateRow(ItemShopListController& row, int i);
    void OnSelect(int idx);
    void OnDetail(int idx);
    void OpenMonsterDesc();
    void CloseMonsterDesc();

    int m_Num = 1;
    engine::Ref<MonsterDescriptionController> m_MonsDescController;
    engine::Ref<MonsterDescriptionModelViewController> m_MonsDescModelController;
};
