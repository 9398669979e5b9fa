/*
 * Collects the dialog's parts by looking up fixed object names under a root, so the strings here
 * and the names in the dialog's template have to match.
 */
#include "monster/DoravazUzuroMessageView.h"

#include "monster/DoravazUzuroViewParts.h"

using party_view::FindDeep;
using party_view::Part;

DoravazUzuroMessageView DoravazUzuroMessageView::Bind(engine::GameObject* root) {
    DoravazUzuroMessageView v;
    v.root = root;
    // root is used here without a check, so the caller has to pass a created object.
    v.animator = root->GetComponent<engine::Animator>();
    v.attentionBGImage = FindDeep(root, "attentionBGImage");
    v.titleText = Part<engine::Text>(root, "titleText");
    v.messageText = Part<engine::Text>(root, "messageText");
    v.plusMessageText = Part<engine::Text>(root, "plusMessageText");
    // The button roots are found under names of their own, apart from the Button components bound
    // below.
    v.yesButtonRoot = FindDeep(root, "yesButtonRoot");
    v.noButtonRoot = FindDeep(root, "noButtonRoot");
    v.decideButtonRoot = FindDeep(root, "decideButtonRoot");
    v.yesButton = Part<engine::Button>(root, "yesButton");
    v.noButton = Part<engine::Button>(root, "noButton");
    v.decideButton = Part<engine::Button>(root, "decideButton");
    v.yesButtonText = Part<engine::Text>(root, "yesButtonText");
    v.noButtonText = Part<engine::Text>(root, "noButtonText");
    v.decideButtonText = Part<engine::Text>(root, "decideButtonText");
    return v;
}
