#pragma once

#include "data/ItemEnums.h"
#include "engine/data/Fields.h"

// A usable item (category Others).
struct OthersItemMasterInfo {
    int itemID = 0;
    // Pieces that can be taken into a quest; 0 when it cannot be taken.
    int portableNum = 0;
    // The active skill performed when used in battle; 0 when it cannot be used there.
    int activeSkillID = 0;

    FIELDS(itemID, portableNum, activeSkillID)
};

// One effect of a usable item.
struct OthersItemEffectMasterInfo {
    int othersItemEffectID = 0;
    int itemID = 0;
    eOthersItemEffectType effectType = eOthersItemEffectType::HPHeal;
    int effectParam_1 = 0;
    int effectParam_2 = 0;
    int effectParam_3 = 0;
    int effectParam_4 = 0;

    FIELDS(othersItemEffectID, itemID, effectType, effectParam_1, effectParam_2, effectParam_3, effectParam_4)
};
