#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "data/MonsterEnums.h"
#include "data/MonsterEvolutionMasterInfo.h"
#include "data/MonsterModelMasterInfo.h"
#include "data/PlayerEnums.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/math/Color.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "monster/MonsterMenuBGController.h"
#include "net/eNetworkError.h"
#include "ui/MapModel.h"
#include "ui/MonsterModelIDMasterInfo.h"
#include "ui/UIBehaviour.h"

class DoravazUzuroMemberSelectController;
class MonsterCompositionController;
class MonsterCompositionPlayerController;
class MonsterDescriptionController;
class MonsterDescriptionFeedController;
class MonsterDescriptionModelViewController;
class MonsterEvolutionConfirmController;
class MonsterEvolutionInfoController;
class MonsterEvolutionMonsterSelectController;
class MonsterEvolutionSkillSelectController;
class MonsterEvolvePlayer;
enum class eMonsterEvolutionSkillSelectMode : int;
class MonsterListMenuController;
class MonsterMainMenuController;
class MonsterMessageDialogCController;
class MonsterMessageDialogGController;
class MonsterSkillRearrangeController;
class PlayerInfo;
struct PlayerMonsterInfo;
class QuestPartyMenuController;
class UICommonMessageWindow;

// The monster menu over the home screen: the main menu and every monster sub-screen (party
// editing, composition, evolution, sale, information). A super machine performs state changes: the old
// state's screens close, and the next state opens only once all of them are gone. Every screen works on a
// private duplicate of the player record, taken again at each return to the main menu.
class MonsterMenuController : public UIBehaviour, public StateOwner<MonsterMenuController> {
    ENGINE_COMPONENT(MonsterMenuController)
    friend class StateOwner<MonsterMenuController>;

public:
    MonsterMenuController() = default;
    // A template copy carries the editor settings only; the machines start fresh.
    MonsterMenuController(const MonsterMenuController& other)
        : UIBehaviour(other),
          StateOwner(other),
          DefaultGuideTextColor(other.DefaultGuideTextColor),
          CostOverGuideTextColor(other.CostOverGuideTextColor) {}

    enum class eParty : int { SINGLE = 0, ALL = 1, SUPPORT = 2 };

    std::string mainMenuPrefab = "Templates/Monster/MonsterMainMenu";
    std::string partyMenuPrefab = "Templates/Monster/QuestPartyMenu";
    std::string monsterListPrefab = "Templates/Monster/MonsterListMenu";
    std::string partyMemberSelectPrefab = "Templates/Monster/DoravazUzuroMemberSelect";
    std::string monsterDescriptionPrefab = "Templates/Monster/Description";
    std::string descriptionFeedPrefab = "Templates/Monster/FeedScreen";
    std::string skillRearrangePrefab = "Templates/Monster/SkillRearrange";
    std::string messageDialogCPrefab = "Templates/Monster/MessageDialogC";
    std::string compositionPrefab = "Templates/Monster/Composition";
    std::string compositionPlayerPrefab = "Templates/Monster/CompositionPlayer";
    std::string messageDialogGPrefab = "Templates/Monster/MessageDialogG";
    std::string evolutionMonsterSelectPrefab = "Templates/Monster/EvolveTree";
    std::string evolutionInfoPrefab = "Templates/Monster/EvolveInfo";
    std::string evolutionConfirmPrefab = "Templates/Monster/EvolveConfirm";
    std::string evolutionPlayerPrefab = "Templates/Monster/EvolvePlayer";
    std::string descriptionModelPrefab = "Templates/Model/MonsterDescriptionModelView";

    // modelRoot holds the description model (the scene's root when unset).
    engine::Ref<engine::Transform> uiRootNear, uiRootFar, modelRoot;
    // Where the composition and evolution players put their effects: the model view's effect root
    // while a model is loaded, else the player's own object.
    engine::Ref<engine::Transform> monsterEffectRoot;
    engine::Color DefaultGuideTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color CostOverGuideTextColor{1.0f, 0.3f, 0.25f, 1.0f};
    std::function<void(bool)> requestFullScreen, requestAllScreen;
    std::function<void()> requestMissionUpdate, onClose;
    engine::Ref<MonsterMenuBGController> menuBGController;

