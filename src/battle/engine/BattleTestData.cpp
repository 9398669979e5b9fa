/*
 * Turns monster data from several sources (player records, arena opponents, party members, enemies
 * and raid bosses) into units ready for battle. The makers look up a master, return null when it
 * is absent, fill m_BaseStatus, copy the identity fields and let AddSkills fill the skill slots.
 * Party members and bare monster ids first become a PlayerMonsterInfo completed by PlayerLogic,
 * which CreateMonster then converts. Active skills come from BattleSkillInfo::Create, passives
 * from a per-thread cache that hands out copies.
 */
#include "battle/engine/BattleTestData.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleLogic.h"
#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterLogic.h"
#include "data/PlayerLogic.h"
#include "events/ArenaPlayerInfo.h"
#include "events/RaidBossLogic.h"
#include "frame/Debug.h"

namespace {
// A passive as MonsterLogic::CreatePassiveSkillData makes it. Every unit of every battle makes its
// passives anew from the same masters: the record made first for an id and level is kept (per
// thread, for as long as the three passive master lists are the lists, of the sizes, it was made
// from; the cache holds them, so a later list never sits at the address of one it remembers) and
// each unit gets a fresh copy of it.
std::shared_ptr<PassiveSkillData> MakePassiveSkillData(int id, int level) {
    auto* dm = MonsterDataManager::Instance();
    struct Lists {
        MasterList<PassiveSkillMasterInfo> skills;
        MasterList<PassiveSkillEffectMasterInfo> effects;
        MasterList<PassiveSkillGrowthMasterInfo> growth;
        size_t skillNum = 0, effectNum = 0, growthNum = 0;
        bool operator==(const Lists&) const = default;
    };
    struct Cache {
        Lists lists;
        // Keyed by id and level together, because the level goes into making the record. The Def
        // cache for active skills needs only the id, as the level is kept in each skill object.
        std::map<std::pair<int, int>, std::shared_ptr<const PassiveSkillData>> made;
    };
    thread_local Cache cache;
    Lists now{dm->GetPassiveSkillMasterInfoList(), dm->GetPassiveSkillEffectMasterInfoList(),
              dm->GetPassiveSkillGrowthMasterInfoList()};
    now.skillNum = now.skills ? now.skills->size() : 0;
    now.effectNum = now.effects ? now.effects->size() : 0;
    now.growthNum = now.growth ? now.growth->size() : 0;
    // Any change of a list or its size empties the whole map, since a kept record may have been
    // built from rows of all three lists.
    if (!(cache.lists == now)) {
        cache.made.clear();
        cache.lists = std::move(now);
    }
    // A null result is kept as well, so an id that yields no passive is not built again until the
    // lists change.
    auto [it, added] = cache.made.try_emplace({id, level});
    if (added) it->second = MonsterLogic::CreatePassiveSkillData(id, level);
    // The kept record stays behind as the pattern; handing it out directly would let units share
    // one passive's state.
    return it->second ? it->second->CloneFresh() : nullptr;
}

// Skills and passives from id and level lists, packed from slot 0; `limit` ids are read at most.
void AddSkills(BattleMonsterInfo& unit, const std::vector<int>& activeIDs,
               const std::vector<int>& activeLevels, size_t activeLimit, const std::vector<int>& passiveIDs,
               const std::vector<int>& passiveLevels, size_t passiveLimit) {
    // i walks the ids read and slot the skills made, so an id without a skill leaves no gap: for
    // three ids whose second has no master, slots 0 and 1 are filled from the first and third. The
    // level is taken at i, so it stays paired with its id, and a missing level counts as 1.
    int slot = 0;
    for (size_t i = 0; i < activeIDs.size() && i < activeLimit && slot < 6; ++i) {
        const int level = i < activeLevels.size() ? activeLevels[i] : 1;
        if (auto skill = BattleSkillInfo::Create(activeIDs[i], level))
            unit.SetSkillInfo(slot++, std::move(skill));
    }
    // The number of skills actually made. The player version of CreateMonster replaces both counts
    // afterwards.
    unit.m_SkillSlotNum = slot;
    slot = 0;
    for (size_t i = 0; i < passiveIDs.size() && i < passiveLimit && slot < 6; ++i) {
        const int level = i < passiveLevels.size() ? passiveLevels[i] : 1;
        if (auto p = MakePassiveSkillData(passiveIDs[i], level))
            unit.m_PassiveSkillBuf[static_cast<size_t>(slot++)] = std::move(p);
    }
    unit.m_PassiveSkillSlotNum = slot;
}

// A template because monster, enemy and raid boss masters are separate types that share these
// field names.
template <class M>
void SetIdentity(BattleMonsterInfo& unit, const M& master) {
    unit.m_Name = master.name;
    unit.m_Element = master.element;
    unit.m_MonsterCategory = master.monsterCategory;
    unit.m_Rarity = master.rarity;
    unit.m_SubRarity = master.subRarity;
    unit.m_MdlIdx = BattleTestParamLoader::DecodeModelName(master.modelName).serialNumber;
}

std::vector<int> ToVector(const std::array<int, 6>& a) {
    return {a.begin(), a.end()};
}
}  // namespace

