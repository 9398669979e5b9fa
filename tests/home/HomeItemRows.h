/*
 * Finds the on-screen row of an item by its place in the data: the index of the item in the shown
 * tab's list is also the child index under "mask/list". Tests tap rows by item ID this way.
 */
#pragma once

#include "engine/core/Transform.h"
#include "home/HomeMenuItemController.h"
#include "ui/UICommonListWindow.h"
#include "ui/UIItemListWindow.h"

// The row of `itemID` in the shown tab of the item menu's list; none when it is not listed.
inline engine::GameObject* ItemRow(HomeMenuItemController* menu, int itemID) {
    engine::GameObject* window = menu ? menu->ItemListWindow() : nullptr;
    auto* list = window ? window->GetComponentInChildren<UIItemListWindow>(true) : nullptr;
    UICommonListWindow* rowsWindow = list ? list->ListWindow() : nullptr;
    if (!rowsWindow) return nullptr;
    const int tab = rowsWindow->TabIdx();
    // The index is checked against the tabs before it is used for either the data or the list.
    if (tab < 0 || static_cast<size_t>(tab) >= list->Tabs().size()) return nullptr;
    const auto& items = list->Tabs()[static_cast<size_t>(tab)].itemList;
    engine::Transform* rows = rowsWindow->List(tab)->transform()->Find("mask/list");
    // Data and rows are paired by index alone, so both must keep the same order. An item whose row
    // has not been built gives null.
    for (size_t i = 0; rows && i < items.size(); ++i)
        if (items[i]->itemID == itemID && static_cast<int>(i) < rows->childCount())
            return rows->GetChild(static_cast<int>(i))->gameObject();
    return nullptr;
}
