#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "net/BaseResponse.h"

struct UpdateFarmPlantData {
    bool hasVermin = false;
    std::string verminAppearTime;  // "yyyy-MM-dd HH:mm:ss"
    FIELDS(hasVermin, verminAppearTime)
};

struct UpdateFarmPlantResponse : BaseResponse {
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
    std::optional<std::vector<HarvestFarmPlantData_ItemSet>> itemSet;
    int farmExp = 0;
    bool isDropSkillItem = false;
    FIELDS(itemSet, farmExp, isDropSkillItem)
};

struct HarvestFarmPlantResponse : BaseResponse {
    std::shared_ptr<HarvestFarmPlantData> harvestData;
    FIELDS_BASE(BaseResponse, harvestData)
};
using HarvestFarmPlantResponseDelegate = std::function<void(const HarvestFarmPlantResponse&)>;

// The reward for clearing a friend's vermin; its incentive record comes with the farm screens.
struct FriendFarmIncentiveResponse : BaseResponse {};
using FriendFarmIncentiveResponseDelegate = std::function<void(const FriendFarmIncentiveResponse&)>;
