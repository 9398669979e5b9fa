/*
 * Supplies the raid boss parts of a debug battle: the setting rows, the player data and the battle
 * object. What they share is `condition`: OnSettingRowsGUI edits it and works out the boss's
 * maximum HP, CreatePlayerData turns its monster slots into a party and a supporter, and
 * CreateBattle hands its figures to StartBattle. The HP is therefore only as fresh as the last
 * pass of the setting rows.
 */
#include "devtools/DebugRaidBossBattleSceneController.h"

#include <algorithm>
#include <memory>
#include <span>

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattleTestData.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/text/Format.h"
#include "events/RaidBossBattle.h"
#include "events/RaidBossComponents.h"
#include "events/RaidBossLogic.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "ui/SoundManager.h"

void DebugRaidBossBattleSceneController::RegisterComponents() {
    RegisterRaidBossComponents();
}

// "Start" needs a boss with a master.
bool DebugRaidBossBattleSceneController::OnSettingRowsGUI() {
    m_Gui.Label(0, kEventRow, "EventID:");
    m_Gui.IntField(1, kEventRow, "event", condition.eventID);
    m_Gui.Label(0, kBossRow, "RaidBossMonsterID:");
    m_Gui.IntField(1, kBossRow, "boss", condition.raidBossMonsterID);
    // Looked up after the id field, so a newly typed id counts in the same pass. An unknown id
    // ends the rows here, and the level, HP and damage keep their last values.
    auto master = RaidBossLogic::GetRaidBossMonsterMasterInfo(condition.raidBossMonsterID);
    if (!master) return false;
    m_Gui.Label(0, kBossRow + 1, engine::Format("Name:{0}", master->name), DebugGUI::Col);
    m_Gui.Label(0, kBossRow + 2, engine::Format("Level({0}-{1}):", master->minLevel, master->maxLevel));
    // The range comes from the master, so a level left over from another boss is pulled into it
    // before the HP is worked out from it.
    m_Gui.IntField(1, kBossRow + 2, "bossLevel", condition.raidBossLevel, master->minLevel, master->maxLevel);
    condition.raidBossMaxHP = RaidBossLogic::CalcRaidBossMonsterStatus(
        master->minHP, master->maxHP,
        RaidBossLogic::CalcRaidBossMonsterGrowthRate(condition.raidBossMonsterID, condition.raidBossLevel));
    // This unit is built just to read its maximum HP, which bounds the damage; if none is made,
    // the computed HP stands in.
    auto unit = BattleTestData::CreateRaidBoss(condition.raidBossMonsterID, condition.raidBossLevel,
                                               condition.raidBossMaxHP, 0);
    const int maxHP = unit ? unit->m_BaseStatus.m_HPMax : condition.raidBossMaxHP;
    m_Gui.Label(0, kBossRow + 3, engine::Format("Damage(0-{0}):", maxHP - 1));
    // Damage stops one short of the maximum: with 5000 HP the range is 0 to 4999, so the boss
    // starts with at least 1. The outer max keeps the upper bound from going below 0.
    m_Gui.IntField(1, kBossRow + 3, "damage", condition.raidBossDamage, 0, std::max(0, maxHP - 1));
    return true;
}

void DebugRaidBossBattleSceneController::CreatePlayerData() {
    PlayerDataManager* players = PlayerDataManager::Instance();
    std::shared_ptr<PlayerInfo> record = players->GetPlayerInfo();
    // An existing record is reused with its parties. Only when there is none is one made, with
    // parties 0 to 4 of four empty slots each.
    if (!record) {
        record = std::make_shared<PlayerInfo>();
        for (int id = 0; id < 5; ++id) {
            auto party = std::make_shared<PlayerPartyInfo>();
            party->playerPartyInfoID = id;
            party->userID = record->userID;
            party->playerMonsterIDList.assign(4, 0);
            record->partyList.push_back(party);
        }
    }
    // Emptied before the slots are packed, so monsters of an earlier battle don't pile up.
    record->monsterList.clear();
    // The last slot is the supporter and those before it are the party: five slots split into four
    // and one. The list must not be empty, as both size() - 1 and back() rely on a last slot.
    const std::span<const MonsterInfo> slots(condition.playerMonsterInfoList);
    if (auto party = record->GetPartyInfo(-1))
        debug_battle::PackParty(*record, party->playerMonsterIDList, slots.first(slots.size() - 1));
    std::shared_ptr<PlayerQuestSupporterInfo> supporter;
    if (auto monster = debug_battle::CreatePlayerMonsterInfoWithMonsterInfo(slots.back())) {
        supporter = std::make_shared<PlayerQuestSupporterInfo>();
        supporter->userID = kSupporterUserID;
        supporter->monsterInfo = monster;
    }
    // Passed on even when null, which is the case when the last slot yields no monster.
    record->supporterInfo(supporter);
    players->SetPlayerInfo(record);
}

engine::Ref<RaidBossBattle> DebugRaidBossBattleSceneController::CreateBattle(engine::Transform* parent) {
    SoundManager::PlayBGM("BATTLE02_Boss", true);
    engine::GameObject* driver = engine::GameObject::Create("RaidBossBattle", parent);
    engine::Ref<RaidBossBattle> battle = driver->AddComponent<RaidBossBattle>();
    // A debug battle has no rewards to show.
    battle->resultPref.clear();
    // The quest id has no setting row, so it is whatever the condition holds, 0 by default.
    battle->StartBattle(condition.eventID, condition.raidBossMonsterID, condition.raidBossLevel,
                        condition.raidBossMaxHP, condition.raidBossDamage, condition.raidBossQuestID, false);
    return battle;
}
