/*
 * Gives battle code one shared place to read effect, enemy, enemy party and party reward masters.
 * The lists are put in through the setters and then read whole or by key. Lookups search only what
 * has been set so far, so loading has to come before use. The class has no locking of its own.
 */
#pragma once

#include "battle/engine/BattleMasterInfo.h"
#include "data/MasterList.h"

// The battle effect and enemy masters, held for the whole run. Each setter keeps the very
// list it is given (none stays none) and each getter hands that list back.
class BattleDataManager {
public:
    // The way to reach the shared object, since outside code cannot construct one.
    static BattleDataManager* Instance();

    // The setters do not check one list against another, so they can be called in any order.
    void SetBattleEffectMasterInfoList(MasterList<BattleEffectMasterInfo> list);
    void SetEnemyMasterInfoList(MasterList<EnemyMasterInfo> list);
    void SetEnemyPartyMasterInfoList(MasterList<EnemyPartyMasterInfo> list);
    void SetEnemyPartyRewardGroupMasterInfoList(MasterList<EnemyPartyRewardGroupMasterInfo> list);
    void SetEnemyPartyRewardMasterInfoList(MasterList<EnemyPartyRewardMasterInfo> list);

    // Returns a reference to the member, not a copy. A later call to the matching setter changes
    // what a kept reference shows.
    const MasterList<BattleEffectMasterInfo>& GetBattleEffectMasterInfoList() const {
        return battleEffectMasterInfoList;
    }
    const MasterList<EnemyMasterInfo>& GetEnemyMasterInfoList() const { return enemyMasterInfoList; }
    const MasterList<EnemyPartyMasterInfo>& GetEnemyPartyMasterInfoList() const {
        return enemyPartyMasterInfoList;
    }
    const MasterList<EnemyPartyRewardGroupMasterInfo>& GetEnemyPartyRewardGroupMasterInfoList() const {
        return enemyPartyRewardGroupMasterInfoList;
    }
    const MasterList<EnemyPartyRewardMasterInfo>& GetEnemyPartyRewardMasterInfoList() const {
        return enemyPartyRewardMasterInfoList;
    }

    // The first record of that key, or none; list lookups give every such record in list order.
    MasterRef<BattleEffectMasterInfo> GetBattleEffectMasterInfo(eBattleEffect battleEffect) const;
    MasterRef<EnemyMasterInfo> GetEnemyMasterInfo(int enemyID) const;
    MasterRef<EnemyPartyMasterInfo> GetEnemyPartyMasterInfo(int enemyPartyID) const;
    MasterRef<EnemyPartyRewardGroupMasterInfo> GetEnemyPartyRewardGroupMasterInfo(
        int enemyPartyRewardGroupID) const;
    // Keyed by the party, whereas the single lookup above is keyed by the group itself.
    std::vector<MasterRef<EnemyPartyRewardGroupMasterInfo>> GetEnemyPartyRewardGroupMasterInfoList(
        int enemyPartyID) const;
    MasterRef<EnemyPartyRewardMasterInfo> GetEnemyPartyRewardMasterInfo(int enemyPartyRewardID) const;
    std::vector<MasterRef<EnemyPartyRewardMasterInfo>> GetEnemyPartyRewardMasterInfoList(
        int rewardGroupID) const;

private:
    // Private, with the registry as a friend, so that the registry can create the object and other
    // classes cannot.
    BattleDataManager() = default;
    friend class ServiceRegistry;

    // Default-constructed until the matching setter runs; no list is loaded here.
    MasterList<BattleEffectMasterInfo> battleEffectMasterInfoList;
    MasterList<EnemyMasterInfo> enemyMasterInfoList;
    MasterList<EnemyPartyMasterInfo> enemyPartyMasterInfoList;
    MasterList<EnemyPartyRewardGroupMasterInfo> enemyPartyRewardGroupMasterInfoList;
    MasterList<EnemyPartyRewardMasterInfo> enemyPartyRewardMasterInfoList;
};
