#include "devtools/DebugRaidBossBattleSceneController.h"

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattleTestData.h"
#include "battle/scene/BattleMgr.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "devtools/DebugGUI.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "events/RaidBossBattle.h"
#include "events/RaidBossComponents.h"
#include "events/RaidBossLogic.h"
#include "frame/GlobalMgr.h"
#include "net/FileVerMgr.h"
#include "net/ServerCheck.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"

using Self = DebugRaidBossBattleSceneController;

Self::DebugRaidBossBattleSceneController() {
    for (auto& slot : condition.playerMonsterInfoList) slot = {0, 0};
}

Self::DebugCondition Self::LoadDebugCondition() {
    DebugCondition condition = debug_battle::Load<DebugCondition>(DebugConditionKey, DebugCondition{});
    debug_battle::FitSlots(condition.playerMonsterInfoList);
    return condition;
}

void Self::SaveDebugCondition(const DebugCondition& condition) {
    debug_battle::Save(DebugConditionKey, condition);
}

void Self::Start() {
    FileVerMgr::Initialize(0);
    BackBtnMgr::Initialize();
    RegisterRaidBossComponents();
    InitStateMachines(State<&Self::InitState>());
}

void Self::Update() {
    superStateMachine.Update();
}

void Self::SetSceneCameraEnabled(bool enabled) {
    if (engine::Camera* camera = sceneCamera.Get()) camera->gameObject()->SetActive(enabled);
}

void Self::InitState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    condition = LoadDebugCondition();
    SetStateFunc(State<&Self::LoadState>());
}

void Self::LoadState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        FileVerMgr::Initialize(0);
        onGUI = &Self::OnLoadGUI;
    } else if (c == FSM::Case::Exec && FileVerMgr::isReady()) {
        SetStateFunc(State<&Self::ServerCheckState>());
    }
}

void Self::ServerCheckState(FSM::Case c) {
    if (c == FSM::Case::Init)
        ServerCheck::Initialize();
    else if (c == FSM::Case::Exec && ServerCheck::isReady())
        SetStateFunc(State<&Self::SettingState>());
}

void Self::SettingState(FSM::Case c) {
    if (c == FSM::Case::Init) onGUI = &Self::OnSettingGUI;
}

void Self::BattleState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            SetSceneCameraEnabled(false);
            CreatePlayerMonsterInfo();
            StartBattle();
            onGUI = &Self::OnBattleGUI;
            break;
        case FSM::Case::Exec:
            if (RaidBossBattle* battle = raidBossBattle.Get(); battle && battle->IsEnd()) {
                FinishBattle();
                StartBattle();
            }
            break;
        case FSM::Case::Exit:
            FinishBattle();
            SetSceneCameraEnabled(true);
            break;
    }
}

void Self::OnImmediateGui() {
    // In battle only the top row: the battle's own screen takes the rest.
    if (!m_Gui.Begin("##DebugRaidBossBattle", onGUI == &Self::OnBattleGUI ? 1 : DebugGUI::Row)) return;
    if (onGUI) (this->*onGUI)();
    m_Gui.End();
}

void Self::OnLoadGUI() {
    m_Gui.Label(0, 0, "Loading");
}

