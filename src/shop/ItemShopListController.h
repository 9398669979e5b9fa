#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/ObjectInfo.h"
#include "shop/ItemExchangeMasterInfo.h"
#include "shop/ItemShopListView.h"
#include "shop/RingShopMasterInfo.h"
#include "ui/UIBehaviour.h"

// One product row: icon, title, price or detail button, stock and sales period.
class ItemShopListController : public UIBehaviour {
    ENGINE_COMPONENT(ItemShopListController)
public:
    ItemShopListController() = default;
    ItemShopListController(const ItemShopListController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Shop/ItemShopListView";
    FIELDS(prefView)

    std::function<void(int)> selectButtonClickDelegate;
    std::function<void(int)> descButtonClickDelegate;

    void Init();
    void SetInfo_RingShop(int idx, const RingShopMasterInfo& info, std::function<void(int)> onClick,
                          std::function<void(int)> onDescriptionClick);
    void SetInfo_ItemExchange(int idx, const ItemExchangeMasterInfo& info, std::function<void(int)> onClick);
    void DispDesc();
    void DispPrice();
    void Open(std::function<void()> onOpenAnimationEnd);
    void Close(std::function<void()> onCloseAnimationEnd);
    void OnSelectButtonClick();
    void OnDescButtonClick();

    ItemShopListView* View() const { return m_View.Get(); }
    int LimitNum() const { return m_LimitNum; }

    // The amount text of a kind ("{0}個", gold, stones, rings) and its pay icon; empty for others.
    static std::string GetTextNumFormat(eObjectType category, int num);
    static std::shared_ptr<engine::Sprite> GetPayIconSprite(eObjectType category);
    // The sales period text, or none when the start lies in 2000 or before.
    static std::string PeriodText(const engine::DateTime& start, const engine::DateTime& end);
    // An object's display name, with its amount and unit when asked; an expansion, which has no
    // display object, is named by its special item.
    static std::string ObjectLabel(eObjectType category, int id, int num, bool withUnits);
    // Fills a product plate's title, description and icon (shared with the quantity window).
    static void SetupProduct(ItemShopListView& view, eObjectType category, int id, int num, bool withUnits);

private:
    void SetupCommon(eObjectType category, int id, int num);
    void SetPeriod(const engine::DateTime& start, const engine::DateTime& end);
    void ShowStock();

    engine::Ref<ItemShopListView> m_View;
    int m_Idx = 0;
    int m_LimitNum = -1;
};
