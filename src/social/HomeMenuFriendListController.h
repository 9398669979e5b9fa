#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "social/FriendTransactionRecords.h"

class UIPopupWindowStacker;
class UICommonListWindow;
class UICommonMessageWindow;
class UISetupObject;
class SupporterMonsterInfoController;
namespace engine {
class Button;
}

// The player's friends against the friend maximum; a friend's window removes the friend or
// exterminates the vermin on the friend's farm.
class HomeMenuFriendListController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(HomeMenuFriendListController)
public:
    std::string prefCommonListWindow = "Templates/UI/CommonListWindowHolder";
    std::string prefButton = "Templates/Social/FriendRow";
    std::string prefSupporterInfo = "Templates/Social/FriendInfoWindow";
    std::string prefSupporterMonsterInfo = "Templates/Quest/Select/SupporterMonsterInfo";
    std::string prefCommonMessage = "Templates/UI/MsgWindowUI";

    void Init(UIPopupWindowStacker* stacker);
    void RequestFriendList();

    UICommonListWindow* ListWindow() const { return m_ListWindow.Get(); }
    UICommonMessageWindow* Message() const { return m_Message.Get(); }
    engine::GameObject* FriendWindow() const;
    SupporterMonsterInfoController* MonsterInfo() const { return m_SupporterMonsterInfo.Get(); }
    const GetFriendListTransaction::Response& Response() const { return m_Response; }
    int MaxFriendNum() const { return m_MaxFriendNum; }
    bool IsOpen() const { return static_cast<bool>(m_ListWindow); }

private:
    void Open();
    void OnUpdateRow(int tab, int index, engine::GameObject* row);
    void OpenFriendWindow(int index);
    void OpenMonsterInfo(int index);
    void OnInfoClose();
    void OnClickSupporterInfo(const std::string& value);
    void EraseVermin();
    void CloseFriendWindow(bool refetch);
    void OnFriendListClose();

    GetFriendListTransaction::Response m_Response;
    engine::Ref<UICommonListWindow> m_ListWindow;
    engine::Ref<UICommonMessageWindow> m_Message;
    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<UISetupObject> m_FriendWindow;
    engine::Ref<SupporterMonsterInfoController> m_SupporterMonsterInfo;
    engine::Ref<engine::Button> verminButton;
    PlayerQuestSupporterInfo m_SelectSupporterInfo;
    int m_MaxFriendNum = 0;
    bool m_IsClose = false;
    bool m_Requesting = false;
};
