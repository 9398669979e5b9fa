#pragma once

#include <string_view>

#include "data/MasterList.h"
#include "events/RaidBossMasterInfo.h"
#include "net/BaseResponse.h"

// Reply of "Game/Version/GetMastRaidBossInfo.php": the raid boss masters.
struct GetMastRaidBossInfoResponse : BaseResponse {
    MasterList<RaidBossMasterInfo> raidBossMasterInfoList;
    MasterList<RaidBossEncounterRewardMasterInfo> raidBossEncounterRewardMasterInfoList;
    MasterList<RaidBossWinRewardMasterInfo> raidBossWinRewardMasterInfoList;
    MasterList<RaidBossBattleBonusMasterInfo> raidBossBattleBonusMasterInfoList;
    MasterList<RaidBossMonsterMasterInfo> raidBossMonsterMasterInfoList;
    MasterList<RaidBossMonsterGrowthMasterInfo> raidBossMonsterGrowthMasterInfoList;

    FIELDS_BASE(BaseResponse, raidBossMasterInfoList, raidBossEncounterRewardMasterInfoList,
                raidBossWinRewardMasterInfoList, raidBossBattleBonusMasterInfoList,
                raidBossMonsterMasterInfoList, raidBossMonsterGrowthMasterInfoList)
};

// Hands every member to RaidBossDataManager, in member order; an absent member is logged as
// "<key> is null." and set as absent.
void ApplyMastRaidBossInfo(const GetMastRaidBossInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastRaidBossInfo(std::string_view json);
