/*
 * Fills an ArenaDetailView from a template instance. The animator comes from the root itself and
 * the other parts are looked up by name, so those strings must match the node names in the
 * template.
 */
#include "events/ArenaDetailView.h"

#include "monster/DoravazUzuroViewParts.h"

using party_view::FindDeep;
using party_view::Part;

ArenaDetailView ArenaDetailView::Bind(engine::GameObject* root) {
    ArenaDetailView v;
    v.animator = root->GetComponent<engine::Animator>();
    v.arenaTitleText = Part<engine::Text>(root, "arenaTitleText");
    v.arenaIconImage = Part<engine::Image>(root, "arenaIconImage");
    v.opponentNameText = Part<engine::Text>(root, "opponentNameText");
    v.opponentGradeText = Part<engine::Text>(root, "opponentGradeText");
    v.partyPlateRoot = party_view::Node(root, "partyPlateRoot");
    v.rankingButton = Part<engine::Button>(root, "rankingButton");
    v.partyButton = Part<engine::Button>(root, "partyButton");
    v.battleButton = Part<engine::Button>(root, "battleButton");
    // Kept as the whole object, not as one component, because the panel holds more than one part.
    v.chainBattleConfirmRoot = FindDeep(root, "chainBattleConfirmRoot");
    v.chainBattleOKButton = Part<engine::Button>(root, "chainBattleOKButton");
    v.chainBattleCancelButton = Part<engine::Button>(root, "chainBattleCancelButton");
    return v;
}
