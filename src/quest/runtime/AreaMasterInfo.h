#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "quest/runtime/QuestEnums.h"

// A world of the world map.
struct AreaWorldMasterInfo {
    int worldID = 0;
    std::string worldName;
    bool open = false;
    int seaType = 0;

    FIELDS(worldID, worldName, open, seaType)
};

// An area of a world and its place on the world's map.
struct AreaMasterInfo {
    int worldID = 0;
    int areaID = 0;
    std::string areaName;
    float locationX = 0.0f;
    float locationY = 0.0f;
    float locationZ = 0.0f;
    bool open = false;

    FIELDS(worldID, areaID, areaName, locationX, locationY, locationZ, open)
};

// Places a quest in an area at one difficulty; list order is the quest order of the area.
struct AreaQuestMasterInfo {
    int worldID = 0;
    int areaID = 0;
    eQuestDifficulty difficulty = eQuestDifficulty::Normal;
    int questID = 0;

    FIELDS(worldID, areaID, difficulty, questID)
};

// ClearQuest: quest conditionParam must be cleared before the area opens at that difficulty.
struct AreaUnlockConditionMasterInfo {
    int areaUnlockConditionID = 0;
    int worldID = 0;
    int areaID = 0;
    eQuestDifficulty difficulty = eQuestDifficulty::Normal;
    eAreaUnlockConditionType conditionType = eAreaUnlockConditionType::ClearQuest;
    int conditionParam = 0;

    FIELDS(areaUnlockConditionID, worldID, areaID, difficulty, conditionType, conditionParam)
};

// ClearQuest: quest conditionParam must be cleared before the world opens at that difficulty.
struct WorldUnlockConditionMasterInfo {
    int worldUnlockConditionID = 0;
    int worldID = 0;
    eQuestDifficulty difficulty = eQuestDifficulty::Normal;
    eWorldUnlockConditionType conditionType = eWorldUnlockConditionType::ClearQuest;
    int conditionParam = 0;

    FIELDS(worldUnlockConditionID, worldID, difficulty, conditionType, conditionParam)
};
