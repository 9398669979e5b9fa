/*
 * Fills the selection screen with shop plates and passes a tapped plate's shop type to the
 * screen's own delegate. Open makes the scrolling list first, because InitPlate needs its scroll
 * and the layout numbers read from it, then adds one plate per entry of typeArray. A tap runs from
 * the plate's delegate through OnSelctButtonClick to selectButtonClickDelegate. Open and Close run
 * their callback before they return, without waiting for the plates' animations.
 */
#include "shop/ShopSelectController.h"

#include "shop/ShopMenuController.h"

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeBottomController.h"
#include "home/HomeTopController.h"
#include "monster/MonsterMenuBGController.h"
#include "shop/ItemExchangeController.h"
#include "shop/ItemShopMng.h"
#include "shop/RStoreMng.h"
#include "shop/RingShopController.h"
#include "shop/ShopComponents.h"
#include "shop/ShopListView.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/ScrollRectSeparator.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

namespace {

const std::string& Text(std::string_view key) {
    return TextManager::GetText(key);
}

}  // namespace

// ---- selection plates

void ShopSelectController::InitView() {
    // A list that exists is kept, so opening the screen again does not instantiate a second one;
    // if none could be made, the next call tries again.
    if (m_Scroll) return;
    if (engine::GameObject* go = engine::Template::Instantiate(prefListView, transform()))
        if (auto* view = go->GetComponent<ShopListView>()) {
            m_Scroll = view->scrollRect;
            // The template's layout values replace the header defaults of 20 and 240, which stay
            // in force when no list view is found.
            m_TopY = view->infoPlateTopY;
            m_Interval = view->infoPlateInterval;
        }
}

void ShopSelectController::InitPlate(const std::vector<int>& typeArray) {
    if (ScrollRectSeparator* scroll = m_Scroll.Get())
        scroll->Init(static_cast<int>(typeArray.size()), 1, engine::Vector2(0, m_Interval),
                     {0, 0, m_TopY, 0});
    for (size_t i = 0; i < typeArray.size(); ++i) AddPlate(static_cast<int>(i), typeArray[i]);
}

void ShopSelectController::AddPlate(int index, int shopType) {
    ScrollRectSeparator* scroll = m_Scroll.Get();
    // Without a scroll or its content the plates go directly under this object: they are still
    // made, but the separator does not get them.
    engine::Transform* parent =
        scroll && scroll->content() ? static_cast<engine::Transform*>(scroll->content()) : transform();
    engine::GameObject* go = engine::Template::Instantiate(prefPlate, parent);
    auto* plate = go ? go->GetComponent<ShopSelectPlateViewController>() : nullptr;
    // A plate that cannot be made is skipped, so m_Plates may be shorter than typeArray and their
    // indexes need not match.
    if (!plate) return;
    if (scroll) scroll->Add(index, 0, plate->rectTransform());
    plate->selectButtonClickDelegate = engine::IfAlive(this, &ShopSelectController::OnSelctButtonClick);
    // The ring shop's name and icon are the starting values, so a type without a case below is
    // shown as the ring shop. The type number itself is passed on unchanged.
    std::string_view name = AllText::RingShop;
    eMenuIndexIconType icon = eMenuIndexIconType::ShopRingIcon;
    switch (static_cast<ShopMenuController::eType>(shopType)) {
        case ShopMenuController::eType::Gold:
            name = AllText::GoldShop;
            icon = eMenuIndexIconType::ShopGoldIcon;
            break;
        case ShopMenuController::eType::Stone:
            name = AllText::StoneShop;
            icon = eMenuIndexIconType::ShopStoneIcon;
            break;
        case ShopMenuController::eType::Purchase:
            name = AllText::HomeSummonRMTitle;
            icon = eMenuIndexIconType::ShopPurchaseIcon;
            break;
        case ShopMenuController::eType::ItemExchange:
            name = AllText::ItemExchange;
            icon = eMenuIndexIconType::ShopItemExchangeIcon;
            break;
        default:
            break;
    }
    // Init comes before Open because it makes the view whose animator Open plays.
    plate->Init(Text(name), static_cast<int>(icon), shopType);
    plate->Open(nullptr);
    m_Plates.emplace_back(plate);
}

void ShopSelectController::OnSelctButtonClick(int shopType) {
    if (selectButtonClickDelegate) selectButtonClickDelegate(shopType);
}

void ShopSelectController::Open(const std::vector<int>& typeArray, std::function<void()> onAnimationEnd) {
    InitView();
    InitPlate(typeArray);
    if (onAnimationEnd) onAnimationEnd();
}

void ShopSelectController::Close(std::function<void()> onAnimationEnd) {
    // A plate may be gone by now, so each reference is resolved and tested first.
    for (const auto& ref : m_Plates)
        if (ShopSelectPlateViewController* plate = ref.Get()) plate->Close(nullptr);
    // The twins are not in m_Plates, so they are looked up among the direct children of the
    // scroll's content; one nested deeper is not reached.
    if (ScrollRectSeparator* scroll = m_Scroll.Get())
        if (engine::RectTransform* content = scroll->content())
            for (int i = 0; i < content->childCount(); ++i)
                if (engine::Transform* child = content->GetChild(i))
                    if (auto* twin = child->gameObject()->GetComponent<ShopSelectViewController>())
                        twin->Close(nullptr);
    if (onAnimationEnd) onAnimationEnd();
}