void Self::OnSettingGUI() {
    if (m_Gui.Button(0, 0, "Exit")) {
        GlobalMgr::ChangeScene(GlobalMgr::eSceneID::DebugMenu, false);
        return;
    }
    const bool anyValid = debug_battle::DrawMonsterRows(m_Gui, kMonsterRow, condition.playerMonsterInfoList);

    m_Gui.Label(0, kEventRow, "EventID:");
    m_Gui.IntField(1, kEventRow, "event", condition.eventID);
    m_Gui.Label(0, kBossRow, "RaidBossMonsterID:");
    m_Gui.IntField(1, kBossRow, "boss", condition.raidBossMonsterID);
    auto master = RaidBossLogic::GetRaidBossMonsterMasterInfo(condition.raidBossMonsterID);
    if (master) {
        m_Gui.Label(0, kBossRow + 1, engine::Format("Name:{0}", master->name), DebugGUI::Col);
        m_Gui.Label(0, kBossRow + 2, engine::Format("Level({0}-{1}):", master->minLevel, master->maxLevel));
        m_Gui.IntField(1, kBossRow + 2, "bossLevel", condition.raidBossLevel, master->minLevel,
                       master->maxLevel);
        condition.raidBossMaxHP = RaidBossLogic::CalcRaidBossMonsterStatus(
            master->minHP, master->maxHP,
            RaidBossLogic::CalcRaidBossMonsterGrowthRate(condition.raidBossMonsterID,
                                                         condition.raidBossLevel));
        auto unit = BattleTestData::CreateRaidBoss(condition.raidBossMonsterID, condition.raidBossLevel,
                                                   condition.raidBossMaxHP, 0);
        const int maxHP = unit ? unit->m_BaseStatus.m_HPMax : condition.raidBossMaxHP;
        m_Gui.Label(0, kBossRow + 3, engine::Format("Damage(0-{0}):", maxHP - 1));
        m_Gui.IntField(1, kBossRow + 3, "damage", condition.raidBossDamage, 0, std::max(0, maxHP - 1));
    }
    if (anyValid && master && m_Gui.Button(0, kStartRow, "Start")) {
        SaveDebugCondition(condition);
        SetStateFunc(State<&Self::BattleState>());
    }
}

void Self::OnBattleGUI() {
    if (m_Gui.Button(0, 0, "Exit")) {
        GlobalMgr::ChangeScene(GlobalMgr::eSceneID::DebugMenu, false);
        return;
    }
    if (m_Gui.Button(1, 0, "Setting")) SetStateFunc(State<&Self::SettingState>());
    if (m_Gui.Button(2, 0, "Restart")) BattleMgr::SetBattleEnd(false);
}

void Self::CreatePlayerMonsterInfo() {
    PlayerDataManager* players = PlayerDataManager::Instance();
    std::shared_ptr<PlayerInfo> record = players->GetPlayerInfo();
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
    record->monsterList.clear();
    if (auto party = record->GetPartyInfo(-1)) {
        for (size_t i = 0;
             i < party->playerMonsterIDList.size() && i + 1 < condition.playerMonsterInfoList.size(); ++i) {
            party->playerMonsterIDList[i] = 0;
            auto monster =
                debug_battle::CreatePlayerMonsterInfoWithMonsterInfo(condition.playerMonsterInfoList[i]);
            if (!monster) continue;
            const size_t count = record->monsterList.size();
            monster->playerMonsterID = static_cast<int>(count) + 1;
            record->monsterList.push_back(monster);
            party->playerMonsterIDList[count] = monster->playerMonsterID;
        }
    }
    std::shared_ptr<PlayerQuestSupporterInfo> supporter;
    if (auto monster =
            debug_battle::CreatePlayerMonsterInfoWithMonsterInfo(condition.playerMonsterInfoList.back())) {
        supporter = std::make_shared<PlayerQuestSupporterInfo>();
        supporter->userID = kSupporterUserID;
        supporter->monsterInfo = monster;
    }
    record->supporterInfo(supporter);
    players->SetPlayerInfo(record);
}

void Self::StartBattle() {
    SoundManager::PlayBGM("BATTLE02_Boss", true);
    engine::GameObject* driver = engine::GameObject::Create("RaidBossBattle", transform());
    raidBossBattle = driver->AddComponent<RaidBossBattle>();
    // A debug battle has no rewards to show.
    raidBossBattle->resultPref.clear();
    raidBossBattle->StartBattle(condition.eventID, condition.raidBossMonsterID, condition.raidBossLevel,
                                condition.raidBossMaxHP, condition.raidBossDamage, condition.raidBossQuestID,
                                false);
    ++m_BattleCount;
}

void Self::FinishBattle() {
    if (RaidBossBattle* battle = raidBossBattle.Get()) engine::Object::DestroyImmediate(battle->gameObject());
    raidBossBattle = nullptr;
}
