/*
 * Builds tabbed lists of the player's items and runs the window that shows them. Each GetItemList
 * function filters the owned items into Element tabs, in the form that Init takes. Init stores the
 * tabs, creates the common list window and gives it callbacks, which later return with a tab and
 * row index. Those indexes are looked up in the stored tabs, so m_List must keep the order and row
 * counts given to the window. Choosing a row and closing both report through the same delegate, as
 * an item ID or as -1.
 */
#include "ui/UIItemListWindow.h"

#include <algorithm>

#include "data/FeedMasterInfo.h"
#include "data/ItemDataManager.h"
#include "data/ItemIconController.h"
#include "data/OthersItemMasterInfo.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "farm/ManureMasterInfo.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonListWindow.h"
#include "ui/UIFactory.h"
#include "ui/UISetupObject.h"

namespace {

using Items = std::vector<std::shared_ptr<PlayerItemInfo>>;
using Filter = std::function<bool(const PlayerItemInfo&)>;

// Without player info this gives an empty list, so the tabs are still built, just with no rows.
Items Owned() {
    std::shared_ptr<PlayerInfo> player = PlayerDataManager::Instance()->GetPlayerInfo();
    return player ? player->GetItemInfoList() : Items{};
}

// Drops null entries as well as rejected ones, which lets the sorting and row code dereference
// rows without a check. The result shares the item objects with the player's list instead of
// copying them.
Items Select(const Items& owned, const Filter& keep) {
    Items out;
    for (const auto& item : owned)
        if (item && keep(*item)) out.push_back(item);
    return out;
}

// Stable, so several entries with the same item ID keep the order they had in the player's list.
void ByItemID(Items& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->itemID < b->itemID; });
}

ItemDataManager* Masters() {
    return ItemDataManager::Instance();
}

// Returns a predicate that looks up the master record on each call. An item without a master
// record matches no category.
Filter ItemCategory(eItemCategory c) {
    return [c](const PlayerItemInfo& i) {
        auto m = Masters()->GetItemMasterInfo(i.itemID);
        return m && m->category == c;
    };
}

// With normalRankOnly set, only feed of rank 0 passes; by default the rank is ignored. The item
// category is checked first, so the feed table is asked only about items that are feed.
Filter FeedCategory(eFeedCategory c, bool normalRankOnly = false) {
    return [c, normalRankOnly](const PlayerItemInfo& i) {
        auto m = Masters()->GetItemMasterInfo(i.itemID);
        if (!m || m->category != eItemCategory::Feed) return false;
        auto f = Masters()->GetFeedMasterInfo(i.itemID);
        return f && f->subCategory == c && (!normalRankOnly || f->feedRank == 0);
    };
}

// Works like FeedCategory, but for manure: the item must be of category Manure and its manure
// record must have the wanted subcategory.
Filter ManureCategory(eManureCategory c) {
    return [c](const PlayerItemInfo& i) {
        auto m = Masters()->GetItemMasterInfo(i.itemID);
        if (!m || m->category != eItemCategory::Manure) return false;
        auto manure = Masters()->GetManureMasterInfo(i.itemID);
        return manure && manure->subCategory() == c;
    };
}

// A skill manure whose feed is of that kind; the item master is not consulted.
Filter ManureForFeed(eFeedCategory c) {
    // The manure's skillID is used as the ID of a feed item, and that feed decides the kind. If
    // manure 300 had skillID 120 and feed 120 were ActiveSkill, the manure would pass for
    // ActiveSkill only. Manure that is not SkillExp or whose feed is not found is rejected.
    return [c](const PlayerItemInfo& i) {
        auto manure = Masters()->GetManureMasterInfo(i.itemID);
        if (!manure || manure->subCategory() != eManureCategory::SkillExp) return false;
        auto feed = Masters()->GetFeedMasterInfo(manure->skillID);
        return feed && feed->subCategory == c;
    };
}

