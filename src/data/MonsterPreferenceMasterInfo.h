#pragma once

#include "data/FeedEnums.h"
#include "data/MonsterEnums.h"
#include "engine/data/Fields.h"

// What one feed gives by how much the monster likes it. Key: (preference, quality).
struct MonsterFeedPreferenceMasterInfo {
    eMonsterFeedPreference preference = eMonsterFeedPreference::Hate;
    eBuddyExpFeedQuality quality = eBuddyExpFeedQuality::Average;
    int buddyExp = 0;
    float manureDropNum = 0.0f;

    FIELDS(preference, quality, buddyExp, manureDropNum)
};

// How monsters of a category like a feed category. Key: (monsterCategory, feedCategory).
struct MonsterCategoryPreferenceMasterInfo {
    eMonsterCategory monsterCategory = eMonsterCategory::Wolf;
    eFeedCategory feedCategory = eFeedCategory::Vegetable;
    eMonsterFeedPreference preference = eMonsterFeedPreference::Hate;

    FIELDS(monsterCategory, feedCategory, preference)
};
