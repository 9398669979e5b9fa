/*
 * Looks up the scroll area and the two side buttons by node name under a root; a null root gives a
 * view with empty refs.
 */
#include "quest/select/QuestSelectView.h"

#include "monster/DoravazUzuroViewParts.h"

namespace quest_select {

QuestSelectView QuestSelectView::Bind(engine::GameObject* root) {
    QuestSelectView v;
    if (!root) return v;
    v.scrollRect = party_view::Part<ScrollRectSeparator>(root, "scroll");
    v.leftButton = party_view::Part<engine::Button>(root, "leftButton");
    v.rightButton = party_view::Part<engine::Button>(root, "rightButton");
    return v;
}

}  // namespace quest_select
