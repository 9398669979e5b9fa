/*
 * Finds one slot's parts by name below the slot's own root, so the same names can be used again in
 * the other slots.
 */
#include "monster/DoravazUzuroPlateMemberView.h"

#include "monster/DoravazUzuroViewParts.h"

using party_view::Part;

DoravazUzuroPlateMemberView DoravazUzuroPlateMemberView::Bind(engine::GameObject* root) {
    DoravazUzuroPlateMemberView v;
    v.root = root;
    v.costText = Part<engine::Text>(root, "costText");
    v.hpText = Part<engine::Text>(root, "hpText");
    v.apText = Part<engine::Text>(root, "apText");
    // Kept as a Transform because the thumbnail is parented to it.
    v.monsterPanelRoot = party_view::Node(root, "monsterPanelRoot");
    v.dropButtonRoot = party_view::FindDeep(root, "dropButtonRoot");
    v.dropButton = Part<engine::Button>(root, "dropButton");
    v.dropButtonText = Part<engine::Text>(root, "dropButtonText");
    return v;
}
