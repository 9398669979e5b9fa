#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "shop/ShopListView.h"

class ItemShopListController;
class UICommonMessageWindow;

// The row list the ring shop and the item exchange share: a list view with one product row per
// entry, and the one-button messages both show over it.
namespace shop_rows {

using Rows = std::vector<engine::Ref<ItemShopListController>>;

// Makes the list view under `parent` and `count` rows in it, each given its view.
void Build(engine::Transform* parent, const std::string& viewTemplate, const std::string& rowTemplate,
           size_t count, engine::Ref<ShopListView>& view, Rows& rows);
void Destroy(engine::Ref<ShopListView>& view, Rows& rows);
// Closes every row; onEnd runs when the first has closed, or at once without rows.
void Close(const Rows& rows, std::function<void()> onEnd);
// Switches every row between description and price; returns the new description flag.
bool ToggleDescription(const Rows& rows, bool showingDescription);
ItemShopListController* At(const Rows& rows, size_t i);

// The shared message box, brought to the front.
UICommonMessageWindow* MessageWindow();
// One OK button: `onOK` runs, then the window closes.
void ShowOK(const std::string& text, int size, std::function<void()> onOK);

}  // namespace shop_rows
