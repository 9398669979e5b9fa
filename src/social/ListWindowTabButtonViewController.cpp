/*
 * Fills the tab button's three part references when the component awakes, by looking up fixed
 * child paths under its own game object.
 */
#include "social/ListWindowTabButtonViewController.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "home/HomeWindowUtil.h"

namespace {

template <class T>
T* At(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = path.empty() ? root : HomeWindowUtil::Child(root, path);
    // A missing node gives null here, so a button without an icon still binds its toggle and
    // caption.
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

void ListWindowTabButtonViewController::Awake() {
    engine::GameObject* root = gameObject();
    m_Toggle = At<engine::Toggle>(root, "btn_tab");
    m_IconImage = At<engine::Image>(root, "btn_tab/indexicon_mission_try");
    m_CaptionText = At<engine::Text>(root, "btn_tab/Text_btn");
}
