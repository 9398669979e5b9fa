/*
 * Declares a window that shows the player's items in tabs and hands the choice back through
 * callbacks. A caller obtains a list of Element tabs, for instance from one of the static
 * builders, and passes it to Init with one callback for the list and one for the tabs. The click
 * and update methods identify their target by tab index and, where a row is concerned, by button
 * index. The list itself is a separate UICommonListWindow object, which this class reaches through
 * a reference.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemMasterInfo.h"
#include "data/PlayerSubInfo.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "ui/UIFocusObject.h"

class UICommonListWindow;

// The picker of one of the player's items, in tabs filtered by item, feed or manure category.
// It reports the chosen item id, or -1 when closed; its caller removes it.
class UIItemListWindow : public UIAndroidBackObject {
    ENGINE_COMPONENT(UIItemListWindow)
public:
    using OnClickDelegate = std::function<void(int)>;

    // One tab: a title, a name, a sprite and the items it lists. Copying an Element copies the
    // shared pointers, so both copies refer to the same PlayerItemInfo records.
    struct Element {
        using SetButtonCustom = std::function<void(engine::GameObject* btn, const PlayerItemInfo& iteminfo,
                                                   const ItemMasterInfo& itemmast)>;

        Element() = default;
        // Leaves delegateButtonCustom empty, so a tab that wants its own row button set-up has it
        // assigned after construction, and an empty one must not be called.
        Element(std::string title_name, std::shared_ptr<engine::Sprite> tab_sprite,
                std::vector<std::shared_ptr<PlayerItemInfo>> item_list, std::string tab_name)
            : titleName(std::move(title_name)),
              itemList(std::move(item_list)),
              tabName(std::move(tab_name)),
              tabSprite(std::move(tab_sprite)) {}

        std::string titleName;
        std::vector<std::shared_ptr<PlayerItemInfo>> itemList;
        std::string tabName;
        std::shared_ptr<engine::Sprite> tabSprite;
        SetButtonCustom delegateButtonCustom;
    };

    UIItemListWindow() = default;
    // Copies only the base part and the two template paths. Tabs, callbacks, title, back flag and
    // the list window reference start at their defaults, so a copy needs its own Init.
    UIItemListWindow(const UIItemListWindow& other)
        : UIAndroidBackObject(other), prefListWindow(other.prefListWindow), prefButton(other.prefButton) {}

    std::string prefListWindow = "Templates/UI/CommonListWindowHolder";
    std::string prefButton = "Templates/UI/CommonListRow";

    FIELDS(focus, prefListWindow, prefButton)

    void Init(std::vector<Element> elem_list, OnClickDelegate func_list, OnClickDelegate func_tab,
              bool back_flag);

    void OnClick(int tab_idx, int btn_idx);
    void OnUpdateButton(int tab_idx, int btn_idx, engine::GameObject* row);
    void OnUpdateTab(int tab_idx);
    void OnClose();

    UICommonListWindow* ListWindow() const { return m_ListWindow.Get(); }
    const std::vector<Element>& Tabs() const { return m_List; }
    const std::string& TitleName() const { return m_TitleName; }

    // Tab builders over the current player record.
    static std::vector<Element> GetItemList_Consumables();
    static std::vector<Element> GetItemList_ConsumableQuestItem();
    static std::vector<Element> GetItemList_Feed();
    static std::vector<Element> GetItemList_FeedPlantable();
    static std::vector<Element> GetItemList_ManureAll();
    static std::vector<Element> GetItemList_ManureSkill();
    static std::vector<Element> GetItemList_ManureNormal();
    static std::vector<Element> GetItemList_NutsAll();
    static std::vector<Element> GetItemList_NutsActiveSkill();
    static std::vector<Element> GetItemList_NutsPassiveSkill();
    static std::vector<Element> GetItemList_NutsStatus();
    static std::vector<Element> GetItemList_NutsPersonality();
    static std::vector<Element> GetItemList_EvolutionItemAll();
    static std::vector<Element> GetItemList_BonusTicketAll();

private:
    std::vector<Element> m_List;
    OnClickDelegate m_FuncList;
    OnClickDelegate m_FuncTab;
    std::string m_TitleName;
    bool m_BackBtnFlag = false;
    engine::Ref<UICommonListWindow> m_ListWindow;
};
