/*
 * Opens the item list windows of the home menu and dresses their buttons. Open pushes a window on
 * the stacker, builds the tabs for the chosen category and hands them to the list with the click
 * callbacks. The other functions set menu icons by path and give skill items a description on long
 * press. Missing objects are skipped quietly throughout.
 */
#include "home/HomeItemList.h"

#include "data/FeedMasterInfo.h"
#include "data/ItemIconController.h"
#include "data/ItemLogic.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "farm/ManureMasterInfo.h"
#include "home/HomeWindowUtil.h"
#include "ui/UIFactory.h"
#include "ui/UIItemListWindow.h"
#include "ui/UIPopupWindowStacker.h"

namespace {

std::vector<UIItemListWindow::Element> Tabs(int category) {
    switch (category) {
        case 0:
            return UIItemListWindow::GetItemList_Consumables();
        case 1:
            return UIItemListWindow::GetItemList_Feed();
        case 2:
            return UIItemListWindow::GetItemList_NutsAll();
        case 3:
            return UIItemListWindow::GetItemList_ManureAll();
        case 4:
            return UIItemListWindow::GetItemList_EvolutionItemAll();
        // Any category outside 0 to 4, negative ones included, shows the bonus tickets.
        default:
            return UIItemListWindow::GetItemList_BonusTicketAll();
    }
}

// Feed counts as a skill item by its subcategory, manure by having a skill: skillID 0 gives false,
// 7 gives true. An item with no feed or manure row, or of another category, is not one.
bool IsSkillItem(const ItemMasterInfo& master) {
    if (master.category == eItemCategory::Feed) {
        auto feed = ItemLogic::GetFeedMasterInfo(master.itemID);
        return feed && (feed->subCategory == eFeedCategory::ActiveSkill ||
                        feed->subCategory == eFeedCategory::PassiveSkill);
    }
    if (master.category == eItemCategory::Manure) {
        auto manure = ItemLogic::GetManureMasterInfo(master.itemID);
        return manure && manure->skillID > 0;
    }
    return false;
}

}  // namespace

engine::GameObject* HomeItemList::Open(UIPopupWindowStacker* stacker, const std::string& prefList,
                                       int category, OnClick onClick, Customise customise) {
    engine::GameObject* window = stacker ? stacker->Push(prefList) : nullptr;
    auto* list = window ? window->GetComponentInChildren<UIItemListWindow>(true) : nullptr;
    // The window is already on the stack here, so it is returned even without a list inside; a
    // non-null result does not prove that the list was filled. Null comes back only when nothing
    // was pushed.
    if (!list) return window;
    std::vector<UIItemListWindow::Element> tabs = Tabs(category);
    // Each tab gets its own copy of the callback, and this must happen before the tabs are moved
    // into Init.
    for (UIItemListWindow::Element& tab : tabs) tab.delegateButtonCustom = customise;
    list->Init(std::move(tabs), std::move(onClick), nullptr, true);
    return window;
}

void HomeItemList::SetMenuIcon(engine::GameObject* root, const char* path, int iconType) {
    engine::GameObject* go = HomeWindowUtil::Child(root, path);
    auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    // A layout without this path, or without an Image on it, keeps its look, so SetMenuIcons can
    // serve a layout that has only some of the buttons.
    if (!image) return;
    image->sprite = UIFactory::Instance()->GetMenuIndexIconSprite(static_cast<eMenuIndexIconType>(iconType));
}

// The icon type is tied to the button's number in the path, so reordering the buttons in the
// layout means changing these pairs as well.
void HomeItemList::SetMenuIcons(engine::GameObject* layout) {
    SetMenuIcon(layout, "window/icon_title", static_cast<int>(eMenuIndexIconType::ItemIndexIcon));
    SetMenuIcon(layout, "window/btn_00/btn/icon", static_cast<int>(eMenuIndexIconType::ItemOtherIcon));
    SetMenuIcon(layout, "window/btn_01/btn/icon", static_cast<int>(eMenuIndexIconType::ItemFoodIcon));
    SetMenuIcon(layout, "window/btn_02/btn/icon", static_cast<int>(eMenuIndexIconType::ItemSkillIcon));
    SetMenuIcon(layout, "window/btn_03/btn/icon", static_cast<int>(eMenuIndexIconType::ItemManureIcon));
    SetMenuIcon(layout, "window/btn_04/btn/icon", static_cast<int>(eMenuIndexIconType::ItemMaterialIcon));
    SetMenuIcon(layout, "window/btn_05/btn/icon", static_cast<int>(eMenuIndexIconType::ItemBonusTicketIcon));
}

// Sets the icon up in both directions, so a button reused for another item does not keep the
// earlier item's long press.
void HomeItemList::SetDescriptionOnLongPress(engine::GameObject* button, const PlayerItemInfo& item,
                                             const ItemMasterInfo& master) {
    ItemIconController* icon = button ? button->GetComponentInChildren<ItemIconController>(true) : nullptr;
    if (!icon) return;
    if (IsSkillItem(master)) {
        // Only the id is copied into the callback, which can run long after the item reference has
        // ended.
        const int itemID = item.itemID;
        icon->SetLongPressDelegate(
            [itemID](int) { UIFactory::Instance()->ShowObjectDescription(eObjectType::Item, itemID); });
        icon->SetSelectButtonEnabled(true);
    } else {
        // Without a description to show, both the callback and the icon's own select button are
        // switched off.
        icon->SetLongPressDelegate(nullptr);
        icon->SetSelectButtonEnabled(false);
    }
}
