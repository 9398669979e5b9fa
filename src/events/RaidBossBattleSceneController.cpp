/*
 * Starts a raid battle from the player's stored records and leaves for the home scene when it is
 * over. Start looks up the battle record, then its boss master, and passes both to a
 * RaidBossBattle driver on a child object. Update polls that driver each frame and calls GoHome at
 * its end.
 */
#include "events/RaidBossBattleSceneController.h"

#include "battle/scene/BattleScene.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/render/Camera.h"
#include "events/RaidBossBattle.h"
#include "events/RaidBossComponents.h"
#include "events/RaidBossLogic.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"

void RaidBossBattleSceneController::Build() {
    engine::GameObject::Create("RaidBossBattleSceneController")
        ->AddComponent<RaidBossBattleSceneController>();
    BattleScene::BuildStage();
}

void RaidBossBattleSceneController::Start() {
    BackBtnMgr::Initialize();
    SoundManager::PlayBGM("BATTLE02_Boss", true);
    RegisterRaidBossComponents();
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    // The lookup is a chain: no player gives no record, and no record gives no master, so the
    // single check below covers all three.
    auto record = player ? RaidBossLogic::GetPlayerRaidBossBattleInfo(player->raidBossBattleUserID,
                                                                      player->raidBossBattlePlayerRaidBossID)
                         : nullptr;
    auto master = record ? RaidBossLogic::GetRaidBossMasterInfo(record->raidBossID) : nullptr;
    // Nothing to fight: the home is the only way on.
    if (!master) {
        Debug::LogWarning("RaidBossBattle: no battle or boss master for the player's raid battle");
        // Leaving here keeps raidBossBattle empty, so Update has nothing to poll.
        GoHome();
        return;
    }
    engine::GameObject* driver = engine::GameObject::Create("RaidBossBattle", transform());
    raidBossBattle = driver->AddComponent<RaidBossBattle>();
    // Adds up the damage of all entries for this battle, so the fight starts from what has already
    // been dealt.
    const int damage =
        RaidBossLogic::CalcRaidBossTotalDamage(RaidBossLogic::GetPlayerRaidBossBattleEntryInfoList(
            player->raidBossBattleUserID, player->raidBossBattlePlayerRaidBossID));
    // Rescue is offered only to the user who owns the battle record, and only while no rescue has
    // been requested.
    const bool rescue = player->userID == record->userID && !record->isRequestRescue;
    raidBossBattle->StartBattle(master->eventID, master->raidBossMonsterID, record->level, record->maxHP,
                                damage, master->questID, rescue);
    if (engine::Camera* camera = sceneCamera.Get()) camera->SetEnabled(false);
}

void RaidBossBattleSceneController::Update() {
    RaidBossBattle* battle = raidBossBattle.Get();
    if (battle && battle->IsEnd()) GoHome();
}

void RaidBossBattleSceneController::GoHome() {
    // Update keeps finding the battle ended until the scene is gone; the flag makes sure that the
    // change is requested once.
    if (m_Leaving) return;
    m_Leaving = true;
    GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Home, false);
}
