/*
 * Fills one row of a shop list from an item exchange or ring shop entry and passes touches on with
 * the row's index. Init has to build the view first; without it the SetInfo methods store only the
 * index, limit and callbacks. DispDesc and DispPrice later switch an exchange row between its
 * description and its price and stock. The helpers for labels, periods and product set-up do not
 * depend on a row's state, and the exchange window uses them for its own plate.
 */
#include "shop/ItemShopListController.h"

#include "data/ItemDataManager.h"
#include "data/MonsterDataManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/ObjectDataFactory.h"
#include "frame/TextManager.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

namespace {

const std::string& Text(std::string_view key) {
    return TextManager::GetText(key);
}

}  // namespace

// Does nothing once a view exists, so it can be called again on a row that is being reused.
void ItemShopListController::Init() {
    if (m_View) return;
    if (engine::GameObject* go = engine::Template::Instantiate(prefView, transform()))
        m_View = go->GetComponent<ItemShopListView>();
}

// Picks the text format by category, so the same number reads as items, monsters or a currency. An
// unknown category is logged and gives an empty text, not a bare number.
std::string ItemShopListController::GetTextNumFormat(eObjectType category, int num) {
    switch (category) {
        case eObjectType::Item:
            return engine::Format(Text(AllText::CommonItemNumFormat), num);
        case eObjectType::Monster:
            return engine::Format(Text(AllText::CommonMonsterNumFormat), num);
        case eObjectType::GM:
            return engine::Format(Text(AllText::CommonGMFormat), num);
        case eObjectType::RM:
            return engine::Format(Text(AllText::CommonRMFormat), num);
        case eObjectType::Ring:
            return engine::Format(Text(AllText::CommonRingFormat), num);
        default:
            DebugMgr::Log("Category is nothing");
            return "";
    }
}

// Items and monsters share the exchange icon, while the currencies have one each. The result is
// null without a factory or for an unknown category, and callers assign it as it is, leaving the
// icon without a sprite.
std::shared_ptr<engine::Sprite> ItemShopListController::GetPayIconSprite(eObjectType category) {
    UIFactory* factory = UIFactory::Instance();
    if (!factory) return nullptr;
    switch (category) {
        case eObjectType::Item:
        case eObjectType::Monster:
            return factory->GetShopPayIconSprite(eShopPayIconType::Exchange);
        case eObjectType::GM:
            return factory->GetShopPayIconSprite(eShopPayIconType::Gold);
        case eObjectType::RM:
            return factory->GetShopPayIconSprite(eShopPayIconType::Stone);
        case eObjectType::Ring:
            return factory->GetShopPayIconSprite(eShopPayIconType::Ring);
        default:
            DebugMgr::Log("Category is nothing");
            return nullptr;
    }
}

// If the factory makes no object, the id is looked up among the special items. Their name is
// returned without a count even when withUnits is true, and the label is empty if that lookup
// fails too.
std::string ItemShopListController::ObjectLabel(eObjectType category, int id, int num, bool withUnits) {
    auto object = ObjectDataFactory::Create(category, id, num);
    if (!object) {
        auto special = ItemDataManager::Instance()->GetSpecialItemMasterInfo(id);
        return special ? special->name : std::string();
    }
    std::string name = object->objectName().value_or("");
    if (withUnits) name += object->objectNumWithUnit().value_or("");
    return name;
}

// A start year of 2000 or earlier is treated as no period and gives an empty text, which callers
// use to hide the time limit. Otherwise only the end is written: 31 March, 18:30 passes 3, 31, 18
// and 30 to the format.
std::string ItemShopListController::PeriodText(const engine::DateTime& start, const engine::DateTime& end) {
    if (start.Year() <= 2000) return "";
    return engine::Format(Text(AllText::ShopDateTime), end.Month(), end.Day(), end.Hour(), end.Minute());
}