    // Closes whatever is open; the action runs once, after every screen has finished closing.
    void Close(std::function<void()> onCloseEffectEnd);

    // The frame the flows share.
    using StateOwner::SetStateFunc;
    void OpenMenuBG(eMonsterMenuBGIconType iconType, const std::string& title, ButtonClickDelegate back,
                    ButtonClickDelegate sort);
    void SetSortButtonCaptionWithSortType(eMonsterSortType sortType);
    void OpenMonsterList(std::function<void(int)> onMonsterSelect, bool isPartyMemberGivenPriority,
                         bool isDispAreaNarrow, int type);
    void OpenMonsterList(std::function<void(int)> onMonsterSelect,
                         std::function<void(int)> onMonsterLongSelect, bool isPartyMemberGivenPriority,
                         bool isDispAreaNarrow, int type);
    void CloseMonsterList();
    bool IsCloseMonsterList() const;
    void OnMonsterListSortTypeChangeRequest();
    void SetMonsterListPanelMemberIndex(int playerMonsterID, bool visible, int index);
    std::vector<std::shared_ptr<PlayerMonsterInfo>> GetTargetPlayerMonsterInfoList();
    bool IsMonsterJoinAnyParty(int playerMonsterID) const;
    void InitTemporaryData();
    // The working copy takes the stored record again, keeping its sort order settings.
    void UpdateTemporaryData();

    // The one 3D model view of the menu, shared under a count of its holders: each load adds a
    // holder, a state that only shows the loaded model retains it, and each gives its share back
    // when it ends. After every main-state update the view goes once no one holds it.
    void LoadMonsterDescriptionModel(const MonsterModelIDMasterInfo& modelIDMast,
                                     MasterRef<MonsterDescriptionViewMasterInfo> viewMast,
                                     eHomeMapModelType mapModelType, std::function<void()> onModelLoad);
    void RetainMonsterDescriptionModel();
    void ReleaseMonsterDescriptionModel();
    bool IsMonsterDescriptionModelExist() const;
    void UnloadMonsterDescriptionModel();
    // The unload check, run by the super machine after each update of the main machine.
    void OnStateMachineUpdated();

    // Main menu.
    void OnPartyMenuOpenRequest();
    void OnCompositionMenuOpenRequest();
    void OnEvolutionMenuOpenRequest();
    void OnLeaveMenuOpenRequest();
    void OnInfoMenuOpenRequest();
    void OnMainMenuBackRequest();

    // Party editing.
    void OnPartyBackRequest();
    void OnPartyAllMemberSelectRequest();
    void OnPartyMemberSelectRequest(int memberIndex);
    void OnSupportMonsterSelectRequest();
    void OnPartyEditCancel();
    void OnPartyEditFinish(bool isUpdated);
    void OnMemberSelectBackRequest();
    void OnMemberSelectSortTypeChangeRequest();
    void OnMemberSelect(const std::vector<int>& ids);
    void OnAllMemberSelectBackRequest();
    void OnAllMemberSelectSortTypeChangeRequest();
    void OnAllMemberSelect(const std::vector<int>& ids);
    void OnSupportMonsterSelectBackRequest();
    void OnSupportMonsterSelectSortTypeChangeRequest();
    void OnSupportMonsterSelect(const std::vector<int>& ids);
    void OnMemberDescriptionRequest(int playerMonsterID);
    void OnSupportMonsterDescriptionRequest(int playerMonsterID);
    void OnPartyMonsterDescriptionBackRequest();

    // Sale.
    void OnLeaveBackRequest();
    void OnLeaveSelectMonster(int playerMonsterID);
    void OnLeaveMultiSelectDecide();
    void OnLeaveMultiSelectClear();
    void OnLeaveMultiSelectConfirmOK();
    void OnLeaveMultiSelectConfirmCancel();

