/*
 * Looks up nodes and reads or writes their texts for the home windows. The path-based helpers all
 * go through Child, so they share its treatment of a missing root or node: nothing happens.
 */
#include "home/HomeWindowUtil.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "frame/Util.h"

engine::GameObject* HomeWindowUtil::Child(engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    // An empty path means the root itself, which lets SetText, GetText and SetActive work on the
    // node passed in.
    if (path.empty()) return root;
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

engine::GameObject* HomeWindowUtil::FindDeep(engine::GameObject* root, std::string_view name) {
    return root ? Util::FindChild(root, name) : nullptr;
}

bool HomeWindowUtil::SetText(engine::GameObject* root, std::string_view path, const std::string& text) {
    engine::GameObject* go = Child(root, path);
    auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
    if (!t) return false;
    t->text = text;
    return true;
}

std::string HomeWindowUtil::GetText(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = Child(root, path);
    auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
    // An empty result can mean an empty text, a missing node or a node without a text.
    return t ? t->text : std::string();
}

void HomeWindowUtil::SetActive(engine::GameObject* root, std::string_view path, bool active) {
    if (engine::GameObject* go = Child(root, path)) go->SetActive(active);
}