// One HP or AP healing effect is enough, whatever other effects the item has. Items outside the
// Others category are refused before their effects are read.
bool QuestConsumable(const PlayerItemInfo& i) {
    if (!ItemCategory(eItemCategory::Others)(i)) return false;
    for (const auto& e : Masters()->GetOthersItemEffectMasterInfoList(i.itemID))
        if (e && (e->effectType == eOthersItemEffectType::HPHeal ||
                  e->effectType == eOthersItemEffectType::APHeal))
            return true;
    return false;
}

// Filters, optionally sorts and labels one tab. With sortByID false the rows keep the order of the
// player's list, either on purpose or because the caller sorts them afterwards. The title key
// names the whole window and the tab key only this tab.
UIItemListWindow::Element Tab(const Items& owned, const Filter& keep, const std::string& titleKey,
                              const std::string& tabKey, eMenuTabIconType icon, bool sortByID = true) {
    Items rows = Select(owned, keep);
    if (sortByID) ByItemID(rows);
    return UIItemListWindow::Element(TextManager::GetText(titleKey),
                                     UIFactory::Instance()->GetMenuTabIconSprite(icon), std::move(rows),
                                     TextManager::GetText(tabKey));
}

}  // namespace

// The tabs and delegates are stored before the window is created, because the callbacks given to
// the window read them. The stored back flag must match the push at the end, since OnClose uses it
// to decide whether to pop.
void UIItemListWindow::Init(std::vector<Element> elem_list, OnClickDelegate func_list,
                            OnClickDelegate func_tab, bool back_flag) {
    RegisterUIComponents();
    m_List = std::move(elem_list);
    m_FuncList = std::move(func_list);
    m_FuncTab = std::move(func_tab);
    m_BackBtnFlag = back_flag;

    // Three parallel lists with one entry per tab: position 1 in each describes the second tab.
    std::vector<std::string> tabNames;
    std::vector<int> counts;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const Element& e : m_List) {
        tabNames.push_back(e.tabName);
        counts.push_back(static_cast<int>(e.itemList.size()));
        sprites.push_back(e.tabSprite);
        // Each pass overwrites the title, so the last tab decides it. The builders below give the
        // same title to all their tabs, which makes the choice harmless for them.
        m_TitleName = e.titleName;
    }

    // If the template cannot be copied, an empty child object takes its place, and the window
    // component is added whenever the holder lacks one. The window is therefore set up in either
    // case.
    engine::GameObject* holder = engine::Template::Instantiate(prefListWindow, transform());
    if (!holder) holder = engine::GameObject::Create("CommonListWindow", transform());
    UICommonListWindow* window = holder->GetComponent<UICommonListWindow>();
    if (!window) window = holder->AddComponent<UICommonListWindow>();
    m_ListWindow = window;
    window->Inits(
        m_TitleName, prefButton, tabNames, counts, sprites, engine::IfAlive(this, &UIItemListWindow::OnClick),
        engine::IfAlive(this, &UIItemListWindow::OnUpdateButton),
        engine::IfAlive(this, &UIItemListWindow::OnUpdateTab),
        engine::IfAlive(this, &UIItemListWindow::OnClose), TextManager::GetText(AllText::ItemList_Nothing));
    // Puts the same close handler on the back button stack, so going back and closing the window
    // take one path.
    if (back_flag) BackBtnMgr::Push(engine::IfAlive(this, &UIItemListWindow::OnClose));
}

// Turns the two indexes into an item ID for the delegate, so callers need not know the row order.
// Indexes outside the stored tabs or rows are ignored.
void UIItemListWindow::OnClick(int tab_idx, int btn_idx) {
    if (!m_FuncList || tab_idx < 0 || tab_idx >= static_cast<int>(m_List.size())) return;
    const Items& items = m_List[static_cast<size_t>(tab_idx)].itemList;
    if (btn_idx < 0 || btn_idx >= static_cast<int>(items.size())) return;
    m_FuncList(items[static_cast<size_t>(btn_idx)]->itemID);
}

