/*
 * Fills the bottom bar's view by looking up each button under the root, so the strings here must
 * match the object names in the layout.
 */
#include "home/HomeBottomView.h"

#include "home/HomeViewParts.h"

using home_view::Part;

HomeBottomView HomeBottomView::Bind(engine::GameObject* root) {
    HomeBottomView v;
    v.questButton = Part<engine::Button>(root, "questButton");
    v.monsterButton = Part<engine::Button>(root, "monsterButton");
    v.shopButton = Part<engine::Button>(root, "shopButton");
    v.farmButton = Part<engine::Button>(root, "farmButton");
    v.gachaButton = Part<engine::Button>(root, "gachaButton");
    return v;
}
