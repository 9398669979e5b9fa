/*
 * Builds a window with a title, a close button and tabs, each tab owning a scrolling list. Init
 * and Inits store the callbacks, then run Build, SetButtonNum and OnUpdateTab(0) in that order, as
 * each step uses what the one before has set up. m_ListParent and m_ListButtonNum are both indexed
 * by tab, and m_TabIdx holds the tab on show. The lists report rows to OnUpdateButton, which
 * passes them with the tab index to the owner's callbacks.
 */
#include "ui/UICommonListWindow.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Widgets.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "ui/ScrollRectRingBuffer.h"
#include "ui/SoundManager.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

namespace {

// Accepts a null root and returns null when the path is not found, so a caller needs just one
// check at the end.
engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* ChildComponent(engine::GameObject* root, const std::string& path) {
    engine::GameObject* go = Child(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

// Passed to each ring whatever its number of entries.
constexpr int c_PoolRows = 7;

}  // namespace

void UICommonListWindow::Init(const std::string& title, const std::string& prefButton,
                              const std::vector<std::string>& tabNames, const std::vector<int>& buttonNums,
                              std::shared_ptr<engine::Sprite> tabSprite, OnClickBtnFn on_click_btn,
                              OnUpdateBtnFn on_update_btn, OnUpdateTabFn on_update_tab, OnCloseFn on_close,
                              bool friend_flag, const std::string& nothing_text) {
    // The callbacks are stored first because OnUpdateTab(0) below already calls m_OnUpdateTab.
    m_OnClickBtn = std::move(on_click_btn);
    m_OnUpdateBtn = std::move(on_update_btn);
    m_OnUpdateTab = std::move(on_update_tab);
    m_OnClose = std::move(on_close);
    m_NothingText = nothing_text;
    // The tabs share one sprite, so the pointer is repeated for each name to fit the list that
    // Build takes.
    std::vector<std::shared_ptr<engine::Sprite>> sprites(tabNames.size(), tabSprite);
    Build(title, prefButton, tabNames, sprites, true, friend_flag);
    SetButtonNum(buttonNums);
    OnUpdateTab(0);
}

void UICommonListWindow::Inits(const std::string& title, const std::string& prefButton,
                               const std::vector<std::string>& tabNames, const std::vector<int>& buttonNums,
                               const std::vector<std::shared_ptr<engine::Sprite>>& tabSprites,
                               OnClickBtnFn on_click_btn, OnUpdateBtnFn on_update_btn,
                               OnUpdateTabFn on_update_tab, OnCloseFn on_close,
                               const std::string& nothing_text) {
    m_OnClickBtn = std::move(on_click_btn);
    m_OnUpdateBtn = std::move(on_update_btn);
    m_OnUpdateTab = std::move(on_update_tab);
    m_OnClose = std::move(on_close);
    m_NothingText = nothing_text;
    // Unlike Init, this passes false for setFriend, so Build leaves the friend object as the
    // prefab has it and FriendNum has no text to write to.
    Build(title, prefButton, tabNames, tabSprites, false, false);
    SetButtonNum(buttonNums);
    OnUpdateTab(0);
}

void UICommonListWindow::Build(const std::string& title, const std::string& prefButton,
                               const std::vector<std::string>& tabNames,
                               const std::vector<std::shared_ptr<engine::Sprite>>& tabSprites, bool setFriend,
                               bool friendFlag) {
    RegisterUIComponents();
    m_PrefButton = prefButton;
    m_WindowObj = engine::Template::Instantiate(prefWindow, transform());
    engine::GameObject* win = m_WindowObj.Get();
    // Without a window no lists are added to m_ListParent, and the later steps check for that.
    if (!win) return;
    if (auto* t = ChildComponent<engine::Text>(win, "title/Text_01")) t->text = title;
    if (auto* t = ChildComponent<engine::Text>(win, "btn/btn_04/btn/Text_btn"))
        t->text = TextManager::GetText(AllText::CommonClose);
    UIUtil::SetButtonClickListener(ChildComponent<engine::Button>(win, "btn/btn_04/btn"),
                                   engine::IfAlive(this, &UICommonListWindow::OnClose));
    if (setFriend) {
        m_FriendFlag = friendFlag;
        if (engine::GameObject* f = Child(win, "friend")) f->SetActive(friendFlag);
        m_PrefFriend = ChildComponent<engine::Text>(win, "friend/Text_page");
    }
    m_NothingObj = Child(win, "Text_guide");

    engine::GameObject* tabRoot = Child(win, "link_btntab");
    engine::GameObject* listTemplate = Child(win, "mask_root");
    engine::GameObject* listParent = Child(win, "mask_parent");
    auto* group = tabRoot ? tabRoot->GetComponent<engine::ToggleGroup>() : nullptr;
    m_ListTabName = tabNames;
    for (size_t i = 0; i < tabNames.size(); ++i) {
        engine::GameObject* tab =
            tabRoot ? engine::Template::Instantiate(prefTab, tabRoot->transform()) : nullptr;
        if (auto* toggle = tab ? tab->GetComponent<engine::Toggle>() : nullptr) {
            if (group) toggle->group = group;
            // The first tab is lit without raising an event; Init and Inits make the matching
            // OnUpdateTab(0) call themselves once the counts are set.
            toggle->SetIsOnWithoutNotify(i == 0);
            const int idx = static_cast<int>(i);
            toggle->onValueChanged.AddListener(engine::IfAlive(this, [idx](UICommonListWindow& s, bool) {
                // The bool is ignored and the index decides: an event from the tab already on show
                // does not reset its list.
                if (idx != s.m_TabIdx) s.OnUpdateTab(idx);
                SoundManager::PlaySE("COMMON_CHECK", false);
            }));
        }
        if (tab) {
            if (auto* label = tab->GetComponentInChildren<engine::Text>(true)) label->text = tabNames[i];
            if (auto* icon = ChildComponent<engine::Image>(tab, "icon"))
                icon->sprite = i < tabSprites.size() ? tabSprites[i] : nullptr;
            // A single tab offers no choice, so its button is hidden, but its list is still made
            // below.
            if (tabNames.size() == 1) tab->SetActive(false);
        }
        engine::GameObject* list =
            listTemplate && listParent
                ? engine::GameObject::Instantiate(*listTemplate, listParent->transform(), false)
                : nullptr;
        if (list) {
            // Switched on explicitly, so the copy does not depend on whether the template was
            // active.
            list->SetActive(true);
            if (!list->GetComponent<ScrollRectRingBuffer>()) list->AddComponent<ScrollRectRingBuffer>();
        }
        // Added even when null, so that position i in m_ListParent remains tab i.
        m_ListParent.emplace_back(list);
    }
    // Hidden after the loop: the template serves only as the source of the copies and is no tab's
    // list.
    if (listTemplate) listTemplate->SetActive(false);
}

void UICommonListWindow::SetButtonNum(const std::vector<int>& buttonNums) {
    // Sized by the lists and not by the argument: with three lists, counts of {4, 2} become {4, 2,
    // 0}, and surplus counts are dropped.
    m_ListButtonNum.assign(m_ListParent.size(), 0);
    for (size_t i = 0; i < m_ListParent.size() && i < buttonNums.size(); ++i)
        m_ListButtonNum[i] = buttonNums[i];
    for (size_t i = 0; i < m_ListParent.size(); ++i) {
        engine::GameObject* list = m_ListParent[i].Get();
        if (!list) continue;
        auto* ring = list->GetComponent<ScrollRectRingBuffer>();
        engine::GameObject* contentGo = Child(list, "mask/list");
        auto* content = contentGo ? dynamic_cast<engine::RectTransform*>(contentGo->transform()) : nullptr;
        if (!ring || !content) continue;
        // A ring is set up once; a later call only changes its number of entries, which makes
        // SetButtonNum usable again after the window is built.
        if (ring->IsInitialized()) {
            ring->ResetElementMax(m_ListButtonNum[i]);
            continue;
        }
        float top = 0, bottom = 0, spacing = 0;
        if (auto* layout = contentGo->GetComponent<engine::VerticalLayoutGroup>()) {
            top = static_cast<float>(layout->padding.top);
            bottom = static_cast<float>(layout->padding.bottom);
            spacing = layout->spacing;
            layout->SetEnabled(false);  // it only carries the margins; the ring places the rows
        }
        ring->Init(top, bottom, spacing, content, m_PrefButton, c_PoolRows, m_ListButtonNum[i],
                   ChildComponent<engine::Scrollbar>(list, "Scrollbar"),
                   engine::IfAlive(this, &UICommonListWindow::OnUpdateButton));
    }
}

void UICommonListWindow::FriendNum(int now, int max) {
    // Gives text such as 3/50, and does nothing when Build found no friend text.
    if (engine::Text* t = m_PrefFriend.Get()) t->text = engine::Format("{0}/{1}", now, max);
}

// An index outside the tabs, including a negative one, gives null, as does a tab whose list could
// not be made.
engine::GameObject* UICommonListWindow::List(int tab) const {
    return tab >= 0 && static_cast<size_t>(tab) < m_ListParent.size()
               ? m_ListParent[static_cast<size_t>(tab)].Get()
               : nullptr;
}

void UICommonListWindow::OnUpdateTab(int idx) {
    // Set before anything else, because OnUpdateButton and the click handlers read m_TabIdx to
    // tell the owner which tab they mean.
    m_TabIdx = idx;
    for (size_t i = 0; i < m_ListParent.size(); ++i)
        if (engine::GameObject* list = m_ListParent[i].Get()) list->SetActive(static_cast<int>(i) == idx);
    if (engine::GameObject* list = List(idx))
        if (auto* ring = list->GetComponent<ScrollRectRingBuffer>()) ring->Reset();
    // Called before the empty check, so counts that the owner changes here through SetButtonNum
    // decide whether the guide text shows.
    if (m_OnUpdateTab) m_OnUpdateTab(idx);
    if (engine::GameObject* nothing = m_NothingObj.Get()) {
        // The guide text shows only for a valid tab with exactly 0 entries; an index out of range
        // hides it.
        const bool empty = idx >= 0 && static_cast<size_t>(idx) < m_ListButtonNum.size() &&
                           m_ListButtonNum[static_cast<size_t>(idx)] == 0;
        nothing->SetActive(empty);
        if (auto* t = nothing->GetComponent<engine::Text>()) t->text = m_NothingText;
    }
}

void UICommonListWindow::OnUpdateButton(int entry, engine::GameObject* row) {
    // Rows past the end of the current tab's entries are left alone: with a count of 5, entries 0
    // to 4 go through and 5 returns.
    if (m_TabIdx < 0 || static_cast<size_t>(m_TabIdx) >= m_ListButtonNum.size() ||
        entry >= m_ListButtonNum[static_cast<size_t>(m_TabIdx)])
        return;
    if (m_OnClickBtn) {
        // The button may sit on the row itself or, failing that, on one of its children.
        auto* button = row->GetComponent<engine::Button>();
        if (!button) button = row->GetComponentInChildren<engine::Button>(true);
        // The entry is fixed when the row is filled, while the tab and the callback are read at
        // the time of the click.
        UIUtil::SetButtonClickListener(button, engine::IfAlive(this, [entry](UICommonListWindow& s) {
                                           if (s.m_OnClickBtn) s.m_OnClickBtn(s.m_TabIdx, entry);
                                       }));
    }
    if (m_OnUpdateBtn) m_OnUpdateBtn(m_TabIdx, entry, row);
}

// Only passes the click on: the window is neither hidden nor destroyed here, so that is up to the
// owner's callback.
void UICommonListWindow::OnClose() {
    if (m_OnClose) m_OnClose();
}
