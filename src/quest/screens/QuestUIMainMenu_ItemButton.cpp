/*
 * Finds the parts of an item button among its children and switches the button between name with
 * count and description; Bind must run before the texts are filled or switched.
 */
#include "quest/screens/QuestUIMainMenu_ItemButton.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "quest/screens/QuestHudParts.h"
#include "ui/ViewParts.h"

void QuestUIMainMenu_ItemButton::Bind() {
    engine::GameObject* root = gameObject();
    iconImage = quest_hud::Part<engine::Image>(root, "icon");
    itemText = quest_hud::Part<engine::Text>(root, "Text_name");
    costText = quest_hud::Part<engine::Text>(root, "Text_cost");
    descriptionText = quest_hud::Part<engine::Text>(root, "Text_desc");
    rangeText = quest_hud::Part<engine::Text>(root, "Text_range");
    levelText = quest_hud::Part<engine::Text>(root, "Text_level");
}

void QuestUIMainMenu_ItemButton::ChangeDescription(bool flag) {
    view_parts::Show(descriptionText, flag);
    view_parts::Show(itemText, !flag);
    view_parts::Show(costText, !flag);
    // Range and level stay hidden in both modes, as the item menu fills neither.
    view_parts::Show(rangeText, false);
    view_parts::Show(levelText, false);
}
