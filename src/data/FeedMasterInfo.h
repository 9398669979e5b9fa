#pragma once

#include <string>

#include "data/FeedEnums.h"
#include "data/ItemEnums.h"
#include "engine/data/Fields.h"

// A feed item: grown on the farm and fed to monsters.
struct FeedMasterInfo {
    int itemID = 0;
    std::string modelName;
    eFeedCategory subCategory = eFeedCategory::Vegetable;
    // Growing time of one piece on the farm, in minutes.
    float harvestTime = 0.0f;
    int farmRank = 0;
    // 0 is the normal rank.
    int feedRank = 0;

    // The UI text naming the feed's kind; empty for a kind without one (Max and beyond).
    std::string subCategoryName() const;

    FIELDS(itemID, modelName, subCategory, harvestTime, farmRank, feedRank, GETTER(subCategoryName))
};

// One effect of feeding an item; the effect type fixes what the four parameters mean.
struct FeedEffectMasterInfo {
    int feedEffectID = 0;
    int itemID = 0;
    eFeedEffectType effectType = eFeedEffectType::BuddyExp;
    int effectParam_1 = 0;
    int effectParam_2 = 0;
    int effectParam_3 = 0;
    int effectParam_4 = 0;

    // Parameters 0 to 3; 0 for any other index.
    int GetParam(int index) const;
    // Each gives its fallback when the effect is of another type.
    int GetVarietyID() const { return effectType == eFeedEffectType::BuddyExp ? effectParam_1 : 0; }
    eBuddyExpFeedQuality GetQuality() const {
        return effectType == eFeedEffectType::BuddyExp ? static_cast<eBuddyExpFeedQuality>(effectParam_2)
                                                       : static_cast<eBuddyExpFeedQuality>(-1);
    }
    int GetSkillID() const { return effectType == eFeedEffectType::Skill ? effectParam_1 : 0; }
    eStatusFeedType GetStatusType() const {
        return effectType == eFeedEffectType::Status ? static_cast<eStatusFeedType>(effectParam_1)
                                                     : static_cast<eStatusFeedType>(-1);
    }
    int GetStatusValue() const { return effectType == eFeedEffectType::Status ? effectParam_2 : 0; }
    int GetPersonalityID() const { return effectType == eFeedEffectType::Personality ? effectParam_1 : 0; }

    FIELDS(feedEffectID, itemID, effectType, effectParam_1, effectParam_2, effectParam_3, effectParam_4)
};

// The text shown for a status feed.
struct FeedStatusMasterInfo {
    int itemID = 0;
    int textID = 0;
    std::string statusText;

    FIELDS(itemID, textID, statusText)
};