std::unique_ptr<BattleMonsterInfo> BattleTestData::CreateMonster(const PlayerMonsterInfo& m) {
    // The master is read from the record itself, so whoever builds a record must attach it with
    // monsterMaster first, as the makers below do.
    const auto& master = m.monsterMaster();
    if (!master) {
        Debug::Log("CreateMonster. no master info. " + std::to_string(m.monsterID));
        return nullptr;
    }
    auto unit = std::make_unique<BattleMonsterInfo>();
    auto& b = unit->m_BaseStatus;
    // Current and maximum values are copied separately, so a monster that is hurt or short of AP
    // enters the battle that way.
    b.m_HP = m.hp;
    b.m_HPMax = m.maxHP;
    b.m_AP = m.ap;
    b.m_APMax = m.maxAP;
    b.m_Atk = m.atk;
    b.m_Def = m.def;
    b.m_Spd = m.spd;
    b.m_Wis = m.wis;
    b.m_Gut = m.gut;
    b.m_PersonalityID = m.personalityID;
    b.m_HeatPoint = 0;
    SetIdentity(*unit, *master);
    unit->m_Level = m.level;
    unit->m_LevelMax = m.maxLevel;
    unit->m_Exp = m.exp;
    unit->m_Cost = m.cost;
    unit->m_CostMax = master->cost;
    unit->m_LimitOverCount = m.limitOverCount;
    unit->m_EnemyType = eEnemyType::Player;
    unit->m_SkillBoostPoint = m.skillBoostPoint;
    // A negative slot number cast to size_t would become a huge limit, so it is raised to 0 first
    // and no skill is read.
    AddSkills(*unit, m.activeSkillIDList, m.activeSkillLevelList,
              static_cast<size_t>(std::max(0, m.activeSkillSlotNum)), m.passiveSkillIDList,
              m.passiveSkillLevelList, static_cast<size_t>(std::max(0, m.passiveSkillSlotNum)));
    // The record's slot numbers replace the counts of filled slots: a monster with 4 slots and 2
    // skills reports 4, and the last two stay empty. This has to follow AddSkills, which writes
    // the same fields.
    unit->m_SkillSlotNum = m.activeSkillSlotNum;
    unit->m_PassiveSkillSlotNum = m.passiveSkillSlotNum;
    return unit;
}

std::unique_ptr<BattleMonsterInfo> BattleTestData::CreateMonster(const ArenaEventOpponentMonsterInfo& m) {
    auto master = MonsterDataManager::Instance()->GetMonsterMasterInfo(m.monsterID);
    if (!master) {
        Debug::Log("CreateMonster. no master info. " + std::to_string(m.monsterID));
        return nullptr;
    }
    auto unit = std::make_unique<BattleMonsterInfo>();
    auto& b = unit->m_BaseStatus;
    // The opponent data has one HP and one AP value, so the unit starts with both full.
    b.m_HP = b.m_HPMax = m.hp;
    b.m_AP = b.m_APMax = m.ap;
    b.m_Atk = m.atk;
    b.m_Def = m.def;
    b.m_Spd = m.spd;
    b.m_Wis = m.wis;
    b.m_Gut = m.gut;
    b.m_PersonalityID = m.personalityID;
    SetIdentity(*unit, *master);
    unit->m_Level = unit->m_LevelMax = m.level;
    unit->m_EnemyType = eEnemyType::Normal;
    // No slot numbers come with an opponent, so up to six ids are read and the counts set by
    // AddSkills stand.
    AddSkills(*unit, m.activeSkillIDList, m.activeSkillLevelList, 6, m.passiveSkillIDList,
              m.passiveSkillLevelList, 6);
    return unit;
}

