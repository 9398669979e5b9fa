#pragma once

#include <functional>
#include <string>

#include "data/ItemMasterInfo.h"
#include "data/PlayerSubInfo.h"
#include "engine/core/GameObject.h"

class UIPopupWindowStacker;

// The item menu's side of the common item list window: the tab lists of its six categories, the
// icons of its main window and the description on a long press of skill items.
class HomeItemList {
public:
    using OnClick = std::function<void(int)>;
    using Customise = std::function<void(engine::GameObject*, const PlayerItemInfo&, const ItemMasterInfo&)>;

    // Pushes the list window of category 0..5 (consumables, feeds, nuts, manures, evolution
    // materials, bonus tickets) on the stacker; none when it cannot be made.
    static engine::GameObject* Open(UIPopupWindowStacker* stacker, const std::string& prefList, int category,
                                    OnClick onClick, Customise customise);
    static void SetMenuIcons(engine::GameObject* mainMenuLayout);
    // Sets the icon of the image at `path` below `root` to the menu icon of that number.
    static void SetMenuIcon(engine::GameObject* root, const char* path, int iconType);
    // Skill feeds and skill manures describe themselves on a long press; other icons do not.
    static void SetDescriptionOnLongPress(engine::GameObject* button, const PlayerItemInfo& item,
                                          const ItemMasterInfo& master);
};
