/*
 * Leads the player through a won battle's result: the points, then the rewards if there are any,
 * then the question whether to fight on. Each of these is a state whose Init opens a dialog and
 * whose Exit closes it; a touch leaves the first two, while the question stays until the owner
 * calls Close. SetInfo has to come before Open, since the states read what it stores. The answer
 * goes back through onConfirmChainBattle and doesn't change the state by itself.
 */
#include "events/ArenaBattleResultController.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "events/ArenaBattleResultNextRewardDialogController.h"
#include "events/ArenaBattleResultPointDialogController.h"
#include "events/ArenaDetailController.h"
#include "events/ArenaLogic.h"
#include "ui/TouchPanel.h"
#include "ui/UIFactory.h"

void ArenaBattleResultController::Awake() {
    InitStateMachines(FSM::State_Default);
}

void ArenaBattleResultController::Update() {
    superStateMachine.Update();
}

void ArenaBattleResultController::SetInfo(MasterRef<ArenaEventMasterInfo> eventMast, int point, int basePoint,
                                          float chainRate, float boostRate, RewardList reached,
                                          RewardList next, std::function<void(bool)> onConfirm,
                                          engine::Transform* root) {
    arenaEventMast = std::move(eventMast);
    arenaPoint = point;
    baseArenaPoint = basePoint;
    chainBattleBonusRate = chainRate;
    boostFinishBonusRate = boostRate;
    pointRewardMastList = std::move(reached);
    nextPointRewardMastList = std::move(next);
    onConfirmChainBattle = std::move(onConfirm);
    uiRoot = root;
}

void ArenaBattleResultController::Open() {
    SetStateFunc(State<&ArenaBattleResultController::PointState>());
}

// Keeps the callback for CloseState to call from its Exec, so the change of state comes first and
// the caller must not expect it to run within this call.
void ArenaBattleResultController::Close(Action done) {
    onClose = std::move(done);
    SetStateFunc(State<&ArenaBattleResultController::CloseState>());
}

// The points in the player's record for this event, looked up on each call, as opposed to
// arenaPoint, which SetInfo handed over. Without a player, event or record it is 0.
int ArenaBattleResultController::TotalPoint() const {
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    auto record = player && arenaEventMast
                      ? PlayerLogic::GetPlayerArenaEventInfo(*player, arenaEventMast->arenaEventID)
                      : nullptr;
    return record ? record->arenaPoint : 0;
}

void ArenaBattleResultController::OpenTouchPanel(Action onTouch) {
    UIFactory* factory = UIFactory::Instance();
    TouchPanel* panel = factory ? factory->MakeTouchPanel() : nullptr;
    if (!panel) return;
    // Last under the root, so it lies over the dialog: a release anywhere advances.
    panel->transform()->SetParent(uiRoot ? uiRoot.Get() : transform(), false);
    panel->onPointUp = std::move(onTouch);
    touchPanel = panel;
}

// Also fine when no panel was made: the reference is then empty and there is nothing to destroy.
void ArenaBattleResultController::CloseTouchPanel() {
    if (TouchPanel* panel = touchPanel.Get()) engine::Object::Destroy(panel->gameObject());
    touchPanel = nullptr;
}

void ArenaBattleResultController::PointState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenPointDialog();
        OpenTouchPanel(engine::IfAlive(this, [](ArenaBattleResultController& s) {
            // One entry in either list is enough to show the reward dialog; with both empty the
            // chain question follows directly.
            if (!s.pointRewardMastList.empty() || !s.nextPointRewardMastList.empty())
                s.SetStateFunc(s.State<&ArenaBattleResultController::NextRewardState>());
            else
                s.SetStateFunc(s.State<&ArenaBattleResultController::ConfirmChainBattleState>());
        }));
    } else if (c == FSM::Case::Exit) {
        // The panel goes before the dialog closes, so a further touch can't ask for the same
        // change of state again.
        CloseTouchPanel();
        CloseAndWait(&ArenaBattleResultController::pointDialog);
    }
}

