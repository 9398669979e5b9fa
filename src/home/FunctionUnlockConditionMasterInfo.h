#pragma once

#include "engine/data/Fields.h"

// The home features that open only after progress.
enum class eFunction : int {
    Monster = 0,
    Farm = 1,
    Arena = 2,
    Summon = 3,
};

enum class eFunctionUnlockConditionType : int {
    ClearQuest = 0,
};

// One condition of a feature; ClearQuest names the quest that must be cleared.
struct FunctionUnlockConditionMasterInfo {
    int functionUnlockConditionID = 0;
    eFunction function = eFunction::Monster;
    eFunctionUnlockConditionType conditionType = eFunctionUnlockConditionType::ClearQuest;
    int conditionParam = 0;

    FIELDS(functionUnlockConditionID, function, conditionType, conditionParam)
};
