/*
 * Fills the part references of a list window when the component awakes. Awake goes through fixed
 * paths below its own game object and stores what two helpers find there: At reads a component
 * from the node itself, while ButtonIn also looks below it. The paths must agree with the window's
 * node names, so renaming a node there means changing the path here.
 */
#include "social/ListWindowViewController.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "home/HomeWindowUtil.h"

namespace {

template <class T>
T* At(engine::GameObject* root, std::string_view path) {
    // An empty path means the root itself, which is how the animator and canvas group are read.
    engine::GameObject* go = path.empty() ? root : HomeWindowUtil::Child(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

// The first button in the node or below it.
engine::Button* ButtonIn(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = HomeWindowUtil::Child(root, path);
    return go ? go->GetComponentInChildren<engine::Button>(true) : nullptr;
}

}  // namespace

void ListWindowViewController::Awake() {
    engine::GameObject* root = gameObject();
    m_Animator = At<engine::Animator>(root, "");
    m_CanvasGroup = At<engine::CanvasGroup>(root, "");
    m_ScrollRect = At<engine::ScrollRect>(root, "mask_root/mask");
    m_ContentLayoutGroup = At<engine::VerticalLayoutGroup>(root, "mask_root/mask/list");
    m_ContentSizeFitter = At<engine::ContentSizeFitter>(root, "mask_root/mask/list");
    m_ScrollBar = At<engine::Scrollbar>(root, "mask_root/Scrollbar");
    m_TitleText = At<engine::Text>(root, "title/Text_01");
    m_TabRoot = At<engine::RectTransform>(root, "link_btntab");
    m_TabToggleGroup = At<engine::ToggleGroup>(root, "link_btntab");
    // Pairs a node path with the two members it fills. The entries hold the members' addresses, so
    // the loop below writes straight into this object.
    const std::pair<std::string_view,
                    std::pair<engine::Ref<engine::RectTransform>*, engine::Ref<engine::Button>*>>
        buttons[] = {{"btn/btn_01", {&m_YesButtonRoot, &m_YesButton}},
                     {"btn/btn_02", {&m_NoButtonRoot, &m_NoButton}},
                     {"btn/btn_03", {&m_DecideButtonRoot, &m_DecideButton}},
                     {"btn/btn_04", {&m_AllButtonRoot, &m_AllButton}},
                     {"present/btn_l", {&m_LeftPageButtonRoot, &m_LeftPageButton}},
                     {"present/btn_r", {&m_RightPageButtonRoot, &m_RightPageButton}}};
    // For btn/btn_01 the node's RectTransform goes to m_YesButtonRoot and the button in or below
    // it to m_YesButton.
    for (const auto& [path, parts] : buttons) {
        *parts.first = At<engine::RectTransform>(root, path);
        *parts.second = ButtonIn(root, path);
    }
    m_PresentRoot = At<engine::RectTransform>(root, "present");
    m_PresentGuideText = At<engine::Text>(root, "present/Text_guide01");
    m_PresentPageNumberText = At<engine::Text>(root, "present/Text_page");
    m_MissionRoot = At<engine::RectTransform>(root, "mission");
    m_MissionCountText = At<engine::Text>(root, "mission/Text_mission");
}
