#pragma once

#include <memory>

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattlePartyInfo.h"
#include "data/PlayerMonsterInfo.h"

struct ArenaEventOpponentMonsterInfo;

// The factory of battle units, for every kind of battle. Every call makes new units, skills and
// passives; none when the master is missing.
class BattleTestData {
public:
    static std::unique_ptr<BattleMonsterInfo> CreateMonster(const PlayerMonsterInfo& monster_info);
    static std::unique_ptr<BattleMonsterInfo> CreateMonster(
        const ArenaEventOpponentMonsterInfo& monster_info);
    static std::unique_ptr<BattleMonsterInfo> CreateMonster(int monster_id, int level);
    static std::unique_ptr<BattleMonsterInfo> CreateEnemy(int enemy_id);
    static std::unique_ptr<BattleMonsterInfo> CreateRaidBoss(int raidBossMonsterID, int level, int maxHP,
                                                             int damage);

    // An owned-monster record of a listed party member, its status computed for its level and
    // feeds: slot i of the party, user 0, exp 0; skill ids of -1 take the master's skill of that
    // slot. None when the monster has no master.
    static std::unique_ptr<PlayerMonsterInfo> CreatePlayerMonsterRecord(const BattlePartyMonsterInfo& member,
                                                                        int index);
};
