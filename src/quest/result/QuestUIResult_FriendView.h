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
