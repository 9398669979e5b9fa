/*
 * Supplies the arena part of the debug battle loop that DebugBattleScene runs. After the server
 * check it fetches the debug arena data, then moves to the settings screen, whose extra rows pick
 * and describe the opponent. On "Start" the base calls CreatePlayerData once, then CreateBattle
 * for that battle and for each one that follows it. `condition` carries the choices from the rows
 * to both.
 */
#include "devtools/DebugArenaBattleSceneController.h"

#include <memory>
#include <string>

#include "data/MonsterLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "devtools/DebugTransactionManager.h"
#include "engine/text/Format.h"
#include "events/ArenaBattle.h"
#include "events/ArenaComponents.h"
#include "events/ArenaDataManager.h"
#include "events/ArenaLogic.h"
#include "ui/SoundManager.h"

void DebugArenaBattleSceneController::RegisterComponents() {
    RegisterArenaComponents();
}

FSM::StateFunc DebugArenaBattleSceneController::StateAfterServerCheck() {
    return State<&DebugArenaBattleSceneController::GetMasterInfoState>();
}

void DebugArenaBattleSceneController::GetMasterInfoState(FSM::Case c) {
    // Only Init sends the request; the other cases would send it again. The callback is the one
    // way on from here, so "Loading" stays up until it runs.
    if (c != FSM::Case::Init) return;
    // The reply may come after this component is gone, so the callback holds a Ref and acts only
    // if it still resolves.
    engine::Ref<DebugArenaBattleSceneController> self(this);
    DebugTransactionManager::Instance()->GetDebugArenaBattleInfo(
        [self](const GetDebugArenaBattleInfoResponse&) {
            if (DebugArenaBattleSceneController* s = self.Get())
                s->SetStateFunc(s->State<&DebugArenaBattleSceneController::SettingState>());
        });
}

bool DebugArenaBattleSceneController::OnSettingRowsGUI() {
    ArenaDataManager* arena = ArenaDataManager::Instance();
    const auto& events = arena->GetArenaEventMasterInfoList();
    const auto& opponents = arena->GetArenaEventOpponentInfoList();
    // False hides "Start", so no battle begins without an event and an opponent.
    if (!events || events->empty() || !opponents || opponents->empty()) return false;
    // Replaces the stored event on every draw; a null first entry leaves the stored id in place.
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
        // Counts only the monsters shown, so a null entry leaves no gap: the first is number 1 on
        // row 8.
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
    return true;
}

void DebugArenaBattleSceneController::CreatePlayerData() {
    PlayerDataManager* players = PlayerDataManager::Instance();
    // An existing record is changed in place; only its monsters, party members and opponent are
    // replaced.
    std::shared_ptr<PlayerInfo> record = players->GetPlayerInfo();
    if (!record) {
        record = std::make_shared<PlayerInfo>();
        for (int id = 0; id < 5; ++id) {
            auto party = std::make_shared<PlayerArenaPartyInfo>();
            party->playerPartyInfoID = id;
            party->userID = record->userID;
            // PackParty fills no more places than this list has, so it needs the five zeros to
            // work on.
            party->playerMonsterIDList.assign(5, 0);
            record->arenaPartyList.push_back(party);
        }
    }
    // Must come before PackParty, which uses the list's size as the next party place: with five
    // monsters left over, the first new one would go to members[5], past the end.
    record->monsterList.clear();
    if (auto party = record->GetArenaPartyInfo(-1))
        debug_battle::PackParty(*record, party->playerMonsterIDList, condition.playerMonsterInfoList);
    const auto& opponents = ArenaDataManager::Instance()->GetArenaEventOpponentInfoList();
    std::shared_ptr<ArenaEventOpponentInfo> opponent;
    if (opponents && condition.opponentIndex >= 0 &&
        condition.opponentIndex < static_cast<int>(opponents->size()))
        opponent = (*opponents)[static_cast<size_t>(condition.opponentIndex)];
    // The record gets its own copies of the opponent and its monsters, apart from the lists
    // ArenaDataManager hands out.
    record->opponentInfo(opponent ? std::make_shared<ArenaEventOpponentInfo>(*opponent) : nullptr);
    record->opponentMonsterList.clear();
    if (opponent)
        for (const auto& monster : ArenaLogic::GetArenaEventOpponentMonsterInfoList(*opponent))
            if (monster)
                record->opponentMonsterList.push_back(
                    std::make_shared<ArenaEventOpponentMonsterInfo>(*monster));
    // A record made above is not yet known to the manager, so it has to be handed over.
    players->SetPlayerInfo(record);
}

engine::Ref<ArenaBattle> DebugArenaBattleSceneController::CreateBattle(engine::Transform* parent) {
    SoundManager::PlayBGM("BATTLE04_VS", true);
    // Each battle gets a new driver object, since the base destroys the old one with its battle.
    engine::GameObject* driver = engine::GameObject::Create("ArenaBattle", parent);
    engine::Ref<ArenaBattle> battle = driver->AddComponent<ArenaBattle>();
    battle->StartBattle(ArenaLogic::GetArenaEventMasterInfo(condition.arenaEventID));
    // After the start, which enabled it: a lost debug battle offers no continue.
    BattleMgr::SetContinueEnabled(false);
    return battle;
}
