#pragma once

#include <string>

#include "data/PlayerInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "social/FriendTransactionRecords.h"

class UICommonMessageWindow;
class UISetupObject;

// The paths of the friend window's parts, below its layout.
class QuestUIResult_FriendView : public engine::Behaviour {
    ENGINE_COMPONENT(QuestUIResult_FriendView)
public:
    QuestUIResult_FriendView() = default;
    QuestUIResult_FriendView(const QuestUIResult_FriendView&) = default;

    std::string windowTitle = "Text_title";
    std::string playerName = "Text_name";
    std::string playerRank = "Text_rank";
    std::string monsterName = "Text_monster";
    std::string hpNum = "status/Text_hp";
    std::string apNum = "status/Text_ap";
    std::string atkNum = "status/Text_atk";
    std::string defNum = "status/Text_def";
    std::string wisNum = "status/Text_wis";
    std::string gutNum = "status/Text_gut";
    std::string spdNum = "status/Text_spd";
    std::string linkMonster = "link_monster";

    FIELDS(windowTitle, playerName, playerRank, monsterName, hpNum, apNum, atkNum, defNum, wisNum, gutNum,
           spdNum, linkMonster)

    // The player's name and rank, and the lent monster's name, status and a new thumbnail.
    void Show(const PlayerQuestSupporterInfo& info) const;
};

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
