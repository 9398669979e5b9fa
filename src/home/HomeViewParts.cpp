/*
 * Searches a view's tree by node name and shows or hides a badge with its count.
 */
#include "home/HomeViewParts.h"

#include "home/BadgeViewController.h"

#include <string>

namespace home_view {

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. The root's own name is not tested.
engine::GameObject* FindDeep(engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (const auto& child : root->Children()) {
        if (child->GetName() == name) return child.get();
        if (engine::GameObject* found = FindDeep(child.get(), name)) return found;
    }
    return nullptr;
}

}  // namespace home_view

void BadgeViewController::SetCount(int count) {
    engine::GameObject* node = root.Get();
    if (count < 1) {
        home_view::SetActive(node, false);
        return;
    }
    home_view::SetActive(node, true);
    // Larger counts are shown as maxCount itself.
    if (auto* text = countText.Get()) text->text = std::to_string(count < maxCount ? count : maxCount);
}
