/*
 * Binds the plate's own texts and then its slots, named member0 to member4; a slot that isn't
 * found keeps an empty view.
 */
#include "monster/DoravazUzuroPlateView.h"

#include "monster/DoravazUzuroViewParts.h"

using party_view::Part;

DoravazUzuroPlateView DoravazUzuroPlateView::Bind(engine::GameObject* root) {
    DoravazUzuroPlateView v;
    v.animator = root->GetComponent<engine::Animator>();
    v.partyIDText = Part<engine::Text>(root, "partyIDText");
    // Named apart from the costText that each slot has.
    v.costText = Part<engine::Text>(root, "plateCostText");
    for (int i = 0; i < kSlotNum; ++i)
        if (engine::GameObject* slot = party_view::FindDeep(root, "member" + std::to_string(i)))
            v.memberViewList[static_cast<size_t>(i)] = DoravazUzuroPlateMemberView::Bind(slot);
    return v;
}