// Fills one row when the window asks for it. Indexes out of range or an item without a master
// record leave the row as it was, and the custom hook is not called then.
void UIItemListWindow::OnUpdateButton(int tab_idx, int btn_idx, engine::GameObject* row) {
    if (!row || tab_idx < 0 || tab_idx >= static_cast<int>(m_List.size())) return;
    const Element& tab = m_List[static_cast<size_t>(tab_idx)];
    if (btn_idx < 0 || btn_idx >= static_cast<int>(tab.itemList.size())) return;
    const PlayerItemInfo& item = *tab.itemList[static_cast<size_t>(btn_idx)];
    auto master = Masters()->GetItemMasterInfo(item.itemID);
    if (!master) return;
    // A path missing from the row template, or an object without a Text, is skipped, so templates
    // may leave out some of the labels.
    auto write = [row](const char* path, const std::string& value) {
        if (engine::Transform* t = row->transform()->Find(path))
            if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->text = value;
    };
    write("list/Text_01", master->name);
    write("list/Text_02", master->description);
    write("list/Text_03", engine::Format(TextManager::GetText(AllText::CommonRMFormat), item.num));
    if (engine::Transform* link = row->transform()->Find("list/link_item")) {
        // An icon already under the link is reused, so filling the same row object again for
        // another item does not stack a second icon on it. Only the first child is examined.
        ItemIconController* icon = link->childCount() > 0
                                       ? link->GetChild(0)->gameObject()->GetComponent<ItemIconController>()
                                       : nullptr;
        if (!icon) {
            icon = UIFactory::Instance()->MakeItemIcon();
            if (icon) {
                icon->transform()->SetParent(link, false);
                icon->Open(nullptr);
            }
        }
        // Runs for new and reused icons alike; without it a reused icon would keep the previous
        // item's picture.
        if (icon) icon->SetItemMast(master, eObjectType::Item);
    }
    // Runs last, so a tab's own hook can override the standard texts and icon.
    if (tab.delegateButtonCustom) tab.delegateButtonCustom(row, item, *master);
}

// Passes the tab index on to the optional delegate.
void UIItemListWindow::OnUpdateTab(int tab_idx) {
    if (m_FuncTab) m_FuncTab(tab_idx);
}

// Reports closing through the row delegate with -1 in place of an item ID, so the delegate must
// test for -1 before treating the value as an item. With the back flag set, the entry pushed by
// Init is popped to keep the stack paired, and the cancel sound plays.
void UIItemListWindow::OnClose() {
    if (!m_FuncList) return;
    m_FuncList(-1);
    if (m_BackBtnFlag) {
        BackBtnMgr::Pop();
        SoundManager::PlaySE("COMMON_CANCEL", false);
    }
}

std::vector<UIItemListWindow::Element> UIItemListWindow::GetItemList_Consumables() {
    return {Tab(Owned(), ItemCategory(eItemCategory::Others), AllText::ItemCategoryName_Consumables,
                AllText::ItemCategoryName_Consumables, eMenuTabIconType::ItemTabFoodFruitIcon)};
}

// A narrower form of GetItemList_Consumables: the same labels, but only items that heal HP or AP.
std::vector<UIItemListWindow::Element> UIItemListWindow::GetItemList_ConsumableQuestItem() {
    return {Tab(Owned(), QuestConsumable, AllText::ItemCategoryName_Consumables,
                AllText::ItemCategoryName_Consumables, eMenuTabIconType::ItemTabFoodFruitIcon)};
}

