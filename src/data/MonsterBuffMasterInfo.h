#pragma once

#include "data/BuffEnums.h"
#include "engine/data/Fields.h"

// The category of a buff kind. Key: buffType.
struct MonsterBuffMasterInfo {
    eBuffType buffType = eBuffType::HPMaxUp;
    eBuffCategory buffCategory = eBuffCategory::Bad;

    FIELDS(buffType, buffCategory)
};
