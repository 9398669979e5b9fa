#include "devtools/DebugArenaBattleSceneController.h"

#include "battle/scene/BattleMgr.h"
#include "data/MonsterLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "devtools/DebugGUI.h"
#include "devtools/DebugTransactionManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "events/ArenaBattle.h"
#include "events/ArenaComponents.h"
#include "events/ArenaDataManager.h"
#include "events/ArenaLogic.h"
#include "frame/GlobalMgr.h"
#include "net/FileVerMgr.h"
#include "net/ServerCheck.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"

using Self = DebugArenaBattleSceneController;

Self::DebugArenaBattleSceneController() {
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
    RegisterArenaComponents();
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
        SetStateFunc(State<&Self::GetMasterInfoState>());
}

void Self::GetMasterInfoState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    engine::Ref<Self> self(this);
    DebugTransactionManager::Instance()->GetDebugArenaBattleInfo(
        [self](const GetDebugArenaBattleInfoResponse&) {
            if (Self* s = self.Get()) s->SetStateFunc(s->State<&Self::SettingState>());
        });
}

void Self::SettingState(FSM::Case c) {
    if (c == FSM::Case::Init) onGUI = &Self::OnSettingGUI;
}

void Self::BattleState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            SetSceneCameraEnabled(false);
            CreateMonsterInfo();
            StartBattle();
            onGUI = &Self::OnBattleGUI;
            break;
        case FSM::Case::Exec:
            if (ArenaBattle* battle = arenaBattle.Get(); battle && battle->IsEnd()) {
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
    if (!m_Gui.Begin("##DebugArenaBattle", onGUI == &Self::OnBattleGUI ? 1 : DebugGUI::Row)) return;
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

    ArenaDataManager* arena = ArenaDataManager::Instance();
    const auto& events = arena->GetArenaEventMasterInfoList();
    const auto& opponents = arena->GetArenaEventOpponentInfoList();
    if (!events || events->empty() || !opponents || opponents->empty()) return;
    if (const auto& first = events->front()) condition.arenaEventID = first->arenaEventID;

    const int n = static_cast<int>(opponents->size());
    m_Gui.Label(0, kOpponentRow, engine::Format("OpponentIndex(0-{0}):", n - 1));
    m_Gui.IntField(1, kOpponentRow, "opponent", condition.opponentIndex, 0, n - 1);
    const auto& opponent = (*opponents)[static_cast<size_t>(condition.opponentIndex)];
    if (opponent) {
        m_Gui.Label(0, kOpponentRow + 1,
                    engine::Format("Name:{0} Grade:{1} Ranking:{2}", opponent->name, opponent->arenaGrade,
                                   opponent->arenaRanking),
                    DebugGUI::Col);
        int k = 1;
        for (const auto& monster : ArenaLogic::GetArenaEventOpponentMonsterInfoList(*opponent)) {
            if (!monster) continue;
            auto master = MonsterLogic::GetMonsterMasterInfo(monster->monsterID);
            m_Gui.Label(0, kOpponentRow + 1 + k,
                        engine::Format("Monster[{0}]:{1} Lv.{2}", k, master ? master->name : std::string(),
                                       monster->level),
                        DebugGUI::Col);
            ++k;
        }
    }
    if (anyValid && m_Gui.Button(0, kStartRow, "Start")) {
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

void Self::CreateMonsterInfo() {
    PlayerDataManager* players = PlayerDataManager::Instance();
    std::shared_ptr<PlayerInfo> record = players->GetPlayerInfo();
    if (!record) {
        record = std::make_shared<PlayerInfo>();
        for (int id = 0; id < 5; ++id) {
            auto party = std::make_shared<PlayerArenaPartyInfo>();
            party->playerPartyInfoID = id;
            party->userID = record->userID;
            party->playerMonsterIDList.assign(5, 0);
            record->arenaPartyList.push_back(party);
        }
    }
    record->monsterList.clear();
    if (auto party = record->GetArenaPartyInfo(-1)) {
        for (size_t i = 0; i < party->playerMonsterIDList.size(); ++i) {
            party->playerMonsterIDList[i] = 0;
            if (i >= condition.playerMonsterInfoList.size()) continue;
            auto monster =
                debug_battle::CreatePlayerMonsterInfoWithMonsterInfo(condition.playerMonsterInfoList[i]);
            if (!monster) continue;
            const size_t count = record->monsterList.size();
            monster->playerMonsterID = static_cast<int>(count) + 1;
            record->monsterList.push_back(monster);
            party->playerMonsterIDList[count] = monster->playerMonsterID;
        }
    }
    const auto& opponents = ArenaDataManager::Instance()->GetArenaEventOpponentInfoList();
    std::shared_ptr<ArenaEventOpponentInfo> opponent;
    if (opponents && condition.opponentIndex >= 0 &&
        condition.opponentIndex < static_cast<int>(opponents->size()))
        opponent = (*opponents)[static_cast<size_t>(condition.opponentIndex)];
    record->opponentInfo(opponent ? std::make_shared<ArenaEventOpponentInfo>(*opponent) : nullptr);
    record->opponentMonsterList.clear();
    if (opponent)
        for (const auto& monster : ArenaLogic::GetArenaEventOpponentMonsterInfoList(*opponent))
            if (monster)
                record->opponentMonsterList.push_back(
                    std::make_shared<ArenaEventOpponentMonsterInfo>(*monster));
    players->SetPlayerInfo(record);
}

void Self::StartBattle() {
    SoundManager::PlayBGM("BATTLE04_VS", true);
    engine::GameObject* driver = engine::GameObject::Create("ArenaBattle", transform());
    arenaBattle = driver->AddComponent<ArenaBattle>();
    arenaBattle->StartBattle(ArenaLogic::GetArenaEventMasterInfo(condition.arenaEventID));
    BattleMgr::SetContinueEnabled(false);
    ++m_BattleCount;
}

void Self::FinishBattle() {
    if (ArenaBattle* battle = arenaBattle.Get()) engine::Object::DestroyImmediate(battle->gameObject());
    arenaBattle = nullptr;
}