    // Information.
    void OnDescribeMonsterSelectBackRequest();
    void OnDescribeMonsterSelect(int playerMonsterID);
    void OnDescriptionBackRequest();
    void OnDescriptionFeedRequest();
    void OnDescriptionLockRequest();
    void OnDescriptionPrevMonsterRequest();
    void OnDescriptionNextMonsterRequest();
    void OnDescriptionSkillRearrangeRequest();
    void OnDescriptionFeedBackRequest();
    void OnDescriptionSkillRearrangeBackRequest();
    void OnDescriptionSkillRearrangeDecide(const std::vector<int>& rearrangedSkillIndexList);
    int CalcDescriptionPlayerMonsterIDWithOffset(int offset) const;
    void OpenDescription(const PlayerMonsterInfo& monsterInfo, ButtonClickDelegate feed,
                         ButtonClickDelegate lock, ButtonClickDelegate prev, ButtonClickDelegate next,
                         ButtonClickDelegate skillRearrange);
    void CloseDescription();
    bool IsCloseDescription() const { return !descriptionController; }

    // Composition.
    void OnCompositionBaseMonsterSelectBackRequest();
    void OnCompositionBaseMonsterSelect(int playerMonsterID);
    void OnLongCompositionBaseMonsterSelect(int playerMonsterID);
    void OnCompositionBaseDescriptionBackRequest();
    void OnCompositionMainBackRequest();
    void OnCompositionMainBaseMonsterSelect();
    void OnCompositionMainFeedMonsterSelect(int index);
    void OnCompositionMainFeedMonsterDrop(int index);
    void OnCompositionMainAllFeedMonsterSelect();
    void OnCompositionMainDecide();
    void OnCompositionFeedSelectBackRequest();
    void OnCompositionFeedSelect(int playerMonsterID);
    void OnLongCompositionFeedSelect(int playerMonsterID);
    void OnCompositionFeedDescriptionBackRequest();
    void OnCompositionAllFeedSelectBackRequest();
    void OnAllFeedSelect(int playerMonsterID);
    void OnAllFeedCancel();
    void OnAllFeedDecide();
    void OnFinish();
    void OnChange();
    void OnSame();

    // Evolution.
    void OnEvolutionBaseMonsterSelectBackRequest();
    void OnEvolutionBaseMonsterSelect(int playerMonsterID);
    void ShowMonsterEvolutionTree(int playerMonsterID);
    void OnEvolutionAfterMonsterSelectBackRequest();
    void OnEvolutionAfterMonsterSelect(int monsterEvolutionID);
    void OnEvolutionInfoBackRequest();
    void OnEvolutionInfoSelectPrev();
    void OnEvolutionInfoSelectNext();
    void OnEvolutionInfoDecide();
    void OnEvolutionActiveSkillSelectBackRequest();
    void OnEvolutionActiveSkillDecide(const std::vector<int>& activeSkillIDList);
    void OnEvolutionPassiveSkillSelectBackRequest();
    void OnEvolutionPassiveSkillDecide(const std::vector<int>& passiveSkillIDList);
    void OnEvolutionConfirmBackRequest();
    void OnEvolutionConfirmOK();
    void OnEvolutionConfirmCancel();
    void CloseEvolutionPlayer();
    void OnDescriptionEvolutionInfoRequest();
    void InitEvolutionAfterMonsterInfo(int monsterEvolutionID);
    void SetEvolutionMasterInfo(MasterRef<MonsterEvolutionMasterInfo> evolutionMast);
    void InheritSkillLevel();
    void InheritFeedEffect();
    bool IsOtherEvolutionCandidateExist() const;
    MasterRef<MonsterEvolutionMasterInfo> GetPrevEvolutionCandidate() const;
    MasterRef<MonsterEvolutionMasterInfo> GetNextEvolutionCandidate() const;
    void UpdateEvolutionBaseMonsterSelectMonsterListPanel();

