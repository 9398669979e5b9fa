#pragma once

#include <memory>
#include <vector>

#include "data/MasterList.h"
#include "data/MonsterMasterInfo.h"
#include "engine/data/Fields.h"

// One monster the player owns. Every field starts at zero, false or absent (an absent skill list
// is empty).
struct PlayerMonsterInfo {
    int userID = 0;
    // Given by the server; 0 means no monster.
    int playerMonsterID = 0;
    int monsterID = 0;
    int level = 0;
    // The master's cap plus 5 per limit-over.
    int maxLevel = 0;
    int exp = 0;
    int hp = 0;
    int maxHP = 0;
    int ap = 0;
    int maxAP = 0;
    int atk = 0;
    int def = 0;
    int spd = 0;
    int wis = 0;
    int gut = 0;
    int feedEffectMaxHP = 0;
    int feedEffectMaxAP = 0;
    int feedEffectAtk = 0;
    int feedEffectDef = 0;
    int feedEffectSpd = 0;
    int feedEffectWis = 0;
    int feedEffectGut = 0;
    // Six slots each; skill id 0 is an empty slot.
    std::vector<int> activeSkillIDList;
    std::vector<int> activeSkillLevelList;
    std::vector<int> passiveSkillIDList;
    std::vector<int> passiveSkillLevelList;
    int personalityID = 0;
    // May be below the master's after cost-downs.
    int cost = 0;
    int buddyExp = 0;
    int favoriteFeedVarietyID = 0;
    int limitOverCount = 0;
    int feedEffectStatusAddCount = 0;
    int activeSkillSlotNum = 0;
    int passiveSkillSlotNum = 0;
    int rareManureExp = 0;
    // The lock flag.
    bool isFavorite = false;
    int skillBoostPoint = 0;

    // The monster's master record: after ResetMasterInfo the one MonsterDataManager holds, after a
    // JSON read or CopyTo a copy of this monster's own. It is never written through, so changing a
    // monster can never change a master that other monsters share.
    const MasterRef<MonsterMasterInfo>& monsterMaster() const { return m_monsterMaster; }
    void monsterMaster(MasterRef<MonsterMasterInfo> master) { m_monsterMaster = std::move(master); }

    // Links the master of monsterID held by MonsterDataManager; none when it has no such master.
    void ResetMasterInfo();

    // Copies this monster into `info`. Skill lists are copied into info's own lists from index 0
    // (a missing or shorter one grows to this monster's length). info's master becomes a record of
    // its own holding its former master values overwritten with this monster's master (absent when
    // this monster has none), so a master that info shared is left as it was.
    void CopyTo(PlayerMonsterInfo& info) const;

    FIELDS(userID, playerMonsterID, monsterID, level, maxLevel, exp, hp, maxHP, ap, maxAP, atk, def, spd, wis,
           gut, feedEffectMaxHP, feedEffectMaxAP, feedEffectAtk, feedEffectDef, feedEffectSpd, feedEffectWis,
           feedEffectGut, activeSkillIDList, activeSkillLevelList, passiveSkillIDList, passiveSkillLevelList,
           personalityID, cost, buddyExp, favoriteFeedVarietyID, limitOverCount, feedEffectStatusAddCount,
           activeSkillSlotNum, passiveSkillSlotNum, rareManureExp, isFavorite,
           PROPERTY(monsterMaster, std::shared_ptr<MonsterMasterInfo>), skillBoostPoint)

private:
    MasterRef<MonsterMasterInfo> m_monsterMaster;
};