// Reads the owned items once and filters that one list for each tab, so the tabs agree with each
// other.
std::vector<UIItemListWindow::Element> UIItemListWindow::GetItemList_Feed() {
    const Items owned = Owned();
    const std::string title = AllText::QuestResultMonsterFoodButton;
    return {Tab(owned, FeedCategory(eFeedCategory::Fruit), title, AllText::ItemCategoryName_FeedFruit,
                eMenuTabIconType::ItemTabFoodFruitIcon),
            Tab(owned, FeedCategory(eFeedCategory::Vegetable), title, AllText::ItemCategoryName_FeedVegetable,
                eMenuTabIconType::ItemTabFoodVegetableIcon),
            Tab(owned, FeedCategory(eFeedCategory::Mushroom), title, AllText::ItemCategoryName_FeedMushroom,
                eMenuTabIconType::ItemTabFoodMushroomIcon),
            Tab(owned, FeedCategory(eFeedCategory::StarFruit), title, AllText::ItemCategoryName_FeedStarFruit,
                eMenuTabIconType::ItemTabFoodStarFruitIcon)};
}

// Differs from GetItemList_Feed in two ways: only rank 0 feed is listed, and there is no star
// fruit tab.
std::vector<UIItemListWindow::Element> UIItemListWindow::GetItemList_FeedPlantable() {
    const Items owned = Owned();
    const std::string title = AllText::QuestResultMonsterFoodButton;
    return {Tab(owned, FeedCategory(eFeedCategory::Fruit, true), title, AllText::ItemCategoryName_FeedFruit,
                eMenuTabIconType::ItemTabFoodFruitIcon),
            Tab(owned, FeedCategory(eFeedCategory::Vegetable, true), title,
                AllText::ItemCategoryName_FeedVegetable, eMenuTabIconType::ItemTabFoodVegetableIcon),
            Tab(owned, FeedCategory(eFeedCategory::Mushroom, true), title,
                AllText::ItemCategoryName_FeedMushroom, eMenuTabIconType::ItemTabFoodMushroomIcon)};
}

// Farm manure is picked by its own subcategory, while the two skill tabs go by the kind of feed
// each manure points to.
std::vector<UIItemListWindow::Element> UIItemListWindow::GetItemList_ManureAll() {
    const Items owned = Owned();
    const std::string title = AllText::ItemCategoryName_ManureNormal;
    return {Tab(owned, ManureCategory(eManureCategory::FarmExp), title,
                AllText::ItemCategoryName_ManureNormal, eMenuTabIconType::ItemTabManureNormalIcon),
            Tab(owned, ManureForFeed(eFeedCategory::ActiveSkill), title,
                AllText::ItemCategoryName_FeedActiveSkill, eMenuTabIconType::ItemTabNutsSkillIcon),
            Tab(owned, ManureForFeed(eFeedCategory::PassiveSkill), title,
                AllText::ItemCategoryName_FeedPassiveSkill, eMenuTabIconType::ItemTabNutsCharacteristicIcon)};
}

// Tab is told not to sort, because the rows are sorted below by usability and then by ID.
std::vector<UIItemListWindow::Element> UIItemListWindow::GetItemList_ManureSkill() {
    const Items owned = Owned();
    const std::string title = AllText::ItemCategoryName_ManureSkill;
    std::vector<Element> tabs = {
        Tab(owned, ManureForFeed(eFeedCategory::ActiveSkill), title,
            AllText::ItemCategoryName_FeedActiveSkill, eMenuTabIconType::ItemTabNutsSkillIcon, false),
        Tab(owned, ManureForFeed(eFeedCategory::PassiveSkill), title,
            AllText::ItemCategoryName_FeedPassiveSkill, eMenuTabIconType::ItemTabNutsCharacteristicIcon,
            false)};
    // Rows with enough pieces for one use come first, each group by item id.
    auto usable = [](const PlayerItemInfo& i) {
        // The manure record's num is the amount needed for one use, and holding exactly that
        // amount is enough.
        auto manure = Masters()->GetManureMasterInfo(i.itemID);
        return manure && i.num >= manure->num;
    };
    // If both need 10 pieces, item 8 with 12 pieces comes before item 5 with 3, although its ID is
    // higher. The ID decides only between rows with the same usability.
    for (Element& tab : tabs)
        std::stable_sort(tab.itemList.begin(), tab.itemList.end(), [&](const auto& a, const auto& b) {
            const bool ua = usable(*a), ub = usable(*b);
            if (ua != ub) return ua;
            return a->itemID < b->itemID;
        });
    return tabs;
}

