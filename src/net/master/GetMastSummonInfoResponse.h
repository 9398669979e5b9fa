#pragma once

#include <string_view>

#include "data/MasterList.h"
#include "net/BaseResponse.h"
#include "summon/SummonMasterInfo.h"

// Reply of "Game/Version/GetMastSummonInfo.php": the summon and summon shop masters.
struct GetMastSummonInfoResponse : BaseResponse {
    MasterList<SummonMasterInfo> summonMasterInfoList;
    MasterList<SummonPrizeMasterInfo> summonPrizeMasterInfoList;
    MasterList<SummonMonsterMasterInfo> summonMonsterMasterInfoList;
    MasterList<SummonShopMasterInfo> summonShopMasterInfoList;
    MasterList<SummonShopUnlockConditionMasterInfo> summonShopUnlockConditionMasterInfoList;

    FIELDS_BASE(BaseResponse, summonMasterInfoList, summonPrizeMasterInfoList, summonMonsterMasterInfoList,
                summonShopMasterInfoList, summonShopUnlockConditionMasterInfoList)
};

// Hands every member to SummonDataManager, in member order; an absent member is logged as
// "<key> is null." and set as absent.
void ApplyMastSummonInfo(const GetMastSummonInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastSummonInfo(std::string_view json);
