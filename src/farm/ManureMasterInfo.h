#pragma once

#include "engine/data/Fields.h"

enum class eManureCategory : int {
    FarmExp = 0,
    SkillExp = 1,
};

// A manure item (category Manure). Normal manure raises the farm; a skill manure is made from a
// skill feed and raises that feed's skill.
struct ManureMasterInfo {
    int itemID = 0;
    // Despite its name, the item id of the skill feed the manure is made from; 0 for normal manure.
    int skillID = 0;
    // Amount that one piece gives.
    int num = 0;

    eManureCategory subCategory() const {
        return skillID > 0 ? eManureCategory::SkillExp : eManureCategory::FarmExp;
    }
    int skillFeedItemID() const { return skillID; }

    FIELDS(itemID, skillID, num, GETTER(subCategory), GETTER(skillFeedItemID))
};

// The manure experience of one manure rank.
struct ManureRankMasterInfo {
    int manureRank = 0;
    int manureExp = 0;

    FIELDS(manureRank, manureExp)
};