std::unique_ptr<PlayerMonsterInfo> BattleTestData::CreatePlayerMonsterRecord(
    const BattlePartyMonsterInfo& member, int index) {
    auto master = MonsterDataManager::Instance()->GetMonsterMasterInfo(member.m_MonsterID);
    if (!master) {
        Debug::Log("CreateMonster. no master info. " + std::to_string(member.m_MonsterID));
        return nullptr;
    }
    // The rarity record is fetched before anything is built, because UpdatePlayerMonsterInfo below
    // needs it along with the master.
    auto rarity =
        MonsterDataManager::Instance()->GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
    if (!rarity) {
        Debug::Log("CreateMonster. no rarity info. " + std::to_string(member.m_MonsterID));
        return nullptr;
    }
    auto m = std::make_unique<PlayerMonsterInfo>();
    m->userID = 0;
    m->playerMonsterID = index;
    m->monsterID = member.m_MonsterID;
    // A level of 0 or less is raised to 1.
    m->level = std::max(1, member.m_Level);
    m->exp = 0;
    m->feedEffectMaxHP = member.m_FeedEffectMaxHP;
    m->feedEffectMaxAP = member.m_FeedEffectMaxAP;
    m->feedEffectAtk = member.m_FeedEffectAtk;
    m->feedEffectDef = member.m_FeedEffectDef;
    m->feedEffectSpd = member.m_FeedEffectSpd;
    m->feedEffectWis = member.m_FeedEffectWis;
    m->feedEffectGut = member.m_FeedEffectGut;
    m->activeSkillIDList.assign(6, 0);
    m->passiveSkillIDList.assign(6, -1);
    // Levels come from the party member for each slot, even where the skill id in that slot is
    // filled in from the master.
    m->activeSkillLevelList = ToVector(member.m_ActiveSkillLevelList);
    m->passiveSkillLevelList = ToVector(member.m_PassiveSkillLevelList);
    for (size_t i = 0; i < 6; ++i) {
        const int a = member.m_ActiveSkillIDList[i];
        // -1 means the master's own skill for that slot, and other values are kept, 0 included.
        // With member ids -1, 205, -1 and master ids 101, 102, the first three slots become 101,
        // 205 and 0.
        m->activeSkillIDList[i] =
            a != -1 ? a : (i < master->activeSkillIDList.size() ? master->activeSkillIDList[i] : 0);
        const int p = member.m_PassiveSkillIDList[i];
        // The same fallback, but an absent passive is -1 instead of 0. As -1 also asks for the
        // master's passive, it cannot be used to leave out one the master has.
        m->passiveSkillIDList[i] =
            p != -1 ? p : (i < master->passiveSkillIDList.size() ? master->passiveSkillIDList[i] : -1);
    }
    m->personalityID = master->personalityID;
    m->limitOverCount = member.m_LimitOverCount;
    // The player rules complete the record: cost, level cap, slots, limit-over gains and stats.
    if (!PlayerLogic::UpdatePlayerMonsterInfo(*m, *master, *rarity)) {
        Debug::Log("CreateMonster. the masters cannot complete monster " +
                   std::to_string(member.m_MonsterID));
        return nullptr;
    }
    // Only after the update, which works out the maximums; the monster then starts at full HP and
    // AP.
    m->hp = m->maxHP;
    m->ap = m->maxAP;
    // CreateMonster reads the master from the record and returns null without it.
    m->monsterMaster(master);
    return m;
}

