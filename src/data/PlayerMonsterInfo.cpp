/*
 * Links a monster to its shared master record and deep-copies one monster into another. Plain
 * fields are assigned straight across, the four skill lists go through one helper that writes into
 * the target's own vectors, and the master is rebuilt as a separate record, so a copy and its
 * source can later change without affecting each other.
 */
#include "data/PlayerMonsterInfo.h"

#include <utility>

#include "data/MonsterDataManager.h"

namespace {

// Into the target's own list from index 0; a shorter target grows to hold the copy.
void CopySkillList(const std::vector<int>& src, std::vector<int>& dst) {
    // The target is never shortened: copying {7, 8} into {1, 2, 3} leaves {7, 8, 3}.
    if (dst.size() < src.size()) dst.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) dst[i] = src[i];
}

}  // namespace

void PlayerMonsterInfo::ResetMasterInfo() {
    // The lookup uses monsterID as it stands now, so after monsterID changes the old master stays
    // linked until this runs again.
    m_monsterMaster = MonsterDataManager::Instance()->GetMonsterMasterInfo(monsterID);
}

void PlayerMonsterInfo::CopyTo(PlayerMonsterInfo& info) const {
    info.userID = userID;
    info.playerMonsterID = playerMonsterID;
    info.monsterID = monsterID;
    info.level = level;
    info.maxLevel = maxLevel;
    info.exp = exp;
    info.hp = hp;
    info.maxHP = maxHP;
    info.ap = ap;
    info.maxAP = maxAP;
    info.atk = atk;
    info.def = def;
    info.spd = spd;
    info.wis = wis;
    info.gut = gut;
    info.feedEffectMaxHP = feedEffectMaxHP;
    info.feedEffectMaxAP = feedEffectMaxAP;
    info.feedEffectAtk = feedEffectAtk;
    info.feedEffectDef = feedEffectDef;
    info.feedEffectSpd = feedEffectSpd;
    info.feedEffectWis = feedEffectWis;
    info.feedEffectGut = feedEffectGut;

    CopySkillList(activeSkillIDList, info.activeSkillIDList);
    CopySkillList(activeSkillLevelList, info.activeSkillLevelList);
    CopySkillList(passiveSkillIDList, info.passiveSkillIDList);
    CopySkillList(passiveSkillLevelList, info.passiveSkillLevelList);

    info.personalityID = personalityID;
    info.cost = cost;
    info.buddyExp = buddyExp;
    info.favoriteFeedVarietyID = favoriteFeedVarietyID;
    info.limitOverCount = limitOverCount;
    info.feedEffectStatusAddCount = feedEffectStatusAddCount;
    info.activeSkillSlotNum = activeSkillSlotNum;
    info.passiveSkillSlotNum = passiveSkillSlotNum;
    info.rareManureExp = rareManureExp;
    info.isFavorite = isFavorite;

    if (m_monsterMaster) {
        // A fresh record: info's former master may be the shared one, which stays untouched.
        MonsterMasterInfo own = info.m_monsterMaster ? *info.m_monsterMaster : MonsterMasterInfo{};
        m_monsterMaster->CopyTo(own);
        // Stored only once filled, because the monster holds it as const and cannot write to it
        // afterwards.
        info.m_monsterMaster = std::make_shared<const MonsterMasterInfo>(std::move(own));
    } else {
        // Without this, info would keep the master of the monster it described before.
        info.m_monsterMaster = nullptr;
    }

    info.skillBoostPoint = skillBoostPoint;
}