// Rows stay in the order of the player's list, unlike the same tab in GetItemList_ManureAll, which
// is sorted by ID.
std::vector<UIItemListWindow::Element> UIItemListWindow::GetItemList_ManureNormal() {
    return {Tab(Owned(), ManureCategory(eManureCategory::FarmExp), AllText::ItemCategoryName_ManureNormal,
                AllText::ItemCategoryName_ManureNormal, eMenuTabIconType::ItemTabFoodFruitIcon, false)};
}

std::vector<UIItemListWindow::Element> UIItemListWindow::GetItemList_NutsAll() {
    const Items owned = Owned();
    const std::string title = AllText::CommonFeed_ActiveSkill;
    // The personality nuts have no tab of their own here.
    return {Tab(owned, FeedCategory(eFeedCategory::ActiveSkill), title,
                AllText::ItemCategoryName_FeedActiveSkill, eMenuTabIconType::ItemTabNutsSkillIcon),
            Tab(owned, FeedCategory(eFeedCategory::PassiveSkill), title,
                AllText::ItemCategoryName_FeedPassiveSkill, eMenuTabIconType::ItemTabNutsCharacteristicIcon),
            Tab(owned, FeedCategory(eFeedCategory::Status), title, AllText::ItemCategoryName_FeedStatus,
                eMenuTabIconType::ItemTabNutsStatusIcon)};
}

// Offers the first tab of GetItemList_NutsAll on its own, with the same filter, sorting and
// labels.
std::vector<UIItemListWindow::Element> UIItemListWindow::GetItemList_NutsActiveSkill() {
    return {Tab(Owned(), FeedCategory(eFeedCategory::ActiveSkill), AllText::CommonFeed_ActiveSkill,
                AllText::ItemCategoryName_FeedActiveSkill, eMenuTabIconType::ItemTabFoodFruitIcon)};
}

std::vector<UIItemListWindow::Element> UIItemListWindow::GetItemList_NutsPassiveSkill() {
    return {Tab(Owned(), FeedCategory(eFeedCategory::PassiveSkill), AllText::CommonFeed_PassiveSkill,
                AllText::ItemCategoryName_FeedPassiveSkill, eMenuTabIconType::ItemTabFoodFruitIcon)};
}

std::vector<UIItemListWindow::Element> UIItemListWindow::GetItemList_NutsStatus() {
    return {Tab(Owned(), FeedCategory(eFeedCategory::Status), AllText::CommonFeed_Status,
                AllText::ItemCategoryName_FeedStatus, eMenuTabIconType::ItemTabFoodFruitIcon)};
}

// The way to list Personality feed, which GetItemList_NutsAll leaves out.
std::vector<UIItemListWindow::Element> UIItemListWindow::GetItemList_NutsPersonality() {
    return {Tab(Owned(), FeedCategory(eFeedCategory::Personality), AllText::ItemCategoryName_FeedPersonality,
                AllText::ItemCategoryName_FeedPersonality, eMenuTabIconType::ItemTabFoodFruitIcon)};
}

// Selects by item category alone; no subcategory or rank narrows the list.
std::vector<UIItemListWindow::Element> UIItemListWindow::GetItemList_EvolutionItemAll() {
    return {Tab(Owned(), ItemCategory(eItemCategory::EvolutionMaterial), AllText::HomeMenuItem_EvolutionItem,
                AllText::HomeMenuItem_EvolutionItem, eMenuTabIconType::ItemTabFoodFruitIcon)};
}

// All bonus tickets share one tab, sorted by item ID, whatever their effect.
std::vector<UIItemListWindow::Element> UIItemListWindow::GetItemList_BonusTicketAll() {
    return {Tab(Owned(), ItemCategory(eItemCategory::BonusTicket), AllText::ItemCategoryName_BonusTicket,
                AllText::ItemCategoryName_BonusTicket, eMenuTabIconType::ItemTabBonusTicketIcon)};
}
