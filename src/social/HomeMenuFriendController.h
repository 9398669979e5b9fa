#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "social/FriendTransactionRecords.h"

class UIPopupWindowStacker;
class UICommonMessageWindow;
class UISetupObject;
class HomeMenuFriendListController;

// The friend menu of the home menu: friend list, requests, search, comment and the official
// community, with the badge of the requests waiting for an answer.
class HomeMenuFriendController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(HomeMenuFriendController)
public:
    std::string prefWindowTop = "Templates/Social/FriendMenuWindow";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";

    // trans: the home menu's window, with the home menu's friend badge.
    void Init(engine::GameObject* trans, int mission_count, UIPopupWindowStacker* stacker);
    void Open();
    void OnClick(const std::string& value);
    void OnClose();
    void UpdateFriendList();

    bool IsOpen() const { return static_cast<bool>(m_NewTextIconRoot); }
    bool IsClose() const { return m_IsClose; }
    engine::GameObject* Layout() const { return m_NewTextIconRoot.Get(); }
    GetFriendRequestListTransaction::Response& FriendResponse() { return m_FriendResponse; }

private:
    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<HomeMenuFriendListController> m_FriendList;
    GetFriendRequestListTransaction::Response m_FriendResponse;
    engine::Ref<engine::GameObject> m_friendTextRoot;
    engine::Ref<engine::GameObject> m_NewTextIconRoot;
    int m_MissionCount = 0;
    bool m_IsClose = false;
};
