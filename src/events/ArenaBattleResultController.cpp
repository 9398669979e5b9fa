#include "events/ArenaBattleResultController.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "events/ArenaBattleResultDialogs.h"
#include "events/ArenaDetailController.h"
#include "events/ArenaLogic.h"
#include "ui/TouchPanel.h"
#include "ui/UIFactory.h"

using Self = ArenaBattleResultController;

void Self::Awake() {
    InitStateMachines(FSM::State_Default);
}

void Self::Update() {
    superStateMachine.Update();
}

void Self::SetInfo(MasterRef<ArenaEventMasterInfo> eventMast, int point, int basePoint, float chainRate,
                   float boostRate, RewardList reached, RewardList next, std::function<void(bool)> onConfirm,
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

void Self::Open() {
    SetStateFunc(State<&Self::PointState>());
}

void Self::Close(Action done) {
    onClose = std::move(done);
    SetStateFunc(State<&Self::CloseState>());
}

int Self::TotalPoint() const {
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    auto record = player && arenaEventMast
                      ? PlayerLogic::GetPlayerArenaEventInfo(*player, arenaEventMast->arenaEventID)
                      : nullptr;
    return record ? record->arenaPoint : 0;
}

void Self::OpenTouchPanel(Action onTouch) {
    UIFactory* factory = UIFactory::Instance();
    TouchPanel* panel = factory ? factory->MakeTouchPanel() : nullptr;
    if (!panel) return;
    // Last under the root, so it lies over the dialog: a release anywhere advances.
    panel->transform()->SetParent(uiRoot ? uiRoot.Get() : transform(), false);
    panel->onPointUp = std::move(onTouch);
    touchPanel = panel;
}

void Self::CloseTouchPanel() {
    if (TouchPanel* panel = touchPanel.Get()) engine::Object::Destroy(panel->gameObject());
    touchPanel = nullptr;
}

template <class T>
void Self::CloseDialog(engine::Ref<T> Self::*field) {
    T* dialog = (this->*field).Get();
    if (!dialog) return;
    engine::Ref<Self> self(this);
    changeStateTask.push_back([self, field] { return !self || !((*self.Get()).*field); });
    dialog->Close(engine::IfAlive(this, [field](Self& s) {
        if (T* d = (s.*field).Get()) engine::Object::Destroy(d->gameObject());
        s.*field = nullptr;
    }));
}

void Self::PointState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenPointDialog();
        OpenTouchPanel(engine::IfAlive(this, [](Self& s) {
            if (!s.pointRewardMastList.empty() || !s.nextPointRewardMastList.empty())
                s.SetStateFunc(s.State<&Self::NextRewardState>());
            else
                s.SetStateFunc(s.State<&Self::ConfirmChainBattleState>());
        }));
    } else if (c == FSM::Case::Exit) {
        CloseTouchPanel();
        CloseDialog(&Self::pointDialog);
    }
}

void Self::NextRewardState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenNextRewardDialog();
        OpenTouchPanel(engine::IfAlive(
            this, [](Self& s) { s.SetStateFunc(s.State<&Self::ConfirmChainBattleState>()); }));
    } else if (c == FSM::Case::Exit) {
        CloseTouchPanel();
        CloseDialog(&Self::nextRewardDialog);
    }
}

// Every answer goes to the driver, which acts only on the first it can use.
void Self::ConfirmChainBattleState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenChainBattleConfirmDialog();
    else if (c == FSM::Case::Exit)
        CloseDialog(&Self::arenaDetail);
}

void Self::CloseState(FSM::Case c) {
    if (c != FSM::Case::Exec || !onClose) return;
    Action done = std::move(onClose);
    onClose = nullptr;
    done();
}

void Self::OpenPointDialog() {
    engine::GameObject* go =
        engine::Template::Instantiate(pointDialogTemplate, uiRoot ? uiRoot.Get() : transform());
    ArenaBattleResultPointDialogController* dialog =
        go ? go->GetComponent<ArenaBattleResultPointDialogController>() : nullptr;
    pointDialog = dialog;
    if (!dialog) return;
    dialog->SetArenaPoint(baseArenaPoint, chainBattleBonusRate, boostFinishBonusRate, arenaPoint,
                          TotalPoint());
    dialog->Open(nullptr);
}

void Self::OpenNextRewardDialog() {
    engine::GameObject* go =
        engine::Template::Instantiate(nextRewardDialogTemplate, uiRoot ? uiRoot.Get() : transform());
    ArenaBattleResultNextRewardDialogController* dialog =
        go ? go->GetComponent<ArenaBattleResultNextRewardDialogController>() : nullptr;
    nextRewardDialog = dialog;
    if (!dialog) return;
    dialog->SetPointReward(pointRewardMastList, nextPointRewardMastList, TotalPoint());
    dialog->Open(nullptr);
}

void Self::OpenChainBattleConfirmDialog() {
    engine::GameObject* go =
        engine::Template::Instantiate(arenaDetailTemplate, uiRoot ? uiRoot.Get() : transform());
    ArenaDetailController* detail = go ? go->GetComponent<ArenaDetailController>() : nullptr;
    arenaDetail = detail;
    if (!detail) return;
    detail->onChainBattleOK = engine::IfAlive(this, [](Self& s) {
        if (s.onConfirmChainBattle) s.onConfirmChainBattle(true);
    });
    detail->onChainBattleCancel = engine::IfAlive(this, [](Self& s) {
        if (s.onConfirmChainBattle) s.onConfirmChainBattle(false);
    });
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    detail->SetInfo(arenaEventMast ? ArenaLogic::GetArenaMasterInfo(arenaEventMast->arenaID) : nullptr,
                    arenaEventMast, player ? player->opponentInfo() : nullptr,
                    player ? player->opponentMonsterList : RecordList<ArenaEventOpponentMonsterInfo>{});
    detail->SetIsChainBattleConfirm(true);
    detail->Open(nullptr);
}
