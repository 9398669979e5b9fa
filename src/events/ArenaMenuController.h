/*
 * Declares a menu that keeps its screens as references and moves between them with state machines,
 * one state function per screen or step. Screens report back through the On... requests, and
 * IsIdleIn combines the main state with the sub machine so that a request can be tested against
 * both. Party edits work on a shared PlayerInfo that stands apart from the stored record, so they
 * can be compared with it before they count. The back-key flags remember which handlers are on the
 * stack, and the callbacks set from outside carry the results back to the owner.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/MasterList.h"
#include "events/ArenaMasterInfo.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "social/eEventState.h"
#include "ui/UIBehaviour.h"

#include "device/WebViewController.h"
#include "events/ArenaDetailController.h"
#include "events/ArenaModelController.h"
#include "events/ArenaPartyMenuController.h"
#include "events/ArenaRankingMenuController.h"
#include "events/ArenaTopController.h"
#include "home/BPRecoverController.h"
#include "home/HomeBottomController.h"
#include "home/HomeTopController.h"
#include "monster/DoravazUzuroMemberSelectController.h"
#include "monster/MonsterMenuBGController.h"
#include "social/EventRecordController.h"

// The forward declaration is enough because this header holds PlayerInfo only through
// std::shared_ptr, which accepts an incomplete type. Code that reads the record's fields has to
// include data/PlayerInfo.h.
class PlayerInfo;

// The arena lobby inside the home scene: the top screen or the open event's detail over the arena
// backdrop, the party editor on a working copy of the player record with its member selections,
// the ranking menu, and the battle start (party, leader rule, BP, the start request) that ends in
// requestStartBattle, on which the home changes to the arena battle scene.
class ArenaMenuController : public UIBehaviour, public StateOwner<ArenaMenuController> {
    ENGINE_COMPONENT(ArenaMenuController)
    friend class StateOwner<ArenaMenuController>;

public:
    using Action = std::function<void()>;

    ArenaMenuController() = default;
    // Beyond the base part, a copy takes the template paths and nothing else: home links,
    // callbacks, screen references, state machines and flags start from their member defaults. A
    // template path added later must be added here as well as to FIELDS, or a copy silently falls
    // back to the default path.
    ArenaMenuController(const ArenaMenuController& other)
        : UIBehaviour(other),
          arenaTopTemplate(other.arenaTopTemplate),
          arenaDetailTemplate(other.arenaDetailTemplate),
          arenaModelTemplate(other.arenaModelTemplate),
          partyMenuTemplate(other.partyMenuTemplate),
          partyMemberSelectTemplate(other.partyMemberSelectTemplate),
          arenaRankingMenuTemplate(other.arenaRankingMenuTemplate),
          arenaRecordMenuTemplate(other.arenaRecordMenuTemplate) {}

    std::string arenaTopTemplate = "Templates/Arena/ArenaTop";
    std::string arenaDetailTemplate = "Templates/Arena/ArenaDetail";
    std::string arenaModelTemplate = "Templates/Arena/ArenaModel";
    std::string partyMenuTemplate = "Templates/Arena/ArenaPartyMenu";
    std::string partyMemberSelectTemplate = "Templates/Monster/DoravazUzuroMemberSelect";
    std::string arenaRankingMenuTemplate = "Templates/Arena/ArenaRankingMenu";
    std::string arenaRecordMenuTemplate = "Templates/Social/EventRecord";
    FIELDS(arenaTopTemplate, arenaDetailTemplate, arenaModelTemplate, partyMenuTemplate,
           partyMemberSelectTemplate, arenaRankingMenuTemplate, arenaRecordMenuTemplate)

    engine::Ref<HomeTopController> homeTopController;
    engine::Ref<HomeBottomController> homeBottonController;
    Action requestStartBattle, requestClose;

    void Open(MasterRef<ArenaEventMasterInfo> openArenaEventMast, eEventState openArenaEventState,
              MasterRef<ArenaEventMasterInfo> nextArenaEventMast, bool isCurrentEventDetailRequested);
    void Close(Action onClose);
    MonsterMenuBGController* GetMenuBGController() const { return menuBGController.Get(); }
    void SetMenuBGController(MonsterMenuBGController* header) { menuBGController = header; }

    // Main states.
    void LoadState(FSM::Case c);
    // One function serves a state for its whole life: FSM::Case tells it whether the state is
    // being entered (Init), run (Exec) or left (Exit). What a state sets up in Init has Exit as
    // the place to undo it.
    void TopState(FSM::Case c);
    void CurrentEventDetailState(FSM::Case c);
    void ArenaPartyState(FSM::Case c);
    void MemberSelectState(FSM::Case c);
    void AllMemberSelectState(FSM::Case c);
    void RankingState(FSM::Case c);
    void ArenaRecordState(FSM::Case c);
    void CloseState(FSM::Case c);
    // Sub states.
    void LoadMapModelState(FSM::Case c);
    void CommonCurrentEventDetailRequestState(FSM::Case c);
    void ArenaPartyUpdateState(FSM::Case c);
    void ArenaPartyBattleStartState(FSM::Case c);
    void ArenaPartyBPRecoverState(FSM::Case c);

    bool IsCurrentState(const FSM::StateFunc& s) const { return IsState(s); }
    // Idle means that the sub machine rests in FSM::State_Default. A sub state that has finished
    // must go back there, or this stays false and IsIdleIn stays false with it.
    bool IsSubIdle() const { return subStateMachine.Curr() == FSM::StateFunc(&FSM::State_Default); }
    const FSM& SubMachine() const { return subStateMachine; }
    // The screen getters return what the reference holds at that moment, which is null while the
    // screen does not exist, so callers must check before use.
    ArenaTopController* GetTop() const { return arenaTop.Get(); }
    ArenaDetailController* GetDetail() const { return arenaDetail.Get(); }
    ArenaModelController* GetModel() const { return arenaModel.Get(); }
    ArenaPartyMenuController* GetPartyMenu() const { return partyMenu.Get(); }
    DoravazUzuroMemberSelectController* GetMemberSelect() const { return partyMemberSelect.Get(); }
    ArenaRankingMenuController* GetRankingMenu() const { return arenaRankingMenu.Get(); }
    EventRecordController* GetRecordMenu() const { return arenaRecordMenu.Get(); }
    BPRecoverController* GetBPRecover() const { return bpRecoverController.Get(); }
    WebViewController* GetWebView() const { return webView.Get(); }
    // Hands out the shared pointer, not a second copy of the record: a change made through it is
    // seen by each holder.
    const std::shared_ptr<PlayerInfo>& GetWorkingCopy() const { return tmpPlayerInfo; }

    // Requests of the screens; each acts only in the state that shows its screen.
    void OnTopMenuBackRequest();
    void OnCurrentEventDetailRequest();
    void OnCurrentEventRuleRequest();
    void OnNextEventInfoRequest();
    void OnArenaRecordRequest();
    void OnArenaRecordMenuBackRequest();
    void OnCurrentEventDetailMenuBack();
    void OnCurrentEventRankingRequest();
    void OnArenaPartyEditRequest();
    void OnBattleStartRequest();
    void OnRankingMenuCloseRequest();
    void OnPartyBackRequest();
    void OnPartyAllMemberSelectRequest();
    void OnPartyMemberSelectRequest(int memberIndex);
    void OnPartyEditCancel();
    void OnPartyEditFinish(bool isUpdated);
    void OnPartyDecideBack();
    void OnMemberSelectBackRequest();
    void OnAllMemberSelectBackRequest();
    void OnMemberSelectSortTypeChangeRequest();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Both machines must agree. With TopState current and the sub machine at rest,
    // IsIdleIn(TopState) is true; once a sub state such as LoadMapModelState runs, it is false
    // although TopState is still current.
    bool IsIdleIn(const FSM::StateFunc& state) const { return IsState(state) && IsSubIdle(); }
    void SetHeader(const std::string& title, Action back, Action sort);
    void SetSortCaptionWithSortType();
    void SetStateFuncToArenaPartyState(bool forBattle);
    void OnPartyDecide();
    void OnBPConfirmYes();
    void OnBPConfirmNo();
    void OnMemberSelect(const std::vector<int>& ids);
    void OpenMemberSelect(bool all);
    void OpenWebView(const std::string& url);
    void CloseWebView();
    void OnArenaEventClose();
    void ShowError(Action onOK);

    engine::Ref<ArenaTopController> arenaTop;
    engine::Ref<ArenaDetailController> arenaDetail;
    engine::Ref<ArenaModelController> arenaModel;
    engine::Ref<ArenaPartyMenuController> partyMenu;
    engine::Ref<DoravazUzuroMemberSelectController> partyMemberSelect;
    engine::Ref<BPRecoverController> bpRecoverController;
    engine::Ref<ArenaRankingMenuController> arenaRankingMenu;
    engine::Ref<EventRecordController> arenaRecordMenu;
    engine::Ref<WebViewController> webView;
    engine::Ref<MonsterMenuBGController> menuBGController;

    MasterRef<ArenaEventMasterInfo> openArenaEventMast;
    eEventState openArenaEventState = eEventState::Closed;
    MasterRef<ArenaEventMasterInfo> nextArenaEventMast;
    MasterRef<ArenaMasterInfo> openArenaMast;
    // A sub state needs a machine of its own so that the main state can stay current while it
    // runs.
    FSM superStateMachine, stateMachine, subStateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    Action onClose;
    // ArenaPartyMenuController edits this record in place, and its IsPartyInfoUpdate compares it
    // with the stored one. It must therefore be a separate object: pointing it at the stored
    // record would make each edit look like no change.
    std::shared_ptr<PlayerInfo> tmpPlayerInfo;
    bool isCurrentEventDetailRequested = false;
    int targetMemberIndex = 0;
    bool isPartyEditForBattle = false;
    bool m_CurrentEventDetailFlag = false;
    bool m_ArenaPartyFlag = false;
    // Back-key handlers pushed and not yet removed; Close removes them with the menu.
    bool m_RankingBackFlag = false;
    // Set a flag together with its push and clear it together with its pop, so that a handler is
    // neither left behind nor popped twice at the cost of another screen's handler.
    bool m_ConfirmBackFlag = false;
    bool m_MemberBackFlag = false;
    bool m_WebViewBackFlag = false;
};
