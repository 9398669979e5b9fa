#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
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
#include "monster/MonsterMenuCompositionFlow.h"
#include "monster/MonsterMenuEvolutionFlow.h"
#include "monster/MonsterMenuInfoFlow.h"
#include "monster/MonsterMenuLeaveFlow.h"
#include "monster/MonsterMenuPartyFlow.h"
#include "net/eNetworkError.h"
#include "ui/MapModel.h"
#include "ui/MonsterModelIDMasterInfo.h"
#include "ui/UIBehaviour.h"

class MonsterDescriptionController;
class MonsterDescriptionModelViewController;
class MonsterListMenuController;
class MonsterMainMenuController;
class PlayerInfo;
struct PlayerMonsterInfo;
class UICommonMessageWindow;

// The monster menu over the home screen: the main menu and every monster sub-screen (party
// editing, composition, evolution, sale, information). A super machine performs state changes: the old
// state's screens close, and the next state opens only once all of them are gone. Every screen works on a
// private duplicate of the player record, taken again at each return to the main menu.
//
// The menu holds the frame the flows share (the machines, the header, the monster list, the
// description and its model, the working copy); each flow is an object of its own that holds its
// screens, its working fields and its states, run by the menu's machines.
class MonsterMenuController : public UIBehaviour, public StateOwner<MonsterMenuController> {
    ENGINE_COMPONENT(MonsterMenuController)
    friend class StateOwner<MonsterMenuController>;
    template <class, class>
    friend class MonsterMenuFlow;
    friend class MonsterMenuPartyFlow;
    friend class MonsterMenuLeaveFlow;
    friend class MonsterMenuInfoFlow;
    friend class MonsterMenuCompositionFlow;
    friend class MonsterMenuEvolutionFlow;

public:
    MonsterMenuController() = default;
    // A template copy carries the editor settings only; the machines and the flows start fresh.
    MonsterMenuController(const MonsterMenuController& other)
        : UIBehaviour(other),
          StateOwner(other),
          DefaultGuideTextColor(other.DefaultGuideTextColor),
          CostOverGuideTextColor(other.CostOverGuideTextColor) {}

    using eParty = MonsterMenuPartyFlow::eParty;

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

    // The description screen every flow opens.
    void OpenDescription(const PlayerMonsterInfo& monsterInfo, ButtonClickDelegate feed,
                         ButtonClickDelegate lock, ButtonClickDelegate prev, ButtonClickDelegate next,
                         ButtonClickDelegate skillRearrange);
    void CloseDescription();
    bool IsCloseDescription() const { return !descriptionController; }
    void UpdateMonsterLockButtonCaption(const PlayerMonsterInfo& monsterInfo);

    // Main menu.
    void OnPartyMenuOpenRequest();
    void OnCompositionMenuOpenRequest();
    void OnLeaveMenuOpenRequest();
    void OnInfoMenuOpenRequest();
    void OnMainMenuBackRequest();

    // Main states.
    void MainState(FSM::Case c);
    void CloseState(FSM::Case c);

    // A state of the menu or of one of its flows, bound to its owner.
    template <auto Method>
    FSM::StateFunc State() {
        using Owner = std::remove_pointer_t<decltype(state_owner_detail::ClassOf(Method))>;
        if constexpr (std::is_base_of_v<Owner, MonsterMenuController>)
            return StateOwner::State<Method>();
        else
            return FSM::StateFunc::Of<Method>(&FlowOf<Owner>());
    }
    template <auto Method>
    bool IsState() {
        return IsState(State<Method>());
    }
    bool IsState(const FSM::StateFunc& s) const { return StateOwner::IsState(s); }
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
    MonsterDescriptionController* Description() const { return descriptionController.Get(); }
    UICommonMessageWindow* CommonWindow() const { return commonWindow.Get(); }
    const std::vector<int>& TargetPlayerMonsterIDList() const { return targetPlayerMonsterIDList; }
    int TargetPlayerMonsterID() const { return targetPlayerMonsterID; }
    MonsterDescriptionModelViewController* DescriptionModel() const {
        return descriptionModelController.Get();
    }
    int MonsterDescriptionModelRetainCount() const { return monsterDescriptionModelRetainCount; }
    // The flows, with what their screens show.
    const MonsterMenuPartyFlow& PartyFlow() const { return m_PartyFlow; }
    const MonsterMenuLeaveFlow& LeaveFlow() const { return m_LeaveFlow; }
    const MonsterMenuInfoFlow& InfoFlow() const { return m_InfoFlow; }
    const MonsterMenuCompositionFlow& CompositionFlow() const { return m_CompositionFlow; }
    const MonsterMenuEvolutionFlow& EvolutionFlow() const { return m_EvolutionFlow; }

