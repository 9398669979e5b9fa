/*
 * Sets up the arena battle and leaves for Home when it is over. Start creates the driver and hands
 * it the event; Update then polls the driver's IsEnd.
 */
#include "events/ArenaBattleSceneController.h"

#include "battle/scene/BattleScene.h"
#include "events/ArenaBattle.h"
#include "events/ArenaComponents.h"
#include "events/ArenaLogic.h"
#include "frame/GlobalMgr.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"

void ArenaBattleSceneController::Build() {
    engine::GameObject::Create("ArenaBattleSceneController")->AddComponent<ArenaBattleSceneController>();
    BattleScene::BuildStage();
}

void ArenaBattleSceneController::Start() {
    BackBtnMgr::Initialize();
    SoundManager::PlayBGM("BATTLE04_VS", true);
    engine::GameObject* driver = engine::GameObject::Create("ArenaBattle", transform());
    // Comes before the battle starts, so that the arena templates find their components
    // registered.
    RegisterArenaComponents();
    arenaBattle = driver->AddComponent<ArenaBattle>();
    // Set before StartBattle, so the driver has its result template from the outset.
    arenaBattle->m_ResultViewPref = "Templates/Arena/ArenaBattleResult";
    arenaBattle->StartBattle(ArenaLogic::GetArenaEventMasterInfo(GlobalMgr::GetSceneParam()));
}

void ArenaBattleSceneController::Update() {
    ArenaBattle* battle = arenaBattle.Get();
    if (m_Leaving || !battle || !battle->IsEnd()) return;
    // Update keeps being called until the scene is gone; this flag limits the scene change to a
    // single request.
    m_Leaving = true;
    GlobalMgr::SetSceneParam(kHomeArenaDetailParam);
    GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Home, false);
}
