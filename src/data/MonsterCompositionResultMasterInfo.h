#pragma once

#include "data/MonsterEnums.h"
#include "engine/data/Fields.h"

// One composition outcome. Key: resultType. The server draws the outcome; the client reads expRate.
struct MonsterCompositionResultMasterInfo {
    eMonsterCompositionResultType resultType = eMonsterCompositionResultType::Success;
    float expRate = 0.0f;
    float happenRate = 0.0f;
    float happenRateParam = 0.0f;

    FIELDS(resultType, expRate, happenRate, happenRateParam)
};
