/*
 * Declares a component that keeps references to the windows of a player search, the list of
 * players and three state flags, and exposes part of that through read-only accessors. Init
 * receives the window stacker, and the two click handlers receive a string value that tells them
 * what was chosen. The windows are held as engine::Ref and handed out as plain pointers, so a
 * caller has to test the result for null before using it.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "social/FriendTransactionRecords.h"

class UIPopupWindowStacker;
class UICommonListWindow;
class UICommonMessageWindow;
class UISetupObject;
class QuestUIResult_Friend;
class SupporterMonsterInfoController;

// Finds players to send friend requests to: those the server recommends, or by name.
class HomeMenuFriendSearchController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(HomeMenuFriendSearchController)
public:
    // The pref strings are public members with default template paths, so an instance can be given
    // other templates before its windows are created.
    std::string prefSelectWindow = "Templates/Social/FriendSearchWindow";
    std::string prefInputWindow = "Templates/Social/FriendSearchInputWindow";
    std::string prefListWindow = "Templates/UI/CommonListWindowHolder";
    std::string prefButton = "Templates/Social/FriendRow";
    std::string prefSupporterMonsterInfo = "Templates/Quest/Select/SupporterMonsterInfo";
    std::string prefCommonMessage = "Templates/UI/MsgWindowUI";

    void Init(UIPopupWindowStacker* stacker);
    void OnClick(const std::string& value);
    void OnClick_Search(const std::string& value);

    UICommonListWindow* ListWindow() const { return m_ListWindow.Get(); }
    UICommonMessageWindow* Message() const { return m_Message.Get(); }
    engine::GameObject* SelectLayout() const;
    engine::GameObject* InputLayout() const;
    QuestUIResult_Friend* FriendRequest() const { return m_FriendRequest.Get(); }
    SupporterMonsterInfoController* MonsterInfo() const { return m_FriendMonsterInfo.Get(); }
    // Returns a reference to the member itself, so it must not be kept longer than this
    // controller.
    const FriendPlayerList& SupporterList() const { return m_SupporterList; }
    bool IsAccessible() const { return m_IsAccessible; }
    // Depends on the select window alone; the input and list windows have no say in it.
    bool IsOpen() const { return static_cast<bool>(m_SelectWindow); }

protected:
    void Update() override;

private:
    void OpenList(const FriendPlayerList& players);
    void OnUpdateRow(int tab, int index, engine::GameObject* row);
    void OpenRequest(int index);
    void OpenMonsterInfo(int index);
    void OnClosed();
    void OnListClose();
    void OnSearchClose();

    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<UICommonMessageWindow> m_Message;
    engine::Ref<UISetupObject> m_SelectWindow;
    engine::Ref<UISetupObject> m_InputWindow;
    engine::Ref<UICommonListWindow> m_ListWindow;
    engine::Ref<QuestUIResult_Friend> m_FriendRequest;
    engine::Ref<SupporterMonsterInfoController> m_FriendMonsterInfo;
    FriendPlayerList m_SupporterList;
    bool m_RequestBackKey = false;
    bool m_IsClose = false;
    bool m_IsAccessible = false;
};