    // Main states.
    void MainState(FSM::Case c);
    void CloseState(FSM::Case c);
    void PartyState(FSM::Case c);
    void MemberSelectState(FSM::Case c);
    void AllMemberSelectState(FSM::Case c);
    void SupportMonsterSelectState(FSM::Case c);
    void PartyMonsterDescriptionState(FSM::Case c);
    void MonsterLeaveState(FSM::Case c);
    void DescribeMonsterSelectState(FSM::Case c);
    void MonsterDescriptionState(FSM::Case c);
    void CompositionBaseMonsterSelectState(FSM::Case c);
    void CompositionBaseDescriptionState(FSM::Case c);
    void CompositionMainState(FSM::Case c);
    void CompositionFeedSelectState(FSM::Case c);
    void CompositionFeedDescriptionState(FSM::Case c);
    void CompositionAllFeedSelectState(FSM::Case c);
    void CompositionPlayerState(FSM::Case c);
    void EvolutionBaseMonsterSelectState(FSM::Case c);
    void EvolutionAfterMonsterSelectState(FSM::Case c);
    void EvolutionInfoState(FSM::Case c);
    void EvolutionActiveSkillSelectState(FSM::Case c);
    void EvolutionPassiveSkillSelectState(FSM::Case c);
    void EvolutionConfirmState(FSM::Case c);
    void EvolutionPlayerState(FSM::Case c);
    // Sub states.
    void CompositionMainRequestState(FSM::Case c);
    void EvolutionInfoLoadState(FSM::Case c);
    void EvolutionInfoDefaultState(FSM::Case c);
    void EvolutionConfirmRequestState(FSM::Case c);
    void MonsterLeaveMultiSelectState(FSM::Case c);
    void MonsterLeaveMultiSelectConfirmState(FSM::Case c);
    void MonsterLeaveRequestState(FSM::Case c);
    void MonsterDescriptionLoadState(FSM::Case c);
    void MonsterDescriptionDefaultState(FSM::Case c);
    void MonsterDescriptionLockState(FSM::Case c);
    void MonsterDescriptionFeedState(FSM::Case c);
    void MonsterDescriptionSkillRearrangeState(FSM::Case c);
    void MonsterDescriptionSkillRearrangeRequestState(FSM::Case c);

    bool IsSubState(const FSM::StateFunc& s) const { return subStateMachine.Curr() == s; }
    template <auto Method>
    bool IsSubState() {
        return IsSubState(State<Method>());
    }
    bool IsChanging() const { return stateMachine.Curr() == FSM::StateFunc(&FSM::State_Default); }

