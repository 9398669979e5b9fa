#pragma once

#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"

// Play and clear counts of one quest.
struct PlayerQuestInfo {
    int userID = 0;
    int questID = 0;
    int playCount = 0;
    int clearCount = 0;
    engine::DateTime clearTime;

    bool IsClear() const { return clearCount > 0; }
    bool IsCheck() const { return playCount > 0; }

    FIELDS(userID, questID, playCount, clearCount, clearTime)
};

// A random battle drawn for the running quest.
struct PlayerQuestRandomBattleInfo {
    int userID = 0;
    int randomBattleCount = 0;
    int randomBattleID = 0;

    FIELDS(userID, randomBattleCount, randomBattleID)
};

// A random reward drawn for the running quest.
struct PlayerQuestRandomRewardInfo {
    int userID = 0;
    int questRandomRewardID = 0;
    int number = 0;
    int conditionParam = 0;
    int rewardID = 0;

    FIELDS(userID, questRandomRewardID, number, conditionParam, rewardID)
};
