/*
 * Stateless helpers for what an enemy party consists of and what beating it yields. Everything is
 * static, and results come back as master references or plain numbers, so the caller has to apply
 * them. References can be null and need a test before use.
 */
#pragma once

#include <vector>

#include "battle/engine/BattleMasterInfo.h"
#include "data/MasterList.h"

// Enemy party lookups, reward draws and experience of a won battle.
class BattleLogic {
public:
    // The bonus is this base plus SkillBoostExpBonus per boost, cut off at the limit; a count
    // below 1 gives 0 and not the base.
    static constexpr int SkillBoostExpBonusBase = 25;
    static constexpr int SkillBoostExpBonus = 25;
    static constexpr int SkillBoostExpBonusLimit = 500;
    static constexpr int ContinuePrice = 10;

    static MasterRef<EnemyPartyMasterInfo> GetEnemyPartyMasterInfo(int enemyPartyID);
    static MasterRef<EnemyMasterInfo> GetEnemyMasterInfo(int enemyID);
    static MasterRef<EnemyPartyRewardGroupMasterInfo> GetEnemyPartyRewardGroupMasterInfo(int id);
    static std::vector<MasterRef<EnemyPartyRewardGroupMasterInfo>> GetEnemyPartyRewardGroupMasterInfoList(
        int enemyPartyID);
    static MasterRef<EnemyPartyRewardMasterInfo> GetEnemyPartyRewardMasterInfo(int enemyPartyRewardID);
    static std::vector<MasterRef<EnemyPartyRewardMasterInfo>> GetEnemyPartyRewardMasterInfoList(
        int rewardGroupID);
    static std::vector<MasterRef<EnemyMasterInfo>> GetEnemyMasterInfoListOfParty(
        const EnemyPartyMasterInfo& enemyPartyMast);

    // Drawn by dropRate: a share of 1.0 each; rates summing below 1 leave a chance of nothing.
    static MasterRef<EnemyPartyRewardGroupMasterInfo> GetRandomEnemyPartyRewardGroupMasterInfoList(
        int enemyPartyID);
    static MasterRef<EnemyPartyRewardMasterInfo> GetRandomEnemyPartyRewardMasterInfo(int rewardGroupID);
    // Draws twice, so the chances multiply: if groups sum to 0.5 and the rewards of each group to
    // 0.5, only a quarter of the calls give a reward.
    static MasterRef<EnemyPartyRewardMasterInfo> GetRandomEnemyPartyRewardMasterInfoWithEnemyPartyID(
        int enemyPartyID);

    // partyMemberLevel: the member's level.
    static int CalcBattleExp(int partyMemberLevel,
                             const std::vector<MasterRef<EnemyMasterInfo>>& enemyMastList);
    static int CalcBattleExpSkillBoostCountBonus(int skillBoostBonusCount);
};
