/*
 * Stores five master lists and answers lookups by searching them with a key test. A setter
 * replaces its whole list, and later lookups search whatever was set last. For rewards there are
 * two kinds of lookup: by a record's own ID, which gives one record, and by the ID of what it
 * belongs to, which gives several. Party ID leads to reward groups, and reward group ID leads to
 * rewards.
 */
#include "battle/engine/BattleDataManager.h"

#include "frame/ServiceRegistry.h"

#include <utility>

// The object belongs to the registry. The caller gets a borrowed pointer and must not delete it.
BattleDataManager* BattleDataManager::Instance() {
    return &ServiceRegistry::Get<BattleDataManager>();
}

// Taken by value and moved into the member, so a caller that passes a named list keeps its own.
// Nothing is merged: the earlier list is dropped. The other setters work the same way.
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

MasterRef<BattleEffectMasterInfo> BattleDataManager::GetBattleEffectMasterInfo(
    eBattleEffect battleEffect) const {
    return master::FindFirst(battleEffectMasterInfoList,
                             [&](const BattleEffectMasterInfo& r) { return r.battleEffect == battleEffect; });
}

MasterRef<EnemyMasterInfo> BattleDataManager::GetEnemyMasterInfo(int enemyID) const {
    return master::FindFirst(enemyMasterInfoList,
                             [&](const EnemyMasterInfo& r) { return r.enemyID == enemyID; });
}

MasterRef<EnemyPartyMasterInfo> BattleDataManager::GetEnemyPartyMasterInfo(int enemyPartyID) const {
    return master::FindFirst(enemyPartyMasterInfoList,
                             [&](const EnemyPartyMasterInfo& r) { return r.enemyPartyID == enemyPartyID; });
}

// Matches the group's own ID. The list version below takes a party ID instead; both are plain
// ints, so the compiler will not catch a mix-up.
MasterRef<EnemyPartyRewardGroupMasterInfo> BattleDataManager::GetEnemyPartyRewardGroupMasterInfo(
    int enemyPartyRewardGroupID) const {
    return master::FindFirst(enemyPartyRewardGroupMasterInfoList,
                             [&](const EnemyPartyRewardGroupMasterInfo& r) {
                                 return r.enemyPartyRewardGroupID == enemyPartyRewardGroupID;
                             });
}

// One party can have several groups. If the groups with IDs 1 and 2 both carry party ID 7, asking
// for 7 gives both.
std::vector<MasterRef<EnemyPartyRewardGroupMasterInfo>>
BattleDataManager::GetEnemyPartyRewardGroupMasterInfoList(int enemyPartyID) const {
    return master::FindAll(
        enemyPartyRewardGroupMasterInfoList,
        [&](const EnemyPartyRewardGroupMasterInfo& r) { return r.enemyPartyID == enemyPartyID; });
}

// Matches the single reward's ID, not the ID of its group.
MasterRef<EnemyPartyRewardMasterInfo> BattleDataManager::GetEnemyPartyRewardMasterInfo(
    int enemyPartyRewardID) const {
    return master::FindFirst(enemyPartyRewardMasterInfoList, [&](const EnemyPartyRewardMasterInfo& r) {
        return r.enemyPartyRewardID == enemyPartyRewardID;
    });
}

// Matches the group that a reward belongs to, so the result holds that group's rewards and is
// empty when no record carries the ID.
std::vector<MasterRef<EnemyPartyRewardMasterInfo>> BattleDataManager::GetEnemyPartyRewardMasterInfoList(
    int rewardGroupID) const {
    return master::FindAll(enemyPartyRewardMasterInfoList, [&](const EnemyPartyRewardMasterInfo& r) {
        return r.rewardGroupID == rewardGroupID;
    });
}
