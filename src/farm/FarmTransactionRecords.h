/*
 * Holds the data that farm replies carry. Each response adds one shared pointer to BaseResponse,
 * and the data behind it is a plain record that lists its members in FIELDS.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "frame/ObjectInfo.h"
#include "net/BaseResponse.h"

struct UpdateFarmPlantData {
    bool hasVermin = false;
    std::string verminAppearTime;  // "yyyy-MM-dd HH:mm:ss"
    FIELDS(hasVermin, verminAppearTime)
};

struct UpdateFarmPlantResponse : BaseResponse {
    // Null when the reply brought no vermin data; FarmTransactionManager then plants without
    // vermin.
    std::shared_ptr<UpdateFarmPlantData> verminData;
    FIELDS_BASE(BaseResponse, verminData)
};
using UpdateFarmPlantResponseDelegate = std::function<void(const UpdateFarmPlantResponse&)>;

struct HarvestFarmPlantData_ItemSet {
    int itemID = 0;
    int itemNum = 0;
    FIELDS(itemID, itemNum)
};

struct HarvestFarmPlantData {
    // An absent set means that no items are added and no rows are listed; the rest of the harvest
    // still applies.
    std::optional<std::vector<HarvestFarmPlantData_ItemSet>> itemSet;
    // The farm's new total, not a gain or a loss: it replaces the old value. With 80 before and 50
    // here, the harvest took 30.
    int farmExp = 0;
    // When true, the harvest screen also clears the farm's manure item and manure experience.
    bool isDropSkillItem = false;
    FIELDS(itemSet, farmExp, isDropSkillItem)
};

struct HarvestFarmPlantResponse : BaseResponse {
    std::shared_ptr<HarvestFarmPlantData> harvestData;
    FIELDS_BASE(BaseResponse, harvestData)
};
using HarvestFarmPlantResponseDelegate = std::function<void(const HarvestFarmPlantResponse&)>;

// The reward for clearing the vermin on a friend's farm.
struct FriendFarmIncentiveMasterInfo {
    int IncentiveID = 0;
    int VerminNum = 0;
    eObjectType Category = eObjectType::Item;
    int ItemID = 0;
    int ItemNum = 0;
    float Rate = 0.0f;
    FIELDS(IncentiveID, VerminNum, Category, ItemID, ItemNum, Rate)
};

struct FriendFarmIncentiveResponse : BaseResponse {
    std::shared_ptr<FriendFarmIncentiveMasterInfo> incentiveData;
    FIELDS_BASE(BaseResponse, incentiveData)
};
using FriendFarmIncentiveResponseDelegate = std::function<void(const FriendFarmIncentiveResponse&)>;
