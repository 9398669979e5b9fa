/*
 * Declares a result screen driven by state functions. The owner hands over the rewards through
 * SetRewardInfo, reports taps through OnSkipRequest and reads isFinished to learn when the screen
 * is done. Start and Update run the state machine, whose two states are OpenState and RewardState.
 * Templates and offsets are fields, while the controllers and rows are references filled in at run
 * time.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/math/Vector2.h"
#include "frame/FSM.h"
#include "frame/ObjectInfo.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "ui/UIBehaviour.h"

class CommonUIController;
class WindowBController;
class TouchPanel;
class ResultGoldController;
class ResultItemListController;

// After a won raid sortie: a caption, then a window with the event points and up to two rewards,
// the finder's encounter reward and the win reward, as the last report's reply gave them. A tap
// once they show finishes the screen.
class RaidBossBattleResultController : public UIBehaviour, public StateOwner<RaidBossBattleResultController> {
    // StateOwner and OpenResultWindow are friends because the state machines, the controllers and
    // the state functions they may work with are private.
    ENGINE_COMPONENT(RaidBossBattleResultController)
    friend class StateOwner<RaidBossBattleResultController>;
    template <class Result>
    friend void OpenResultWindow(Result&, void (Result::*)());

public:
    RaidBossBattleResultController() = default;
    // Copies the templates and layout only. Roots, rewards, created controllers, state and flags
    // start afresh, so a copy made from a running screen begins at its own Start.
    RaidBossBattleResultController(const RaidBossBattleResultController& other)
        : UIBehaviour(other),
          captionTemplate(other.captionTemplate),
          windowTemplate(other.windowTemplate),
          rewardGoldTemplate(other.rewardGoldTemplate),
          rewardGoldTopOffset(other.rewardGoldTopOffset),
          itemListTemplate(other.itemListTemplate),
          itemListTopOffset(other.itemListTopOffset),
          itemListInterval(other.itemListInterval) {}

    std::string captionTemplate = "Templates/Battle/Result/Caption";
    std::string windowTemplate = "Templates/UI/WindowB";
    std::string rewardGoldTemplate = "Templates/RaidBoss/RaidBossWinPointRow";
    engine::Vector2 rewardGoldTopOffset{0, 260};
    std::string itemListTemplate = "Templates/Battle/Result/ItemRow";
    engine::Vector2 itemListTopOffset{0, 80};
    // Added once per row index; the negative y places each further row below the one before.
    engine::Vector2 itemListInterval{0, -170};
    FIELDS(captionTemplate, windowTemplate, rewardGoldTemplate, rewardGoldTopOffset, itemListTemplate,
           itemListTopOffset, itemListInterval)

    engine::Ref<engine::Transform> farUIRoot;
    // Like farUIRoot, it is replaced by this object's transform in Start if left unset.
    engine::Ref<engine::Transform> nearUIRoot;

    void SetRewardInfo(int winPoint, std::shared_ptr<ObjectInfo> encounterRewardInfo,
                       std::shared_ptr<ObjectInfo> winRewardInfo);
    // Only records the tap; RewardState acts on it in its next Exec. A tap made while the window
    // is still opening is cleared once the rewards are shown, so it can't skip them.
    void OnSkipRequest() { isSkipRequested = true; }
    // Set by RewardState and not reset by this class, so it stays true once the screen is done.
    bool isFinished = false;

    // Read access for tests.
    bool IsShowingRewards() const { return IsState<&RaidBossBattleResultController::RewardState>(); }
    // Null until RewardState has been entered, since the row is made there.
    ResultGoldController* GetWinPointRow() const { return rewardGoldController.Get(); }
    const std::vector<engine::Ref<ResultItemListController>>& GetItemRows() const { return itemListList; }
    TouchPanel* GetTouchPanel() const { return touchPanel.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    void OpenState(FSM::Case c);
    void RewardState(FSM::Case c);
    void ToReward();
    void ShowRewardInfo();
    void AddRewardInfoList(int index, const std::string& title, const ObjectInfo& rewardInfo);
    engine::Transform* WindowRoot() const;

    engine::Ref<CommonUIController> captionController;
    engine::Ref<WindowBController> windowController;
    engine::Ref<TouchPanel> touchPanel;
    engine::Ref<ResultGoldController> rewardGoldController;
    FSM superStateMachine;
    FSM stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    int winPoint = 0;
    // Shared with whoever called SetRewardInfo; null means there is no such reward.
    std::shared_ptr<ObjectInfo> encounterRewardInfo;
    std::shared_ptr<ObjectInfo> winRewardInfo;
    // Holds zero to two rows, the encounter reward first when both are present.
    std::vector<engine::Ref<ResultItemListController>> itemListList;
    bool isSkipRequested = false;
};
