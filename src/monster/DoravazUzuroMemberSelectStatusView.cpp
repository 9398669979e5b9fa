/*
 * Collects the parts of a status view by looking up their names under a root object. The names are
 * a contract with the template: a renamed node has to be renamed here as well.
 */
#include "monster/DoravazUzuroMemberSelectStatusView.h"

#include "monster/DoravazUzuroViewParts.h"

using party_view::FindDeep;
using party_view::Part;

DoravazUzuroMemberSelectStatusView DoravazUzuroMemberSelectStatusView::Bind(engine::GameObject* root) {
    DoravazUzuroMemberSelectStatusView v;
    v.monsterPanelRoot = party_view::Node(root, "monsterPanelRoot");
    v.hpValueText = Part<engine::Text>(root, "hpValueText");
    v.apValueText = Part<engine::Text>(root, "apValueText");
    v.atkValueText = Part<engine::Text>(root, "atkValueText");
    v.defValueText = Part<engine::Text>(root, "defValueText");
    v.spdValueText = Part<engine::Text>(root, "spdValueText");
    v.wisValueText = Part<engine::Text>(root, "wisValueText");
    v.gutValueText = Part<engine::Text>(root, "gutValueText");
    v.monsterNameText = Part<engine::Text>(root, "monsterNameText");
    v.statusRoot = FindDeep(root, "statusRoot");
    v.skillRoot = FindDeep(root, "skillRoot");
    for (size_t i = 0; i < v.skillViewList.size(); ++i) {
        // Rows are named from zero: "skill0", "skill1" and so on, up to the size of the list.
        engine::GameObject* row = FindDeep(root, "skill" + std::to_string(i));
        // A row that is not found keeps its empty references, and the later rows are still bound
        // at their own index.
        if (!row) continue;
        SkillView& s = v.skillViewList[i];
        // The search starts at the row and not at the root, so every row can use the same part
        // names.
        s.nameText = Part<engine::Text>(row, "nameText");
        s.levelText = Part<engine::Text>(row, "levelText");
        s.iconImage = Part<engine::Image>(row, "iconImage");
        s.infoButton = Part<engine::Button>(row, "infoButton");
        s.popupRoot = FindDeep(row, "popupRoot");
        s.descriptionText = Part<engine::Text>(row, "descriptionText");
    }
    return v;
}