void ArenaBattleResultController::NextRewardState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenNextRewardDialog();
        OpenTouchPanel(engine::IfAlive(this, [](ArenaBattleResultController& s) {
            s.SetStateFunc(s.State<&ArenaBattleResultController::ConfirmChainBattleState>());
        }));
    } else if (c == FSM::Case::Exit) {
        CloseTouchPanel();
        CloseAndWait(&ArenaBattleResultController::nextRewardDialog);
    }
}

// Every answer goes to the driver, which acts only on the first it can use.
void ArenaBattleResultController::ConfirmChainBattleState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenChainBattleConfirmDialog();
    else if (c == FSM::Case::Exit)
        CloseAndWait(&ArenaBattleResultController::arenaDetail);
}

// Calls the close callback once, on the first Exec that finds one; later passes see it empty and
// return.
void ArenaBattleResultController::CloseState(FSM::Case c) {
    if (c != FSM::Case::Exec || !onClose) return;
    // Moved to a local and cleared before the call, because the callback may destroy this object's
    // game object. The explicit null is needed since a moved-from std::function is not guaranteed
    // to be empty.
    Action done = std::move(onClose);
    onClose = nullptr;
    done();
}

void ArenaBattleResultController::OpenPointDialog() {
    engine::GameObject* go =
        engine::Template::Instantiate(pointDialogTemplate, uiRoot ? uiRoot.Get() : transform());
    ArenaBattleResultPointDialogController* dialog =
        go ? go->GetComponent<ArenaBattleResultPointDialogController>() : nullptr;
    // Stored even when null, so that Exit never works on a dialog left from an earlier opening.
    pointDialog = dialog;
    if (!dialog) return;
    dialog->SetArenaPoint(baseArenaPoint, chainBattleBonusRate, boostFinishBonusRate, arenaPoint,
                          TotalPoint());
    dialog->Open(nullptr);
}

void ArenaBattleResultController::OpenNextRewardDialog() {
    engine::GameObject* go =
        engine::Template::Instantiate(nextRewardDialogTemplate, uiRoot ? uiRoot.Get() : transform());
    ArenaBattleResultNextRewardDialogController* dialog =
        go ? go->GetComponent<ArenaBattleResultNextRewardDialogController>() : nullptr;
    nextRewardDialog = dialog;
    if (!dialog) return;
    // Both lists go in even if one is empty, as this state is entered when either has an entry.
    dialog->SetPointReward(pointRewardMastList, nextPointRewardMastList, TotalPoint());
    dialog->Open(nullptr);
}

void ArenaBattleResultController::OpenChainBattleConfirmDialog() {
    engine::GameObject* go =
        engine::Template::Instantiate(arenaDetailTemplate, uiRoot ? uiRoot.Get() : transform());
    ArenaDetailController* detail = go ? go->GetComponent<ArenaDetailController>() : nullptr;
    arenaDetail = detail;
    if (!detail) return;
    // Both handlers only pass the answer on. This controller remains in its state until Close, so
    // after a BP recovery that fails the owner can still take another answer.
    detail->onChainBattleOK = engine::IfAlive(this, [](ArenaBattleResultController& s) {
        if (s.onConfirmChainBattle) s.onConfirmChainBattle(true);
    });
    detail->onChainBattleCancel = engine::IfAlive(this, [](ArenaBattleResultController& s) {
        if (s.onConfirmChainBattle) s.onConfirmChainBattle(false);
    });
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    // The opponent shown is the one the player data holds now; without a player the detail gets no
    // opponent and an empty monster list.
    detail->SetInfo(arenaEventMast ? ArenaLogic::GetArenaMasterInfo(arenaEventMast->arenaID) : nullptr,
                    arenaEventMast, player ? player->opponentInfo() : nullptr,
                    player ? player->opponentMonsterList : RecordList<ArenaEventOpponentMonsterInfo>{});
    detail->SetIsChainBattleConfirm(true);
    detail->Open(nullptr);
}
