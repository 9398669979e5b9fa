/*
 * Looks up the parts of an instantiated quest plate by node name and returns them as references,
 * so the controller does no searching of its own.
 */
#include "quest/select/QuestInfoView.h"

#include "monster/DoravazUzuroViewParts.h"

namespace pv = party_view;

// Root must not be null, since its Animator is fetched directly.
QuestInfoView QuestInfoView::Bind(engine::GameObject* root) {
    QuestInfoView v;
    v.animator = root->GetComponent<engine::Animator>();
    v.questNameText = pv::Part<engine::Text>(root, "questNameText");
    v.bpText = pv::Part<engine::Text>(root, "bpText");
    v.winConditionText = pv::Part<engine::Text>(root, "winConditionText");
    v.loseConditionText = pv::Part<engine::Text>(root, "loseConditionText");
    v.startConditionText = pv::Part<engine::Text>(root, "startConditionText");
    v.newIconImage = pv::FindDeep(root, "newIconImage");
    v.clearIconImage = pv::FindDeep(root, "clearIconImage");
    v.bpRoot = pv::FindDeep(root, "bpRoot");
    v.selectButton = pv::Part<engine::Button>(root, "selectButton");
    v.itemRoot = pv::Node(root, "itemRoot");
    // Pages are named questInfoRoot0 to questInfoRoot2, and pickup slots below run from 0 to 3
    // likewise.
    for (int i = 0; i < kPageNum; ++i)
        v.questInfoRoot[i] = pv::FindDeep(root, "questInfoRoot" + std::to_string(i));
    for (int i = 0; i < kPickupNum; ++i)
        v.questPickupIconRoot[i] = pv::Node(root, "questPickupIconRoot" + std::to_string(i));
    return v;
}
