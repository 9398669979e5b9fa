#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "engine/data/Fields.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "monster/MonsterMenuBGController.h"
#include "quest/runtime/AreaMasterInfo.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "quest/runtime/QuestMasterInfo.h"
#include "quest/runtime/QuestTransactionRecords.h"
#include "ui/UIBehaviour.h"

class BPRecoverController;
class HomeBottomController;
class HomeTopController;
class PlayerInfo;
class QuestMessageDController;
class QuestSelectController;
class SupporterMenuController;
class UICommonMessageWindow;

// The quest menu of the home scene: the area's quest list, the supporter choice, the confirmation
// with the party and its BP, BP recovery, and the hand-over of the chosen quest to the home scene.
// It works on a private duplicate of the player record.
//
// The back key: the menu keeps one handler of its own on the stack while it is open, which acts
// for the state the menu is in, so moving forward and back never leaves a stale handler behind and
// the home's close request removes exactly that one.
class QuestMenuController : public UIBehaviour, public StateOwner<QuestMenuController> {
    ENGINE_COMPONENT(QuestMenuController)
    friend class StateOwner<QuestMenuController>;

public:
    using SelectDelegate = std::function<void(int, int, std::shared_ptr<PlayerQuestSupporterInfo>)>;

    QuestMenuController() = default;
    QuestMenuController(const QuestMenuController& other)
        : UIBehaviour(other),
          StateOwner(other),
          questSelectPrefab(other.questSelectPrefab),
          supporterMenuPrefab(other.supporterMenuPrefab),
          confirmPrefab(other.confirmPrefab),
          bpRecoverPrefab(other.bpRecoverPrefab) {}

    std::string questSelectPrefab = "Templates/Quest/Select/QuestSelect";
    std::string supporterMenuPrefab = "Templates/Quest/Select/SupporterMenu";
    std::string confirmPrefab = "Templates/Quest/Select/QuestMessageD";
    std::string bpRecoverPrefab = "Templates/Home/BPRecover";
    FIELDS(questSelectPrefab, supporterMenuPrefab, confirmPrefab, bpRecoverPrefab)

    engine::Ref<engine::Transform> uiRootFar, bgRoot;
    engine::Ref<MonsterMenuBGController> menuBGController;
    engine::Ref<HomeTopController> homeTopController;
    engine::Ref<HomeBottomController> homeBottonController;
    std::function<void()> requestClose;
    SelectDelegate onSelectDelegate;

    void Close(std::function<void()> onClose);
    void OpenMenuBG(eMonsterMenuBGIconType iconType, const std::string& title, const char* buttonCaption,
                    ButtonClickDelegate backButtonDelegate, ButtonClickDelegate sortButtonDelegate);

    // Handlers; each acts only in its own state.
    void OnBackKey();
    void OnQuestSelectBackButtonClick();
    void OnQuestSelectChangeButton();
    void OnQuestSelectButtonClick(int questID);
    void OnSupporterErrorBack();
    void OnSupporterSelectBackButtonClick();
    void OnSupporterSelect(const std::shared_ptr<PlayerQuestSupporterInfo>& supporter);
    void OnConfirmBackButtonClick();
    void OnConfirmPrevPartySelectButtonClick();
    void OnConfirmNextPartySelectButtonClick();
    void OnConfirmDecideButtonClick();

    void QuestSelectState(FSM::Case c);
    void SupporterSelectState(FSM::Case c);
    void ConfirmState(FSM::Case c);
    void BPRecoverState(FSM::Case c);
    void CloseState(FSM::Case c);

    QuestSelectController* QuestSelect() const { return questSelectController.Get(); }
    SupporterMenuController* SupporterMenu() const { return supporterMenuController.Get(); }
    QuestMessageDController* Confirm() const { return confirmController.Get(); }
    BPRecoverController* BPRecover() const { return bpRecoverController.Get(); }
    UICommonMessageWindow* MessageWindow() const { return messageWindow.Get(); }
    const std::shared_ptr<PlayerInfo>& TmpPlayerInfo() const { return tmpPlayerInfo; }
    const std::vector<MasterRef<QuestMasterInfo>>& QuestMastList() const { return questMastList; }
    int QuestPlayCost() const { return questPlayCost; }
    bool IsChangingState() const { return stateMachine.Curr() == FSM::StateFunc(&FSM::State_Default); }

protected:
    void Start() override;
    void Update() override;

private:
    using StateOwner::SetStateFunc;
    void OnSupporterInfo(const GetSupporterInfoResponse& response);
    void RecalcPlayCost();
    void OpenBPDialog();
    void OnStart();
    engine::Transform* Root();
    template <class T>
    void CloseScreen(engine::Ref<T>& screen, std::function<void()> andThen = nullptr);

    engine::Ref<QuestSelectController> questSelectController;
    engine::Ref<SupporterMenuController> supporterMenuController;
    engine::Ref<QuestMessageDController> confirmController;
    engine::Ref<BPRecoverController> bpRecoverController;
    engine::Ref<UICommonMessageWindow> messageWindow;

    std::shared_ptr<PlayerInfo> tmpPlayerInfo;
    MasterRef<AreaMasterInfo> areaMast;
    std::vector<MasterRef<QuestMasterInfo>> questMastList;
    MasterRef<QuestMasterInfo> questMast;
    int questPlayCost = 0;
    std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo;
    std::function<void()> onCloseDelegate;
    bool m_BackPushed = false;

    FSM superStateMachine, stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
};
