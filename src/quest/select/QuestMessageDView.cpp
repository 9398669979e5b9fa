/*
 * Fills the view by looking up named parts under the template's root, so the strings here have to
 * match the node names in the template.
 */
#include "quest/select/QuestMessageDView.h"

#include "monster/DoravazUzuroViewParts.h"

namespace pv = party_view;

QuestMessageDView QuestMessageDView::Bind(engine::GameObject* root) {
    QuestMessageDView v;
    // A null root gives a view with empty references, which still carries the default animation
    // state names.
    if (!root) return v;
    v.animator = root->GetComponent<engine::Animator>();
    v.questNameText = pv::Part<engine::Text>(root, "questNameText");
    v.winConditionText = pv::Part<engine::Text>(root, "winConditionText");
    v.loseConditionText = pv::Part<engine::Text>(root, "loseConditionText");
    v.startConditionText = pv::Part<engine::Text>(root, "startConditionText");
    v.moveCountText = pv::Part<engine::Text>(root, "moveCountText");
    v.partyPlateRoot = pv::Node(root, "partyPlateRoot");
    v.partySelectRoot = pv::Node(root, "partySelectRoot");
    v.itemRoot = pv::Node(root, "itemRoot");
    v.decideButton = pv::Part<engine::Button>(root, "decideButton");
    return v;
}
