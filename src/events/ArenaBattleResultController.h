/*
 * Runs the result screens as a state machine: each public handler below takes an FSM::Case, so one
 * function serves the different phases of its state. The figures, both reward lists and the answer
 * callback come in together through SetInfo, and the callback for the end of closing comes in
 * through Close. The screens are components of their own, held here by reference and built on the
 * templates named in the public fields.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "engine/core/GameObject.h"
#include "events/ArenaMasterInfo.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "social/EventPointRewardMasterInfo.h"
#include "ui/UIBehaviour.h"

#include "events/ArenaBattleResultNextRewardDialogController.h"
#include "events/ArenaBattleResultPointDialogController.h"
#include "events/ArenaDetailController.h"
#include "ui/TouchPanel.h"

// After a won arena battle: the points, then the rewards reached and next (skipped when there are
// none), then the next opponent with the question whether to fight on; each screen advances on a
// touch, and the answer goes to the battle driver.
class ArenaBattleResultController : public UIBehaviour, public StateOwner<ArenaBattleResultController> {
    ENGINE_COMPONENT(ArenaBattleResultController)
    friend class StateOwner<ArenaBattleResultController>;

public:
    using Action = std::function<void()>;
    using RewardList = std::vector<EventPointRewardMasterInfo>;

    ArenaBattleResultController() = default;
    // Carries over the base and the three template names alone. Dialogs, touch panel, state
    // machines, callbacks and figures start from their defaults, so a copy shares neither screens
    // nor progress with its source. A new field that copies must keep has to be added here too.
    ArenaBattleResultController(const ArenaBattleResultController& other)
        : UIBehaviour(other),
          pointDialogTemplate(other.pointDialogTemplate),
          nextRewardDialogTemplate(other.nextRewardDialogTemplate),
          arenaDetailTemplate(other.arenaDetailTemplate) {}

    std::string pointDialogTemplate = "Templates/Arena/ArenaBattleResultPointDialog";
    std::string nextRewardDialogTemplate = "Templates/Arena/ArenaBattleResultNextRewardDialog";
    std::string arenaDetailTemplate = "Templates/Arena/ArenaDetail";
    FIELDS(pointDialogTemplate, nextRewardDialogTemplate, arenaDetailTemplate)

    void SetInfo(MasterRef<ArenaEventMasterInfo> arenaEventMast, int arenaPoint, int baseArenaPoint,
                 float chainBattleBonusRate, float boostFinishBonusRate, RewardList pointRewardMastList,
                 RewardList nextPointRewardMastList, std::function<void(bool)> onConfirmChainBattle,
                 engine::Transform* uiRoot);
    void Open();
    void Close(Action onClose);

    void PointState(FSM::Case c);
    void NextRewardState(FSM::Case c);
    void ConfirmChainBattleState(FSM::Case c);
    void CloseState(FSM::Case c);
    bool IsCurrentState(const FSM::StateFunc& s) const { return IsState(s); }

    // These getters return what the reference holds at the moment; test the result for null before
    // using it.
    ArenaBattleResultPointDialogController* GetPointDialog() const { return pointDialog.Get(); }
    ArenaBattleResultNextRewardDialogController* GetNextRewardDialog() const {
        return nextRewardDialog.Get();
    }
    // The question whether to fight on is put on the arena detail screen, which has a root of its
    // own for it, switched by SetIsChainBattleConfirm.
    ArenaDetailController* GetChainQuestion() const { return arenaDetail.Get(); }
    TouchPanel* GetTouchPanel() const { return touchPanel.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void OpenTouchPanel(Action onTouch);
    void CloseTouchPanel();
    void OpenPointDialog();
    void OpenNextRewardDialog();
    void OpenChainBattleConfirmDialog();
    int TotalPoint() const;

    engine::Ref<ArenaBattleResultPointDialogController> pointDialog;
    engine::Ref<ArenaBattleResultNextRewardDialogController> nextRewardDialog;
    engine::Ref<ArenaDetailController> arenaDetail;
    engine::Ref<TouchPanel> touchPanel;
    engine::Ref<engine::Transform> uiRoot;
    // Private, yet open to the StateOwner base through the friend declaration above.
    FSM superStateMachine, stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    std::function<void(bool)> onConfirmChainBattle;
    Action onClose;
    MasterRef<ArenaEventMasterInfo> arenaEventMast;
    int arenaPoint = 0;
    int baseArenaPoint = 0;
    // Rates are factors, so 1.0 is neutral: the point dialog's RateText turns it into a bonus of
    // zero percent.
    float chainBattleBonusRate = 1.0f;
    float boostFinishBonusRate = 1.0f;
    // Order matters for lists given to the reward dialog: it shows the last entry of each and
    // takes the missing points from the first of the next rewards.
    RewardList pointRewardMastList;
    RewardList nextPointRewardMastList;
};
