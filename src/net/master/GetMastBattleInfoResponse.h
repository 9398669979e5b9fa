#pragma once

#include <string_view>

#include "battle/engine/BattleMasterInfo.h"
#include "data/MasterList.h"
#include "net/BaseResponse.h"

// Reply of "Game/Version/GetMastBattleInfo.php": the battle effect and enemy masters.
struct GetMastBattleInfoResponse : BaseResponse {
    MasterList<BattleEffectMasterInfo> battleEffectMasterInfoList;
    MasterList<EnemyMasterInfo> enemyMasterInfoList;
    MasterList<EnemyPartyMasterInfo> enemyPartyMasterInfoList;
    MasterList<EnemyPartyRewardGroupMasterInfo> enemyPartyRewardGroupMasterInfoList;
    MasterList<EnemyPartyRewardMasterInfo> enemyPartyRewardMasterInfoList;

    FIELDS_BASE(BaseResponse, battleEffectMasterInfoList, enemyMasterInfoList, enemyPartyMasterInfoList,
                enemyPartyRewardGroupMasterInfoList, enemyPartyRewardMasterInfoList)
};

// Hands every member to BattleDataManager, in member order; an absent member is logged as
// "<key> is null." and set as absent.
void ApplyMastBattleInfo(const GetMastBattleInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastBattleInfo(std::string_view json);
