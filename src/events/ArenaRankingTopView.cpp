/*
 * Finds the parts of the ranking panel by object name, so renaming an object in the template
 * breaks its link here.
 */
#include "events/ArenaRankingTopView.h"

#include "monster/DoravazUzuroViewParts.h"

using party_view::FindDeep;
using party_view::Part;

namespace {
constexpr int kButtonNum = 4;
}

// The root must not be null, as it is used at once.
ArenaRankingTopView ArenaRankingTopView::Bind(engine::GameObject* root) {
    ArenaRankingTopView v;
    v.animator = root->GetComponent<engine::Animator>();
    v.rankingText = Part<engine::Text>(root, "rankingText");
    v.pointCaptionText = Part<engine::Text>(root, "pointCaptionText");
    v.pointText = Part<engine::Text>(root, "pointText");
    for (int i = 0; i < kButtonNum; ++i) {
        engine::GameObject* button = FindDeep(root, "button" + std::to_string(i));
        // Numbering must have no gap: with button0, button1 and button3, only the first two are
        // bound. This keeps the list index equal to the number in the name.
        if (!button) break;
        v.buttonInfoList.push_back(
            {Part<engine::Button>(button, "btn"), Part<engine::Text>(button, "Text_btn")});
    }
    return v;
}
