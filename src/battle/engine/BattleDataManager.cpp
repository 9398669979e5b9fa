#include "battle/engine/BattleDataManager.h"

#include <utility>

BattleDataManager* BattleDataManager::Instance() {
    if (!instance) instance = new BattleDataManager();
    return instance;
}

void BattleDataManager::SetBattleEffectMasterInfoList(MasterList<BattleEffectMasterInfo> list) {
    battleEffectMasterInfoList = std::move(list);
}

void BattleDataManager::SetEnemyMasterInfoList(MasterList<EnemyMasterInfo> list) {
    enemyMasterInfoList = std::move(list);
}

void BattleDataManager::SetEnemyPartyMasterInfoList(MasterList<EnemyPartyMasterInfo> list) {
    enemyPartyMasterInfoList = std::move(list);
}

void BattleDataManager::SetEnemyPartyRewardGroupMasterInfoList(
    MasterList<EnemyPartyRewardGroupMasterInfo> list) {
    enemyPartyRewardGroupMasterInfoList = std::move(list);
}

void BattleDataManager::SetEnemyPartyRewardMasterInfoList(MasterList<EnemyPartyRewardMasterInfo> list) {
    enemyPartyRewardMasterInfoList = std::move(list);
}
