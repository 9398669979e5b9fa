/*
 * Looks up enemy parties and their rewards, draws rewards by rate and works out battle experience.
 * The plain getters forward to the BattleDataManager singleton, which must exist before any of
 * them is called. A reward takes two steps, first a group for the party, then a reward within that
 * group. The experience formulas read only their arguments.
 */
#include "battle/engine/BattleLogic.h"

#include <algorithm>

#include "battle/engine/BattleDataManager.h"
#include "data/CommonLogic.h"

namespace {
BattleDataManager& DM() {
    return *BattleDataManager::Instance();
}

// Walks the list taking each dropRate off one roll, and the entry that brings it to zero or below
// wins. With rates 0.5 and 0.3, a roll of 0.7 leaves 0.2, then -0.1, so the second is drawn; a
// roll of 0.9 outlasts both and gives null.
template <class T>
MasterRef<T> DrawByRate(const std::vector<MasterRef<T>>& list) {
    float r = CommonLogic::RandomFloat();
    for (const auto& c : list) {
        r -= c->dropRate;
        if (r <= 0.0f) return c;
    }
    return nullptr;
}
}  // namespace

MasterRef<EnemyPartyMasterInfo> BattleLogic::GetEnemyPartyMasterInfo(int id) {
    return DM().GetEnemyPartyMasterInfo(id);
}
MasterRef<EnemyMasterInfo> BattleLogic::GetEnemyMasterInfo(int id) {
    return DM().GetEnemyMasterInfo(id);
}
MasterRef<EnemyPartyRewardGroupMasterInfo> BattleLogic::GetEnemyPartyRewardGroupMasterInfo(int id) {
    return DM().GetEnemyPartyRewardGroupMasterInfo(id);
}
std::vector<MasterRef<EnemyPartyRewardGroupMasterInfo>> BattleLogic::GetEnemyPartyRewardGroupMasterInfoList(
    int id) {
    return DM().GetEnemyPartyRewardGroupMasterInfoList(id);
}
MasterRef<EnemyPartyRewardMasterInfo> BattleLogic::GetEnemyPartyRewardMasterInfo(int id) {
    return DM().GetEnemyPartyRewardMasterInfo(id);
}
std::vector<MasterRef<EnemyPartyRewardMasterInfo>> BattleLogic::GetEnemyPartyRewardMasterInfoList(int id) {
    return DM().GetEnemyPartyRewardMasterInfoList(id);
}

std::vector<MasterRef<EnemyMasterInfo>> BattleLogic::GetEnemyMasterInfoListOfParty(
    const EnemyPartyMasterInfo& party) {
    std::vector<MasterRef<EnemyMasterInfo>> out;
    // An id without a master is skipped, so positions in the result may not match enemyIDList.
    for (int id : party.enemyIDList)
        if (auto e = GetEnemyMasterInfo(id)) out.push_back(std::move(e));
    return out;
}

MasterRef<EnemyPartyRewardGroupMasterInfo> BattleLogic::GetRandomEnemyPartyRewardGroupMasterInfoList(
    int enemyPartyID) {
    return DrawByRate(GetEnemyPartyRewardGroupMasterInfoList(enemyPartyID));
}

MasterRef<EnemyPartyRewardMasterInfo> BattleLogic::GetRandomEnemyPartyRewardMasterInfo(int rewardGroupID) {
    return DrawByRate(GetEnemyPartyRewardMasterInfoList(rewardGroupID));
}

MasterRef<EnemyPartyRewardMasterInfo> BattleLogic::GetRandomEnemyPartyRewardMasterInfoWithEnemyPartyID(
    int enemyPartyID) {
    auto group = GetRandomEnemyPartyRewardGroupMasterInfoList(enemyPartyID);
    if (!group) return nullptr;
    return GetRandomEnemyPartyRewardMasterInfo(group->rewardGroupID);
}

int BattleLogic::CalcBattleExp(int L, const std::vector<MasterRef<EnemyMasterInfo>>& enemies) {
    // No enemy gives the least experience.
    if (enemies.empty()) return 1;
    int s = 0, e = 0;
    for (const auto& m : enemies) {
        s += m->level;
        e += m->exp;
    }
    const float a = static_cast<float>(s) / static_cast<float>(enemies.size());
    const float level = static_cast<float>(L);
    // Player level 10 against an average of 15 gives 0.1 x 5 + 1 = 1.5, so 80 exp becomes 120. The
    // gap is capped at 10 levels, which at most doubles the sum.
    const float x = level < a ? 0.1f : 0.0666f;
    const float gap = std::min(10.0f, a - level);
    const float m = std::max(0.01f, x * gap + 1.0f);
    const float v = std::max(1.0f, static_cast<float>(e) * m);
    return static_cast<int>(v);
}

int BattleLogic::CalcBattleExpSkillBoostCountBonus(int c) {
    if (c < 1) return 0;
    // One boost gives 50, three give 100, and from 19 on it stays at 500.
    return std::min(SkillBoostExpBonusBase + SkillBoostExpBonus * c, SkillBoostExpBonusLimit);
}
