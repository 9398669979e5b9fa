/*
 * Collects the parts of the party menu by name under its root object; the names have to match the
 * template.
 */
#include "monster/DoravazUzuroMenuView.h"

#include "monster/DoravazUzuroViewParts.h"

using party_view::FindDeep;
using party_view::Part;

DoravazUzuroMenuView DoravazUzuroMenuView::Bind(engine::GameObject* root) {
    DoravazUzuroMenuView v;
    // The root is used without a check, so the caller must pass an existing object.
    v.animator = root->GetComponent<engine::Animator>();
    v.partyPlateARoot = party_view::Node(root, "partyPlateARoot");
    v.partyPlateBRoot = party_view::Node(root, "partyPlateBRoot");
    v.prevPartyButton = Part<engine::Button>(root, "prevPartyButton");
    v.nextPartyButton = Part<engine::Button>(root, "nextPartyButton");
    // Markers are named from zero, "selectPartyMarker0" onwards, so a marker's index equals the
    // party index.
    for (size_t i = 0; i < v.selectPartyMarkerList.size(); ++i)
        v.selectPartyMarkerList[i] = FindDeep(root, "selectPartyMarker" + std::to_string(i));
    v.dialogRoot = party_view::Node(root, "dialogRoot");
    v.supportMonsterRoot = FindDeep(root, "supportMonsterRoot");
    v.supportMonsterPanelRoot = party_view::Node(root, "supportMonsterPanelRoot");
    // The dialog member is still empty here, because the dialog is a template of its own that the
    // controller places under dialogRoot.
    return v;
}