std::unique_ptr<BattleMonsterInfo> BattleTestData::CreateMonster(int monster_id, int level) {
    auto master = MonsterDataManager::Instance()->GetMonsterMasterInfo(monster_id);
    if (!master) {
        Debug::Log("CreateMonster. no master info. " + std::to_string(monster_id));
        return nullptr;
    }
    auto rarity =
        MonsterDataManager::Instance()->GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
    // Without a rarity record there is nothing to complete the stats from, so the result is null,
    // here without a log entry.
    auto record = rarity ? PlayerLogic::CreatePlayerMonsterInfo(0, 0, level, *master, *rarity) : nullptr;
    if (!record) return nullptr;
    // Needed before the call below, which takes the master from the record.
    record->monsterMaster(master);
    return CreateMonster(*record);
}

std::unique_ptr<BattleMonsterInfo> BattleTestData::CreateEnemy(int enemy_id) {
    auto e = BattleLogic::GetEnemyMasterInfo(enemy_id);
    if (!e) {
        Debug::Log("CreateEnemy. no master info. " + std::to_string(enemy_id));
        return nullptr;
    }
    auto unit = std::make_unique<BattleMonsterInfo>();
    auto& b = unit->m_BaseStatus;
    // Enemy stats are taken from the master as they stand; the level is only stored and scales
    // nothing here.
    b.m_HP = b.m_HPMax = e->baseHP;
    b.m_AP = b.m_APMax = e->baseAP;
    b.m_Atk = e->baseAtk;
    b.m_Def = e->baseDef;
    b.m_Spd = e->baseSpd;
    b.m_Wis = e->baseWis;
    b.m_Gut = e->baseGut;
    b.m_PersonalityID = e->personalityID;
    b.m_HeatPoint = 0;
    SetIdentity(*unit, *e);
    unit->m_Level = unit->m_LevelMax = e->level;
    unit->m_EnemyType = e->enemyType;
    // Only enemies get rewards here; the other makers leave these two fields at their defaults.
    unit->m_RewardExp = e->exp;
    unit->m_RewardGold = e->gold;
    AddSkills(*unit, e->activeSkillIDList, e->activeSkillLevelList, 6, e->passiveSkillIDList,
              e->passiveSkillLevelList, 6);
    return unit;
}

std::unique_ptr<BattleMonsterInfo> BattleTestData::CreateRaidBoss(int raidBossMonsterID, int level, int maxHP,
                                                                  int damage) {
    auto m = RaidBossLogic::GetRaidBossMonsterMasterInfo(raidBossMonsterID);
    if (!m) {
        Debug::Log("CreateRaidBoss. no master info. " + std::to_string(raidBossMonsterID));
        return nullptr;
    }
    // One growth rate for the level serves all the stats: S passes it with each stat's minimum and
    // maximum to the raid boss rules.
    const float r = RaidBossLogic::CalcRaidBossMonsterGrowthRate(raidBossMonsterID, level);
    auto S = [&](int lo, int hi) { return RaidBossLogic::CalcRaidBossMonsterStatus(lo, hi, r); };
    auto unit = std::make_unique<BattleMonsterInfo>();
    auto& b = unit->m_BaseStatus;
    // HP comes from the caller, not from the master, so damage already dealt carries over: a maxHP
    // of 50000 with 12000 damage starts at 38000. AP is computed from the growth rate and starts
    // full.
    b.m_HPMax = maxHP;
    b.m_HP = maxHP - damage;
    b.m_APMax = S(m->minAP, m->maxAP);
    b.m_AP = b.m_APMax;
    b.m_Atk = S(m->minAtk, m->maxAtk);
    b.m_Def = S(m->minDef, m->maxDef);
    b.m_Spd = S(m->minSpd, m->maxSpd);
    b.m_Wis = S(m->minWis, m->maxWis);
    b.m_Gut = S(m->minGut, m->maxGut);
    b.m_PersonalityID = m->personalityID;
    b.m_HeatPoint = 0;
    SetIdentity(*unit, *m);
    unit->m_Level = unit->m_LevelMax = level;
    unit->m_EnemyType = eEnemyType::RaidBoss;
    AddSkills(*unit, m->activeSkillIDList, m->activeSkillLevelList, 6, m->passiveSkillIDList,
              m->passiveSkillLevelList, 6);
    return unit;
}
