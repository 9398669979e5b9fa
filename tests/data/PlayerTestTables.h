/*
 * Builds monster and item master rows and owned-monster and party records in code, and puts a
 * small monster table into the MonsterDataManager singleton for tests that look kinds up there.
 * The builder functions fill in just the fields they are given; the rest stay as default
 * construction leaves them. InstallMonsterMasters and ClearMonsterMasters work on the shared
 * manager, so what one test installs stays in place until a later call replaces or clears it.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemDataManager.h"
#include "data/MasterList.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerInfo.h"
#include "support/MakeList.h"

// Small master tables and player records for the player tests.
namespace player_test {

inline MonsterMasterInfo MonsterMast(int monsterID, const char* name,
                                     eMonsterRarity rarity = eMonsterRarity::Normal,
                                     eElement element = eElement::Void) {
    MonsterMasterInfo m;
    m.monsterID = monsterID;
    m.name = name;
    m.rarity = rarity;
    m.element = element;
    return m;
}

inline ItemMasterInfo ItemMast(int itemID, const char* name, int maxNum) {
    ItemMasterInfo m;
    m.itemID = itemID;
    m.name = name;
    m.maxNum = maxNum;
    return m;
}

// playerMonsterID names the owned copy and monsterID its kind: Owned(5, 1) and Owned(6, 1) are two
// monsters of kind 1. Nothing here checks that the IDs are unique or that the kind has a master
// row.
inline std::shared_ptr<PlayerMonsterInfo> Owned(int playerMonsterID, int monsterID, int level = 1,
                                                int cost = 0) {
    auto m = std::make_shared<PlayerMonsterInfo>();
    m->playerMonsterID = playerMonsterID;
    m->monsterID = monsterID;
    m->level = level;
    m->cost = cost;
    return m;
}

inline std::shared_ptr<PlayerPartyInfo> Party(std::vector<int> members) {
    auto p = std::make_shared<PlayerPartyInfo>();
    // The members are playerMonsterIDs, not kinds, and their order is kept.
    p->playerMonsterIDList = std::move(members);
    return p;
}

inline std::shared_ptr<PlayerArenaPartyInfo> ArenaParty(std::vector<int> members) {
    auto p = std::make_shared<PlayerArenaPartyInfo>();
    p->playerMonsterIDList = std::move(members);
    return p;
}

// Every Monster set list back to absent, as in a fresh run.
inline void ClearMonsterMasters() {
    MonsterDataManager* m = MonsterDataManager::Instance();
    m->SetMonsterMasterInfoList(nullptr);
    m->SetActiveSkillMasterInfoList(nullptr);
    m->SetActiveSkillEffectMasterInfoList(nullptr);
    m->SetActiveSkillGrowthMasterInfoList(nullptr);
    m->SetPassiveSkillMasterInfoList(nullptr);
    m->SetPassiveSkillEffectMasterInfoList(nullptr);
    m->SetPassiveSkillGrowthMasterInfoList(nullptr);
    m->SetMonsterBuffMasterInfoList(nullptr);
}

// The three monster kinds most player tests use: a rare fire wolf (1), a normal water bird (2)
// and a legendary dark dragon (3).
inline MasterList<MonsterMasterInfo> InstallMonsterMasters() {
    auto list = MakeList({MonsterMast(1, "ほのおオオカミ", eMonsterRarity::Rare, eElement::Fire),
                          MonsterMast(2, "みずドリ", eMonsterRarity::Normal, eElement::Water),
                          MonsterMast(3, "やみドラゴン", eMonsterRarity::Legendary, eElement::Dark)});
    // Replaces the monster list alone. Skill and buff lists keep what they held, so a test that
    // needs them absent calls ClearMonsterMasters first.
    MonsterDataManager::Instance()->SetMonsterMasterInfoList(list);
    return list;
}

}  // namespace player_test
