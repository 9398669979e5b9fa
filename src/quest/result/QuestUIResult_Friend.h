#pragma once

#include <string>

#include "data/PlayerInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "quest/result/QuestUIResult_FriendView.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "social/FriendTransactionRecords.h"

class UICommonMessageWindow;
class UISetupObject;

// Offers a friend request to another player (the quest's supporter, or a searched player) and
// shows how the request went.
class QuestUIResult_Friend : public engine::Behaviour {
    ENGINE_COMPONENT(QuestUIResult_Friend)
public:
    QuestUIResult_Friend() = default;
    // A copy takes the settings only; the run's state starts afresh.
    QuestUIResult_Friend(const QuestUIResult_Friend& other)
        : engine::Behaviour(other),
          prefFriendWindow(other.prefFriendWindow),
          prefCommonMsg(other.prefCommonMsg) {}

    std::string prefFriendWindow = "Templates/Quest/Result/FriendWindow";
    std::string prefCommonMsg = "Templates/UI/MsgWindowUI";

    FIELDS(prefFriendWindow, prefCommonMsg)

    static constexpr const char* kTemplate = "Templates/Quest/Result/Friend";
    // The window from its template under `parent`; none when the template is missing.
    static QuestUIResult_Friend* Create(engine::Transform* parent);

    void Init(const PlayerInfo& player_info);
    void Init(const PlayerQuestSupporterInfo& supporter_info);
    bool IsEnd() const { return m_IsEnd; }
    void OnClick(const std::string& value);
    void Close();
    void OnBackClose();

    UISetupObject* Window() const { return m_Setup.Get(); }
    UICommonMessageWindow* Message() const { return m_CommonMsg.Get(); }
    bool IsRequesting() const { return m_Requesting; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnReply(const RequestFriendTransaction::Response& response);

    engine::Ref<UISetupObject> m_Setup;
    engine::Ref<UICommonMessageWindow> m_CommonMsg;
    PlayerQuestSupporterInfo m_SupporterInfo;
    bool m_IsEnd = false;
    bool m_Requesting = false;
    bool m_Closing = false;
};
