#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "social/FriendTransactionRecords.h"

class UIPopupWindowStacker;
class UICommonListWindow;
class UICommonMessageWindow;
class SupporterMonsterInfoController;

// The friend requests in two tabs: those sent to the player (accept, refuse, refuse all) and those
// the player sent (withdraw). It works on the friend menu's record, so the menu sees the lists as
// they are now.
class HomeMenuFriendRequestListController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(HomeMenuFriendRequestListController)
public:
    enum eTab : int { Theirs = 0, Mine = 1 };

    std::string prefCommonListWindow = "Templates/UI/CommonListWindowHolder";
    std::string prefWindow = "Templates/Social/FriendRequestListWindow";
    std::string prefButton = "Templates/Social/FriendRow";
    std::string prefSupporterMonsterInfo = "Templates/Quest/Select/SupporterMonsterInfo";
    std::string prefCommonMessage = "Templates/UI/MsgWindowUI";

    // trans: the home menu's window (friend badge); root: the friend menu's window (request badge).
    void Init(UIPopupWindowStacker* stacker, GetFriendRequestListTransaction::Response* response,
              engine::GameObject* trans, int misson_count, engine::GameObject* root);
    void OnClose();

    UICommonListWindow* ListWindow() const { return m_ListWindow.Get(); }
    UICommonMessageWindow* Message() const { return m_Message.Get(); }
    SupporterMonsterInfoController* MonsterInfo() const { return m_MonsterInfo.Get(); }
    bool IsOpen() const { return static_cast<bool>(m_ListWindow); }

private:
    void Open();
    void OnUpdateRow(int tab, int index, engine::GameObject* row);
    void OnUpdateTab(int tab);
    void AskTheirs(const PlayerQuestSupporterInfo& player);
    void AskMine(const PlayerQuestSupporterInfo& player);
    void AskRefuseAll();
    void OpenMonsterInfo(const std::shared_ptr<PlayerQuestSupporterInfo>& player);
    void OnInfoClose();
    void OnConfirmMessageClose();
    void ResetCounts();
    void SetRequestBadge();
    void ShowText(std::string_view key);

    GetFriendRequestListTransaction::Response m_Empty;
    GetFriendRequestListTransaction::Response* m_FriendResponse = &m_Empty;
    engine::Ref<UICommonListWindow> m_ListWindow;
    engine::Ref<UICommonMessageWindow> m_Message;
    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<SupporterMonsterInfoController> m_MonsterInfo;
    engine::Ref<engine::GameObject> m_FriendTextRoot;
    engine::Ref<engine::GameObject> m_FriendThiersRoot;
    PlayerQuestSupporterInfo m_SelectSupporterInfo;
    bool m_IsClose = false;
};