    // The flows' requests that the main menu, the description hand-offs and tests call.
    void OnEvolutionMenuOpenRequest() { m_EvolutionFlow.OnEvolutionMenuOpenRequest(); }
    void OnSupportMonsterSelectRequest() { m_PartyFlow.OnSupportMonsterSelectRequest(); }
    void OnPartyEditFinish(bool isUpdated) { m_PartyFlow.OnPartyEditFinish(isUpdated); }
    void OnSupportMonsterSelect(const std::vector<int>& ids) { m_PartyFlow.OnSupportMonsterSelect(ids); }
    void OnPartyMonsterDescriptionBackRequest() { m_PartyFlow.OnPartyMonsterDescriptionBackRequest(); }
    void OnLeaveMultiSelectDecide() { m_LeaveFlow.OnLeaveMultiSelectDecide(); }
    void OnLeaveMultiSelectConfirmOK() { m_LeaveFlow.OnLeaveMultiSelectConfirmOK(); }
    void OnDescribeMonsterSelect(int playerMonsterID) { m_InfoFlow.OnDescribeMonsterSelect(playerMonsterID); }
    void OnDescriptionFeedRequest() { m_InfoFlow.OnDescriptionFeedRequest(); }
    void OnDescriptionLockRequest() { m_InfoFlow.OnDescriptionLockRequest(); }
    void OnDescriptionPrevMonsterRequest() { m_InfoFlow.OnDescriptionPrevMonsterRequest(); }
    void OnDescriptionNextMonsterRequest() { m_InfoFlow.OnDescriptionNextMonsterRequest(); }
    void OnDescriptionSkillRearrangeRequest() { m_InfoFlow.OnDescriptionSkillRearrangeRequest(); }
    void OnDescriptionEvolutionInfoRequest() { m_EvolutionFlow.OnDescriptionEvolutionInfoRequest(); }
    void OnCompositionBaseDescriptionBackRequest() {
        m_CompositionFlow.OnCompositionBaseDescriptionBackRequest();
    }
    void OnCompositionFeedDescriptionBackRequest() {
        m_CompositionFlow.OnCompositionFeedDescriptionBackRequest();
    }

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
    void MarkListPanels(bool forSale);

    // Loads the monster's model and, once it stands, opens its description under the header
    // with `title` and `back`; false when the monster is not in the working copy.
    bool LoadModelAndOpenDescription(int playerMonsterID, const std::string& title, ButtonClickDelegate back);
    // Loads the model of `monster` (false when its master is unknown and nothing was loaded).
    bool LoadMonsterModelOf(const PlayerMonsterInfo& monster,
                            MasterRef<MonsterDescriptionViewMasterInfo> viewMast,
                            eHomeMapModelType mapModelType, std::function<void()> onModelLoad);
    // The same, placed as the description screen places its model.
    bool LoadDescriptionModelOf(const PlayerMonsterInfo& monster, std::function<void()> onModelLoad);

    template <class F>
    F& FlowOf() {
        if constexpr (std::is_same_v<F, MonsterMenuPartyFlow>)
            return m_PartyFlow;
        else if constexpr (std::is_same_v<F, MonsterMenuLeaveFlow>)
            return m_LeaveFlow;
        else if constexpr (std::is_same_v<F, MonsterMenuInfoFlow>)
            return m_InfoFlow;
        else if constexpr (std::is_same_v<F, MonsterMenuCompositionFlow>)
            return m_CompositionFlow;
        else
            return m_EvolutionFlow;
    }

    FSM superStateMachine, stateMachine, subStateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    std::function<void()> onCloseEffectEnd;

    engine::Ref<MonsterMainMenuController> mainMenuController;
    engine::Ref<MonsterListMenuController> listMenuController;
    engine::Ref<MonsterDescriptionController> descriptionController;
    engine::Ref<UICommonMessageWindow> commonWindow;
    engine::Ref<MonsterDescriptionModelViewController> descriptionModelController;
    int monsterDescriptionModelRetainCount = 0;

    std::shared_ptr<PlayerInfo> tmpPlayerInfo;
    int targetMemberIndex = -1;
    int targetPlayerMonsterID = -1;
    std::vector<int> targetPlayerMonsterIDList;
    std::vector<std::shared_ptr<PlayerMonsterInfo>> feedMonsterCompositonPlayerInfoList;
    // The base of the composition or of the evolution under way.
    std::shared_ptr<PlayerMonsterInfo> baseMonsterInfo;

    // Declared last: each holds the menu and is made fresh with it, copies included.
    MonsterMenuPartyFlow m_PartyFlow{*this};
    MonsterMenuLeaveFlow m_LeaveFlow{*this};
    MonsterMenuInfoFlow m_InfoFlow{*this};
    MonsterMenuCompositionFlow m_CompositionFlow{*this};
    MonsterMenuEvolutionFlow m_EvolutionFlow{*this};
};
