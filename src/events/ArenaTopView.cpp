/*
 * Looks up the arena top screen's parts by object name, in two groups. Names are searched inside
 * their own group, so a part moved out of currentInfo or nextInfo in the template is no longer
 * found.
 */
#include "events/ArenaTopView.h"

#include "monster/DoravazUzuroViewParts.h"

using party_view::FindDeep;
using party_view::Part;

ArenaTopView ArenaTopView::Bind(engine::GameObject* root) {
    ArenaTopView v;
    // Read from the root object itself and not from its children; the root must not be null.
    v.animator = root->GetComponent<engine::Animator>();
    // Without this group its references stay at their defaults, and the rest of the view is still
    // bound.
    if (engine::GameObject* current = FindDeep(root, "currentInfo")) {
        v.currentInfo.titleText = Part<engine::Text>(current, "titleText");
        v.currentInfo.charaMessageText = Part<engine::Text>(current, "charaMessageText");
        v.currentInfo.decideButton = Part<engine::Button>(current, "decideButton");
        v.currentInfo.decideButtonImage = Part<engine::Image>(current, "decideButtonImage");
        v.currentInfo.decideButtonText = Part<engine::Text>(current, "decideButtonText");
        v.currentInfo.ruleButton = Part<engine::Button>(current, "ruleButton");
        v.currentInfo.ruleButtonText = Part<engine::Text>(current, "ruleButtonText");
    }
    if (engine::GameObject* next = FindDeep(root, "nextInfo")) {
        // The group object is kept as well, because the controller shows or hides the whole next
        // event panel through it.
        v.nextInfo.root = next;
        v.nextInfo.bannerImage = Part<engine::Image>(next, "bannerImage");
        v.nextInfo.infoButton = Part<engine::Button>(next, "infoButton");
    }
    return v;
}
