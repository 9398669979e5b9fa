/*
 * Declares a window component that gets its title, tab names, button counts, sprites and four
 * callbacks from its owner in one call, to either Init or Inits. What the window shows and what
 * the owner reacts to are kept in private members, with engine objects held through Ref and the
 * current tab as an index. The owner hears about clicks, row updates, tab changes and closing
 * through the std::function types declared at the top.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// A titled window with one tab per list, a ring-buffered list per tab, a close button, an optional
// friend counter and a text for an empty tab. It never closes itself; its owner does.
class UICommonListWindow : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(UICommonListWindow)
public:
    using OnClickBtnFn = std::function<void(int, int)>;
    using OnUpdateBtnFn = std::function<void(int, int, engine::GameObject*)>;
    using OnUpdateTabFn = std::function<void(int)>;
    using OnCloseFn = std::function<void()>;

    std::string prefWindow = "Templates/UI/CommonListWindow";
    std::string prefTab = "Templates/UI/CommonListTab";

    // Takes one tab sprite and a friend_flag; Inits takes a vector of sprites and has no such
    // flag.
    void Init(const std::string& title, const std::string& prefButton,
              const std::vector<std::string>& tabNames, const std::vector<int>& buttonNums,
              std::shared_ptr<engine::Sprite> tabSprite, OnClickBtnFn on_click_btn,
              OnUpdateBtnFn on_update_btn, OnUpdateTabFn on_update_tab, OnCloseFn on_close, bool friend_flag,
              const std::string& nothing_text);
    void Inits(const std::string& title, const std::string& prefButton,
               const std::vector<std::string>& tabNames, const std::vector<int>& buttonNums,
               const std::vector<std::shared_ptr<engine::Sprite>>& tabSprites, OnClickBtnFn on_click_btn,
               OnUpdateBtnFn on_update_btn, OnUpdateTabFn on_update_tab, OnCloseFn on_close,
               const std::string& nothing_text);
    void SetButtonNum(const std::vector<int>& buttonNums);
    void FriendNum(int now, int max);
    void OnUpdateTab(int idx);
    void OnClose();

    int TabIdx() const { return m_TabIdx; }
    engine::GameObject* Window() const { return m_WindowObj.Get(); }
    engine::GameObject* List(int tab) const;
    engine::GameObject* NothingObject() const { return m_NothingObj.Get(); }

private:
    // Gets neither the callbacks, the button counts nor the text for an empty tab, so those have
    // to reach their members outside its parameters.
    void Build(const std::string& title, const std::string& prefButton,
               const std::vector<std::string>& tabNames,
               const std::vector<std::shared_ptr<engine::Sprite>>& tabSprites, bool setFriend,
               bool friendFlag);
    void OnUpdateButton(int entry, engine::GameObject* row);

    OnClickBtnFn m_OnClickBtn;
    OnUpdateBtnFn m_OnUpdateBtn;
    OnUpdateTabFn m_OnUpdateTab;
    OnCloseFn m_OnClose;
    // Held through Ref, so the pointer that Window() hands out is null as long as no object has
    // been stored here.
    engine::Ref<engine::GameObject> m_WindowObj;
    std::vector<engine::Ref<engine::GameObject>> m_ListParent;
    std::vector<std::string> m_ListTabName;
    std::vector<int> m_ListButtonNum;
    std::string m_PrefButton;
    // Starts at 0, so TabIdx() reads 0 even before there are any tabs.
    int m_TabIdx = 0;
    bool m_FriendFlag = false;
    engine::Ref<engine::Text> m_PrefFriend;
    engine::Ref<engine::GameObject> m_NothingObj;
    std::string m_NothingText;
};
