/*
 * Stores the raid boss master lists for the rest of the game to read. Each setter takes its list
 * by value and moves it into the member, replacing the former list as a whole; nothing is merged,
 * checked or sorted.
 */
#include "events/RaidBossDataManager.h"

#include "frame/ServiceRegistry.h"

#include <utility>

RaidBossDataManager* RaidBossDataManager::Instance() {
    return &ServiceRegistry::Get<RaidBossDataManager>();
}

void RaidBossDataManager::SetRaidBossMasterInfoList(MasterList<RaidBossMasterInfo> list) {
    // Taking the list by value lets a caller move its own in without a copy, or pass one it wants
    // to keep.
    raidBossMasterInfoList = std::move(list);
}

void RaidBossDataManager::SetRaidBossEncounterRewardMasterInfoList(
    MasterList<RaidBossEncounterRewardMasterInfo> list) {
    raidBossEncounterRewardMasterInfoList = std::move(list);
}

void RaidBossDataManager::SetRaidBossWinRewardMasterInfoList(MasterList<RaidBossWinRewardMasterInfo> list) {
    raidBossWinRewardMasterInfoList = std::move(list);
}

void RaidBossDataManager::SetRaidBossBattleBonusMasterInfoList(
    MasterList<RaidBossBattleBonusMasterInfo> list) {
    raidBossBattleBonusMasterInfoList = std::move(list);
}

void RaidBossDataManager::SetRaidBossMonsterMasterInfoList(MasterList<RaidBossMonsterMasterInfo> list) {
    raidBossMonsterMasterInfoList = std::move(list);
}

void RaidBossDataManager::SetRaidBossMonsterGrowthMasterInfoList(
    MasterList<RaidBossMonsterGrowthMasterInfo> list) {
    raidBossMonsterGrowthMasterInfoList = std::move(list);
}