// Takes the view as a parameter so that the exchange window can fill its plate with it. withUnits
// matters only for items: monsters show just their name, and GM and Ring put the number in the
// title either way. Other categories leave both texts untouched.
void ItemShopListController::SetupProduct(ItemShopListView& view, eObjectType category, int id, int num,
                                          bool withUnits) {
    switch (category) {
        case eObjectType::Item:
            if (auto master = ItemDataManager::Instance()->GetItemMasterInfo(id)) {
                view_parts::Write(
                    view.titleText,
                    master->name + (withUnits ? engine::Format(Text(AllText::CommonItemNumFormat), num)
                                              : std::string()));
                view_parts::Write(view.descriptionText, master->description);
            }
            break;
        case eObjectType::Monster:
            if (auto master = MonsterDataManager::Instance()->GetMonsterMasterInfo(id))
                view_parts::Write(view.titleText, master->name);
            view_parts::Write(view.descriptionText, "");
            break;
        case eObjectType::GM:
            view_parts::Write(view.titleText,
                              engine::Format(Text(AllText::ShopItemNamePlus), Text(AllText::CommonGM), num));
            view_parts::Write(view.descriptionText, "");
            break;
        case eObjectType::Ring:
            view_parts::Write(view.titleText, engine::Format(Text(AllText::ShopItemNamePlus),
                                                             Text(AllText::CommonRing), num));
            view_parts::Write(view.descriptionText, "");
            break;
        default:
            break;
    }
    // The view's own icon is hidden because an icon made for the object takes its place under the
    // node below.
    view_parts::Show(view.itemIconView, false);
    if (engine::GameObject* node = view.itemIconNodeObject.Get()) {
        // Re-shown rows replace the icon of their earlier fill.
        engine::Transform* parent = node->transform();
        // Goes from the last child to the first, so that a removal cannot shift the indexes still
        // to be visited.
        for (int i = parent->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(parent->GetChild(i)->gameObject());
        if (UIFactory* factory = UIFactory::Instance())
            if (engine::GameObject* icon = factory->MakeObjectIcon(category, id, nullptr, nullptr))
                icon->transform()->SetParent(node->transform(), false);
    }
    // The description is written above but starts hidden; on exchange rows DispDesc brings it up.
    view_parts::Show(view.descriptionText, false);
    view_parts::Show(view.iconNumText, false);
}

void ItemShopListController::SetupCommon(eObjectType category, int id, int num) {
    if (ItemShopListView* view = m_View.Get()) SetupProduct(*view, category, id, num, true);
}

void ItemShopListController::SetPeriod(const engine::DateTime& start, const engine::DateTime& end) {
    ItemShopListView* view = m_View.Get();
    if (!view) return;
    const std::string period = PeriodText(start, end);
    // Set on each fill, so a reused row does not keep showing the period of its earlier entry.
    view_parts::Show(view->timeLimitObject, !period.empty());
    if (!period.empty()) view_parts::Write(view->timeLimitText, period);
}

// Reads the state from m_LimitNum: 3 shows the remaining stock, 0 the sold-out part, and -1,
// unlimited, neither.
void ItemShopListController::ShowStock() {
    ItemShopListView* view = m_View.Get();
    if (!view) return;
    view_parts::Show(view->stockObject, m_LimitNum > 0);
    view_parts::Show(view->outofStockObject, m_LimitNum == 0);
}

void ItemShopListController::SetInfo_ItemExchange(int idx, const ItemExchangeMasterInfo& info,
                                                  std::function<void(int)> onClick) {
    m_Idx = idx;
    m_LimitNum = info.Limit;
    selectButtonClickDelegate = std::move(onClick);
    // The empty callback also marks the row as one that DispDesc and DispPrice may switch. A row
    // last filled for the ring shop would still hold one.
    descButtonClickDelegate = nullptr;
    ItemShopListView* view = m_View.Get();
    if (!view) return;
    SetupCommon(static_cast<eObjectType>(info.Category), info.SyouhinID, info.Num);
    view_parts::Show(view->priceObject, true);
    view_parts::Write(view->priceText,
                      GetTextNumFormat(static_cast<eObjectType>(info.PayCategory), info.PayNum));
    if (engine::Image* icon = view->priceIcon.Get())
        icon->sprite = GetPayIconSprite(static_cast<eObjectType>(info.PayCategory));
    // Only the text that ShowStock is about to reveal gets written: the remaining count above 0,
    // the sold-out text at 0, and none for an unlimited entry.
    if (info.Limit > 0)
        view_parts::Write(view->stockText, engine::Format(Text(AllText::ItemExchange_RestTimes), info.Limit));
    if (info.Limit == 0) view_parts::Write(view->outofStockText, Text(AllText::ShopFin));
    ShowStock();
    SetPeriod(info.StartDate, info.EndDate);
    // Hidden explicitly, since SetInfo_RingShop turns this button on in the same view.
    view_parts::Show(view->descButtonObject, false);
    view_parts::Show(view->newMarkObject, false);
    view_parts::Show(view->saleMarkObject, false);
    // The listener goes through OnSelectButtonClick, which reads m_Idx at the time of the touch,
    // so a refilled row reports its present index.
    UIUtil::SetButtonClickListener(view->selectButton.Get(),
                                   engine::IfAlive(this, &ItemShopListController::OnSelectButtonClick));
}

void ItemShopListController::SetInfo_RingShop(int idx, const RingShopMasterInfo& info,
                                              std::function<void(int)> onClick,
                                              std::function<void(int)> onDescriptionClick) {
    m_Idx = idx;
    // Ring shop rows show no stock, so the row takes the value for unlimited and drops any limit
    // from an earlier fill.
    m_LimitNum = -1;
    selectButtonClickDelegate = std::move(onClick);
    descButtonClickDelegate = std::move(onDescriptionClick);
    ItemShopListView* view = m_View.Get();
    if (!view) return;
    SetupCommon(static_cast<eObjectType>(info.Category), info.ProductID, info.Num);
    // The price of a ring shop row sits on its detail button, so the usual price part is hidden
    // together with both stock parts.
    view_parts::Show(view->priceObject, false);
    view_parts::Show(view->stockObject, false);
    view_parts::Show(view->outofStockObject, false);
    SetPeriod(info.StartDate, info.EndDate);
    view_parts::Show(view->descButtonObject, true);
    UIUtil::SetButtonClickListener(view->descButtonButton.Get(),
                                   engine::IfAlive(this, &ItemShopListController::OnDescButtonClick));
    view_parts::Write(view->descButtonText, Text(AllText::CommonDetail));
    // The price is always formatted as Ring here, whatever category the product has.
    view_parts::Write(view->descButtonPriceText, GetTextNumFormat(eObjectType::Ring, info.PayNum));
    if (engine::Image* icon = view->descButtonPriceIcon.Get())
        icon->sprite = GetPayIconSprite(eObjectType::Ring);
    view_parts::Show(view->newMarkObject, false);
    view_parts::Show(view->saleMarkObject, false);
    UIUtil::SetButtonClickListener(view->selectButton.Get(),
                                   engine::IfAlive(this, &ItemShopListController::OnSelectButtonClick));
}

// Shows the description in place of price and stock. Rows with a detail callback are left alone,
// as their price is on the button and the description is reached through it.
void ItemShopListController::DispDesc() {
    ItemShopListView* view = m_View.Get();
    if (descButtonClickDelegate || !view) return;
    view_parts::Show(view->descriptionText, true);
    view_parts::Show(view->priceObject, false);
    view_parts::Show(view->stockObject, false);
    view_parts::Show(view->outofStockObject, false);
}

void ItemShopListController::DispPrice() {
    ItemShopListView* view = m_View.Get();
    if (descButtonClickDelegate || !view) return;
    view_parts::Show(view->descriptionText, false);
    view_parts::Show(view->priceObject, true);
    // Restores the stock parts from m_LimitNum rather than showing both, since at most one of them
    // applies.
    ShowStock();
}

// With no view or animator there is nothing to wait for, so the callback runs at once and no
// routine is started.
void ItemShopListController::Open(std::function<void()> onOpenAnimationEnd) {
    ItemShopListView* view = m_View.Get();
    if (!view || !view->animator) {
        if (onOpenAnimationEnd) onOpenAnimationEnd();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(view->animator, view->openAnimatorStateName,
                                                 std::move(onOpenAnimationEnd)));
}

// Follows the same rule as Open: a caller waiting for the end is told even when no animation can
// play.
void ItemShopListController::Close(std::function<void()> onCloseAnimationEnd) {
    ItemShopListView* view = m_View.Get();
    if (!view || !view->animator) {
        if (onCloseAnimationEnd) onCloseAnimationEnd();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(view->animator, view->closeAnimatorStateName,
                                                 std::move(onCloseAnimationEnd)));
}

// m_Idx is the index from the latest SetInfo call, which the list's owner uses to find the entry.
void ItemShopListController::OnSelectButtonClick() {
    if (selectButtonClickDelegate) selectButtonClickDelegate(m_Idx);
}

void ItemShopListController::OnDescButtonClick() {
    if (descButtonClickDelegate) descButtonClickDelegate(m_Idx);
}
