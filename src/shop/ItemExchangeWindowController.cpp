/*
 * Fills and drives the window in which the count for one exchange is chosen. Init copies the
 * entry, builds the view and product plate, and derives the allowed range from the holdings, the
 * limit and the free room. From then on Update reads the plus and minus counters and rewrites the
 * count and total price, and the exchange button hands the count to the callback given to Init.
 * m_ExchangeNum is the shared value: both counters are armed again from it after each change.
 */
#include "shop/ItemExchangeWindowController.h"

#include <algorithm>

#include "data/ItemDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "shop/ItemShopListController.h"
#include "shop/ShopUtil.h"
#include "ui/UICount.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

namespace {

const std::string& Text(std::string_view key) {
    return TextManager::GetText(key);
}

}  // namespace

int ItemExchangeWindowController::MaxExchangeCount(int hasNum, const ItemExchangeMasterInfo& info,
                                                   int freeRoom) {
    // A price of nothing per exchange is no offer the window can count.
    if (info.PayNum < 1 || freeRoom < 0) return 0;
    // With 50 owned, PayNum 8, Limit 5, Num 10 and room for 35: 50 / 8 gives 6, the limit lowers
    // it to 5, and 35 / 10 leaves 3.
    int count = hasNum / info.PayNum;
    // A negative limit means unlimited and has to skip this step, or the clamp at the end would
    // turn the result into 0.
    if (info.Limit >= 0) count = std::min(count, info.Limit);
    // Monsters take one place each whatever their level; other products take their units.
    const int units = info.Category == static_cast<int>(eObjectType::Monster) ? 1 : std::max(info.Num, 1);
    // units is at least 1, so an entry with Num 0 cannot cause a division by zero. The division
    // rounds down, as a product that fits only in part does not count.
    count = std::min(count, freeRoom / units);
    return std::max(count, 0);
}

void ItemExchangeWindowController::Init(const ItemExchangeMasterInfo& info,
                                        std::function<void(int)> btnExchange,
                                        std::function<void()> btnClose) {
    m_Info = info;
    m_BtnExchange = std::move(btnExchange);
    m_BtnClose = std::move(btnClose);
    if (!m_View)
        if (engine::GameObject* go = engine::Template::Instantiate(prefView, transform()))
            m_View = go->GetComponent<ItemExchangeWindowView>();
    ItemExchangeWindowView* view = m_View.Get();
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    // The entry and callbacks are already stored here, but the count is not: in a fresh window it
    // stays 0, and OnExchange then passes nothing on.
    if (!view || !player) return;

    const auto category = static_cast<eObjectType>(info.Category);
    const auto payCategory = static_cast<eObjectType>(info.PayCategory);
    if (engine::GameObject* node = view->productPlateNode.Get())
        if (engine::GameObject* go = engine::Template::Instantiate(prefPlate, node->transform()))
            if (ItemShopListView* plate = go->GetComponent<ItemShopListView>()) {
                ItemShopListController::SetupProduct(*plate, category, info.SyouhinID, info.Num, false);
                // Replaces the title written by SetupProduct, which was asked to leave the units
                // out, with the label that includes them.
                view_parts::Write(plate->titleText, ItemShopListController::ObjectLabel(
                                                        category, info.SyouhinID, info.Num, true));
                // Stays empty for products other than items and for items without master data, so
                // the plate does not keep a text that belongs to nothing.
                std::string description;
                if (category == eObjectType::Item)
                    if (auto master = ItemDataManager::Instance()->GetItemMasterInfo(info.SyouhinID))
                        description = master->description;
                view_parts::Write(plate->descriptionText, description);
                for (auto* part : {&plate->titleNumText, &plate->iconNumText}) view_parts::Show(*part, false);
                // The plate is the same template as a shop list row, so the parts that only make
                // sense in the list are hidden.
                for (auto* part : {&plate->priceObject, &plate->stockObject, &plate->outofStockObject,
                                   &plate->newMarkObject, &plate->saleMarkObject, &plate->descButtonObject})
                    view_parts::Show(*part, false);
                const std::string period = ItemShopListController::PeriodText(info.StartDate, info.EndDate);
                view_parts::Show(plate->timeLimitObject, !period.empty());
                view_parts::Write(plate->timeLimitText, period);
            }

    UIUtil::SetButtonClickListener(view->closeButton.Get(),
                                   engine::IfAlive(this, &ItemExchangeWindowController::OnClose));
    UIUtil::SetButtonClickListener(view->exchangeButton.Get(),
                                   engine::IfAlive(this, &ItemExchangeWindowController::OnExchange));
    view_parts::Write(view->closeButtonText, Text(AllText::CommonClose));
    view_parts::Write(view->exchangeButtonText, Text(AllText::ItemExchange_Exchange));
    view_parts::Write(view->itemBuyNumTitleText, Text(AllText::ItemExchange_Num));
    view_parts::Write(view->itemPayNumTitleText, Text(AllText::ItemExchange_NeedNum));
    view_parts::Write(view->itemHasNumTitleText, Text(AllText::CommonPossessNum));
    view_parts::Write(view->itemStockNumTitleText, Text(AllText::ItemExchange_NumMax));

    // Only item payments are looked up. For another pay category the owned number stays 0, which
    // makes the maximum 0 and disables the exchange button.
    m_HasNum = 0;
    if (payCategory == eObjectType::Item) {
        auto owned = PlayerLogic::GetPlayerItemInfo(*player, info.PayID);
        // No record for the item means that the player owns none.
        m_HasNum = owned ? owned->num : 0;
        view_parts::Write(view->itemHasNumText, engine::Format(Text(AllText::CommonItemNumFormat), m_HasNum));
        if (auto master = ItemDataManager::Instance()->GetItemMasterInfo(info.PayID))
            view_parts::Write(view->payItemNameText, master->name);
    }
    if (engine::GameObject* node = view->itemIconNode.Get())
        if (UIFactory* factory = UIFactory::Instance())
            if (engine::GameObject* icon = factory->MakeObjectIcon(payCategory, info.PayID, nullptr, nullptr))
                icon->transform()->SetParent(node->transform(), false);

    // Needs m_HasNum from above. The range becomes 1 to the maximum, starting at 1, or 0 to 0 when
    // no exchange is possible.
    m_ExchangeNumMax = MaxExchangeCount(m_HasNum, info, ShopUtil::GetFreeSpace(category, info.SyouhinID));
    m_ExchangeNumMin = m_ExchangeNumMax > 0 ? 1 : 0;
    m_ExchangeNum = m_ExchangeNumMin;
    if (engine::Button* button = view->exchangeButton.Get()) button->interactable = m_ExchangeNumMax > 0;
    view_parts::Write(view->itemStockNumText,
                      engine::Format(Text(AllText::CommonItemNumFormat), m_ExchangeNumMax));
    if (engine::GameObject* plus = view->plusButtonObject.Get())
        m_Plus = Util::AddComponentOnce<UICount>(plus);
    if (engine::GameObject* minus = view->minusButtonObject.Get())
        m_Minus = Util::AddComponentOnce<UICount>(minus);
    // Comes after the range and both counters are set, since it passes that range to them.
    ArmCounters();
    UpdateText();
}