    // What the screens show, for tests and benches.
    const std::shared_ptr<PlayerInfo>& TmpPlayerInfo() const { return tmpPlayerInfo; }
    MonsterMainMenuController* MainMenu() const { return mainMenuController.Get(); }
    MonsterListMenuController* ListMenu() const { return listMenuController.Get(); }
    QuestPartyMenuController* PartyMenu() const { return partyMenuController.Get(); }
    DoravazUzuroMemberSelectController* MemberSelect() const { return partyMemberSelectController.Get(); }
    MonsterDescriptionController* Description() const { return descriptionController.Get(); }
    MonsterMessageDialogCController* MessageDialogC() const { return messageDialogC.Get(); }
    MonsterDescriptionFeedController* DescriptionFeed() const { return descriptionFeedController.Get(); }
    MonsterSkillRearrangeController* SkillRearrange() const { return skillRearrangeController.Get(); }
    UICommonMessageWindow* CommonWindow() const { return commonWindow.Get(); }
    MonsterCompositionController* Composition() const { return compositionController.Get(); }
    MonsterCompositionPlayerController* CompositionPlayer() const { return compositionPlayController.Get(); }
    MonsterMessageDialogGController* MessageDialogG() const { return messageDialogG.Get(); }
    const std::vector<int>& TargetPlayerMonsterIDList() const { return targetPlayerMonsterIDList; }
    int TargetPlayerMonsterID() const { return targetPlayerMonsterID; }
    MonsterEvolutionMonsterSelectController* EvolutionTree() const {
        return evolutionMonsterSelectController.Get();
    }
    MonsterEvolutionInfoController* EvolutionInfo() const { return evolutionInfoController.Get(); }
    MonsterEvolutionSkillSelectController* EvolutionSkillSelect() const {
        return evolutionSkillSelectController.Get();
    }
    MonsterEvolutionConfirmController* EvolutionConfirm() const { return evolutionConfirmController.Get(); }
    MonsterEvolvePlayer* EvolutionPlayer() const { return evolutionPlayer.Get(); }
    MonsterDescriptionModelViewController* DescriptionModel() const {
        return descriptionModelController.Get();
    }
    int MonsterDescriptionModelRetainCount() const { return monsterDescriptionModelRetainCount; }
    const PlayerMonsterInfo& AfterMonsterInfo() const { return afterMonsterInfo; }
    const MasterRef<MonsterEvolutionMasterInfo>& EvolutionMast() const { return evolutionMast; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <class T>
    T* Create(const std::string& prefab, engine::Transform* parent);
    engine::Transform* FarRoot();
    engine::Transform* NearRoot();
    void RequestFullScreen(bool flag);
    void PushBack(ButtonClickDelegate handler);
    void Cancel();
    void ShowErrorMessage(std::function<void()> onClosed);
    // The select states' list: the header with the sort button, the back handler (pushed once
    // while `backFlag` records it, or on every entry without a flag) and the monster list.
    void OpenSelectMonsterList(eMonsterMenuBGIconType iconType, const std::string& title,
                               ButtonClickDelegate back, bool* backFlag, std::function<void(int)> onSelect,
                               bool isPartyMemberGivenPriority, bool isDispAreaNarrow);

    void OpenMainMenu();
    void CloseMainMenu();
    void OpenPartyMenu();
    void ClosePartyMenu();
    void OpenMemberSelect(eParty party);
    void ClosePartyMemberSelect();
    void CopyIntoCurrentParty(const std::vector<int>& ids);

    void InitLeaveMonsterList();
    void InitLeaveMonsterMultiSelectData();
    void UpdateLeaveMonsterListIndex();
    void OpenLeaveMultiSelectDialog();
    void UpdateLeaveMultiSelectDialog();
    void CloseLeaveMultiSelectDialog();
    void OpenLeaveMultiSelectConfirmDialog();
    void CloseLeaveMultiSelectConfirmDialog();
    MonsterMessageDialogCController* OpenMessageDialogC(const std::string& yes, const std::string& no,
                                                        const std::string& message,
                                                        std::function<void()> onYes,
                                                        std::function<void()> onNo);

    void UpdateMonsterLockButtonCaption(const PlayerMonsterInfo& monsterInfo);
    void OpenDescriptionFeed(const std::shared_ptr<PlayerMonsterInfo>& monsterInfo);
    void CloseDescriptionFeed();
    void OpenMonsterSkillRearrange(const PlayerMonsterInfo& monsterInfo);
    void CloseMonsterSkillRearrange();
    void MarkListPanels(bool forSale);

    // Loads the monster's model and, once it stands, opens its description under the header
    // with `title` and `back`; false when the monster is not in the working copy.
    bool LoadModelAndOpenDescription(int playerMonsterID, const std::string& title, ButtonClickDelegate back);
    // Loads the model of `monster` (false when its master is unknown and nothing was loaded).
    bool LoadMonsterModelOf(const PlayerMonsterInfo& monster,
                            MasterRef<MonsterDescriptionViewMasterInfo> viewMast,
                            eHomeMapModelType mapModelType, std::function<void()> onModelLoad);
    void OpenLoadedDescription();
    void MarkCompositionBasePanels();
    void MarkCompositionFeedPanels(bool allFeed);
    void RefreshAllFeedSelect();
    void CloseAllFeedDialog();
    void OpenComposition();
    void CloseComposition();
    void SetCompositionFeedView(const std::vector<std::shared_ptr<PlayerMonsterInfo>>& feeds);
    void CloseCompositionWarningWindow();
    void OnComposeMonsterResponse(eNetworkError error, eMonsterCompositionResultType resultType);
    void OpenCompositionPlayer();
    void DestroyCompositionPlayer();
    void LeaveCompositionPlayer(FSM::StateFunc next, bool keepMainHandler);

    void CloseEvolutionTree();
    void CloseEvolutionInfo();
    void CloseEvolutionSkillSelect();
    void CloseEvolutionConfirm();
    void OpenEvolutionSkillSelect(eMonsterEvolutionSkillSelectMode mode);
    void OnEvolveMonsterResponse(eNetworkError error);
    void OpenEvolutionPlayer(const PlayerMonsterInfo& evolved);
    void ShowSkillEatError(const std::string& skillName);

    FSM superStateMachine, stateMachine, subStateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    std::function<void()> onCloseEffectEnd;

    engine::Ref<MonsterMainMenuController> mainMenuController;
    engine::Ref<QuestPartyMenuController> partyMenuController;
    engine::Ref<MonsterListMenuController> listMenuController;
    engine::Ref<DoravazUzuroMemberSelectController> partyMemberSelectController;
    engine::Ref<MonsterDescriptionController> descriptionController;
    engine::Ref<MonsterDescriptionFeedController> descriptionFeedController;
    engine::Ref<MonsterSkillRearrangeController> skillRearrangeController;
    engine::Ref<MonsterMessageDialogCController> messageDialogC;
    engine::Ref<UICommonMessageWindow> commonWindow;
    engine::Ref<MonsterCompositionController> compositionController;
    engine::Ref<MonsterCompositionPlayerController> compositionPlayController;
    engine::Ref<MonsterMessageDialogGController> messageDialogG;
    engine::Ref<MonsterEvolutionMonsterSelectController> evolutionMonsterSelectController;
    engine::Ref<MonsterEvolutionInfoController> evolutionInfoController;
    engine::Ref<MonsterEvolutionSkillSelectController> evolutionSkillSelectController;
    engine::Ref<MonsterEvolutionConfirmController> evolutionConfirmController;
    engine::Ref<MonsterEvolvePlayer> evolutionPlayer;
    engine::Ref<MonsterDescriptionModelViewController> descriptionModelController;
    int monsterDescriptionModelRetainCount = 0;

    std::shared_ptr<PlayerInfo> tmpPlayerInfo;
    int targetMemberIndex = -1;
    int targetPlayerMonsterID = -1;
    std::vector<int> targetPlayerMonsterIDList;
    std::vector<std::shared_ptr<PlayerMonsterInfo>> feedMonsterCompositonPlayerInfoList;
    eParty m_Party = eParty::SINGLE;
    bool m_PartyLong = false;
    bool m_BackBtnPartyFlag = false;
    bool m_BackBtnDescriptionFlag = false;
    bool m_BackBtnDescriptionDefaultFlag = false;

    // Composition.
    std::vector<std::shared_ptr<PlayerMonsterInfo>> feedMonsterInfoList;
    // What the feed window shows, slot by slot (an empty record for an empty slot); the window
    // keeps a pointer to it.
    std::vector<PlayerMonsterInfo> m_FeedViewList;
    std::shared_ptr<PlayerMonsterInfo> baseMonsterInfo;
    int m_Lv = 0, m_MaxLv = 0, m_Hp = 0, m_Ap = 0, m_Atk = 0, m_Def = 0, m_Spd = 0, m_Wis = 0, m_Gut = 0,
        m_Exp = 0, m_NowExp = 0, m_LimitCount = 0, m_Cost = 0;
    eMonsterCompositionResultType compositionResultType = eMonsterCompositionResultType::Success;
    bool m_CompositionWarningWindowFlag = false;
    bool m_CompositionFeedClickFlag = false;
    int m_FeedTargetID = -1;
    bool m_BackBtnCompositionFlag = false;
    bool m_BackBtnCompositionMainFlag = false;
    bool m_BackBtnCompositionFeedFlag = false;

    // Evolution.
    FSM::StateFunc evolutionBaseMonsterSelectState;
    MasterRef<MonsterEvolutionMasterInfo> evolutionMast;
    std::vector<MasterRef<MonsterEvolutionMasterInfo>> evolutionMastList;
    PlayerMonsterInfo afterMonsterInfo;
    bool m_BackBtnEvolveBaseFlag = false;
    bool m_BackBtnEvolveAfterStateFlag = false;
    bool m_BackBtnEvolveInfoFlag = false;
    // The active select's handler is on the stack (the passive select returns to it).
    bool m_BackBtnEvolveActiveFlag = false;
    // The evolution player: the models before and after, and the switch to the latter.
    MonsterModelIDMasterInfo beforeModelIDMast, afterModelIDMast;
    MasterRef<MonsterDescriptionViewMasterInfo> evolutionViewMast;
    float time = 0.0f;
    int count = 0;
};
