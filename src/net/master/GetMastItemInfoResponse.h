#pragma once

#include <string_view>

#include "data/BonusTicketMasterInfo.h"
#include "data/FeedMasterInfo.h"
#include "data/ItemMasterInfo.h"
#include "data/MasterList.h"
#include "data/OthersItemMasterInfo.h"
#include "farm/ManureMasterInfo.h"
#include "net/BaseResponse.h"

// Reply of "Game/Version/GetMastItemInfo.php": the ten item master tables.
struct GetMastItemInfoResponse : BaseResponse {
    MasterList<FeedEffectMasterInfo> feedEffectMasterInfoList;
    MasterList<FeedMasterInfo> feedMasterInfoList;
    MasterList<FeedStatusMasterInfo> feedStatusMasterInfoList;
    MasterList<ItemMasterInfo> itemMasterInfoList;
    MasterList<ManureMasterInfo> manureMasterInfoList;
    MasterList<ManureRankMasterInfo> manureRankMasterInfoList;
    MasterList<OthersItemEffectMasterInfo> othersItemEffectMasterInfoList;
    MasterList<OthersItemMasterInfo> othersItemMasterInfoList;
    MasterList<SpecialItemMasterInfo> specialItemMasterInfoList;
    MasterList<BonusTicketMasterInfo> bonusTicketMasterInfoList;

    FIELDS_BASE(BaseResponse, feedEffectMasterInfoList, feedMasterInfoList, feedStatusMasterInfoList,
                itemMasterInfoList, manureMasterInfoList, manureRankMasterInfoList,
                othersItemEffectMasterInfoList, othersItemMasterInfoList, specialItemMasterInfoList,
                bonusTicketMasterInfoList)
};

// Hands every list to ItemDataManager, in member order; an absent member is logged as
// "<key> is null." and set as absent.
void ApplyMastItemInfo(const GetMastItemInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastItemInfo(std::string_view json);