// Gives both counters the current count, with the ends of the range swapped for minus so that it
// runs towards the minimum. At 3 in a range of 1 to 9, plus gets 3, 1, 9 and minus gets 3, 9, 1.
void ItemExchangeWindowController::ArmCounters() {
    const float num = static_cast<float>(m_ExchangeNum);
    const float min = static_cast<float>(m_ExchangeNumMin);
    const float max = static_cast<float>(m_ExchangeNumMax);
    if (UICount* plus = m_Plus.Get()) plus->Init(num, min, max, 1.0f, true);
    if (UICount* minus = m_Minus.Get()) minus->Init(num, max, min, 1.0f, true);
}

// Takes over the value of the counter being pressed; plus wins if both are, and with neither the
// count is left alone.
void ItemExchangeWindowController::UpdatePushCount() {
    UICount* plus = m_Plus.Get();
    UICount* minus = m_Minus.Get();
    if (!plus || !minus) return;
    float value;
    if (plus->Pressed)
        value = plus->Count;
    else if (minus->Pressed)
        value = minus->Count;
    else
        return;
    m_ExchangeNum = static_cast<int>(value);
    // Brings the other counter up to date too: after plus has reached 7, minus goes on from 7 and
    // not from the number it was last armed with.
    ArmCounters();
}

void ItemExchangeWindowController::UpdateText() {
    ItemExchangeWindowView* view = m_View.Get();
    if (!view) return;
    view_parts::Write(view->itemBuyNumText,
                      engine::Format(Text(AllText::CommonItemNumFormat), m_ExchangeNum));
    // Shows the price of at least one exchange: with PayNum 30 and a count of 0 the window reads
    // 30, so the player sees what is needed. The product is computed in 64 bits because price
    // times count can exceed an int.
    const std::int64_t pay = static_cast<std::int64_t>(m_Info.PayNum) * std::max(m_ExchangeNum, 1);
    view_parts::Write(view->itemPayNumText, engine::Format(Text(AllText::CommonItemNumFormat), pay));
}

// The counters are read before the text is written, so a change shows in the same frame.
void ItemExchangeWindowController::Update() {
    UpdatePushCount();
    UpdateText();
}

// Without a view or animator the callback runs at once, so the caller gets its signal on this path
// too. An empty callback is allowed there.
void ItemExchangeWindowController::Open(std::function<void()> onOpenAnimationEnd) {
    ItemExchangeWindowView* view = m_View.Get();
    if (!view || !view->animator) {
        if (onOpenAnimationEnd) onOpenAnimationEnd();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(view->animator, view->openAnimatorStateName,
                                                 std::move(onOpenAnimationEnd)));
}

// ItemExchangeController removes the window in this callback, so it has to run even when there is
// no animation to wait for; otherwise the window would stay on the stacker.
void ItemExchangeWindowController::Close(std::function<void()> onCloseAnimationEnd) {
    ItemExchangeWindowView* view = m_View.Get();
    if (!view || !view->animator) {
        if (onCloseAnimationEnd) onCloseAnimationEnd();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(view->animator, view->closeAnimatorStateName,
                                                 std::move(onCloseAnimationEnd)));
}

// The window does not close itself; its owner does that by leaving the state, which calls Close.
void ItemExchangeWindowController::OnClose() {
    if (m_BtnClose) m_BtnClose();
}

// The check for 0 repeats in code what the disabled button shows: no exchange is possible.
void ItemExchangeWindowController::OnExchange() {
    if (m_BtnExchange && m_ExchangeNum > 0) m_BtnExchange(m_ExchangeNum);
}
