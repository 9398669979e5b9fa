/*
 * Runs the arena event menu as a state machine with one main state per screen: loading, top,
 * records, detail, ranking, party editor and member selection. Requests to the server and BP
 * recovery run as sub-states, so the screen below stays up while IsIdleIn turns its taps away.
 * Party edits go to a working copy, tmpPlayerInfo, which lives across the editor and the selection
 * screens. Back-key handlers are pushed on a shared stack, and a flag for each records whether it
 * still has to be popped.
 */
#include "events/ArenaMenuController.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerTransactionManager.h"
#include "device/WebViewController.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "events/ArenaDetailController.h"
#include "events/ArenaLogic.h"
#include "events/ArenaModelController.h"
#include "events/ArenaPartyMenuController.h"
#include "events/ArenaRankingMenuController.h"
#include "events/ArenaTopController.h"
#include "events/ArenaTransactionManager.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/BPRecoverController.h"
#include "home/HomeBottomController.h"
#include "home/HomeTopController.h"
#include "monster/DoravazUzuroMemberSelectController.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMenuBGController.h"
#include "net/NetworkMgr.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"

namespace {

const std::string& T(const char* key) {
    return TextManager::GetText(key);
}

// Gives null when there is no window object or it lacks the component; callers then go on without
// a dialog.
UICommonMessageWindow* MessageWindow() {
    engine::GameObject* go = UIController::GetMsgWinObject();
    return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
}

// Clearing the flag through the reference makes a second call do nothing, so several exit paths
// can ask for the same pop and the stack loses one entry only.
void PopIf(bool& flag) {
    if (flag) BackBtnMgr::Pop();
    flag = false;
}

}  // namespace

void ArenaMenuController::Awake() {
    InitStateMachines(FSM::State_Default);
    subStateMachine.Init(FSM::State_Default);
}

void ArenaMenuController::Update() {
    // Only the outer machine is stepped here; the states that have sub-states hand their case on
    // to HostSubStates.
    superStateMachine.Update();
}

void ArenaMenuController::OnDestroy() {
    // The model is instantiated without a parent, so it would not go away together with this
    // menu's object and has to be destroyed by hand.
    if (ArenaModelController* model = arenaModel.Get()) engine::Object::Destroy(model->gameObject());
    arenaModel = nullptr;
}

// Stores what the later states read before it starts loading. Without an open event openArenaMast
// is not looked up, and LoadMapModelState works with whatever it holds, null included.
void ArenaMenuController::Open(MasterRef<ArenaEventMasterInfo> openEvent, eEventState openState,
                               MasterRef<ArenaEventMasterInfo> nextEvent, bool detailRequested) {
    openArenaEventMast = std::move(openEvent);
    openArenaEventState = openState;
    nextArenaEventMast = std::move(nextEvent);
    isCurrentEventDetailRequested = detailRequested;
    if (openArenaEventMast) openArenaMast = ArenaLogic::GetArenaMasterInfo(openArenaEventMast->arenaID);
    SetStateFunc(State<&ArenaMenuController::LoadState>());
}

// Only starts the closing; the callback is kept and run from CloseState's Exec step.
void ArenaMenuController::Close(Action done) {
    onClose = std::move(done);
    SetStateFunc(State<&ArenaMenuController::CloseState>());
}

void ArenaMenuController::SetHeader(const std::string& title, Action back, Action sort) {
    MonsterMenuBGController* header = menuBGController.Get();
    if (!header) return;
    // Read before the move below, since a moved-from std::function may or may not still be
    // callable.
    const bool hasSort = static_cast<bool>(sort);
    header->SetInfo(eMonsterMenuBGIconType::Party, title, std::move(back), std::move(sort));
    if (!hasSort) header->SetSortButtonCaption("");
}

void ArenaMenuController::SetSortCaptionWithSortType() {
    MonsterMenuBGController* header = menuBGController.Get();
    DoravazUzuroMemberSelectController* select = partyMemberSelect.Get();
    if (!header || !select) return;
    // The sort type serves as an index into the text IDs; one beyond the list gives an empty
    // second caption instead of a read past the end.
    const size_t i = static_cast<size_t>(select->GetSortType());
    const auto& ids = MonsterListMenuController::SortTypeTextIDList;
    header->SetSortButtonCaption(T(AllText::HomeMonsterListSortButton),
                                 i < ids.size() ? T(ids[i]) : std::string());
}

// ---- loading

void ArenaMenuController::LoadState(FSM::Case c) {
    // The header is set up while the backdrop is still loading, so its back button already works;
    // OnTopMenuBackRequest accepts LoadState for that reason.
    HostSubStates(
        c, State<&ArenaMenuController::LoadMapModelState>(),
        [this] {
            SetHeader(T(AllText::HomeArenaTitle),
                      engine::IfAlive(this, &ArenaMenuController::OnTopMenuBackRequest), nullptr);
        },
        [] {});
}

void ArenaMenuController::LoadMapModelState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // A model left from an earlier load is kept and only told to load again, so there is one
        // backdrop at a time.
        if (!arenaModel)
            if (engine::GameObject* go = engine::Template::Instantiate(arenaModelTemplate, nullptr))
                arenaModel = go->GetComponent<ArenaModelController>();
        // Models are numbered from 1 while the ornament enum starts at 0: Wolf (0) loads 1 and
        // Dragon (7) loads 8. Without an arena -1 is passed.
        if (ArenaModelController* model = arenaModel.Get())
            model->Load(openArenaMast ? static_cast<int>(openArenaMast->arenaOrnamentType) + 1 : -1);
        return;
    }
    if (c != FSM::Case::Exec) return;
    // A backdrop that cannot download never loads; the menu goes on without it.
    ArenaModelController* model = arenaModel.Get();
    // Exec returns here until the model reports loaded or failed. With no model at all the menu
    // moves on at once.
    if (model && !model->IsMapModelLoaded() && !model->IsLoadFailed()) return;
    // Picks the first screen. An open event whose detail was asked for goes straight to it with
    // the player data at hand; an open event otherwise fetches the player's record first; without
    // an open event the top screen comes up.
    if (openArenaEventState == eEventState::Open && isCurrentEventDetailRequested)
        SetStateFunc(State<&ArenaMenuController::CurrentEventDetailState>());
    else if (openArenaEventState == eEventState::Open)
        subStateMachine.ChangeState(State<&ArenaMenuController::CommonCurrentEventDetailRequestState>());
    else
        SetStateFunc(State<&ArenaMenuController::TopState>());
}

// The sub-machine stays here until the main state changes, so the screen's taps stay blocked.
void ArenaMenuController::CommonCurrentEventDetailRequestState(FSM::Case c) {
    // The request goes out on entry alone; the later cases of this state must not send it again.
    if (c != FSM::Case::Init) return;
    ArenaTransactionManager::Instance().GetPlayerArenaEventInfo(engine::IfAlive(
        this, [](ArenaMenuController& s, const GetPlayerArenaEventInfoTransaction::Response& r) {
            using eResult = GetPlayerArenaEventInfoTransaction::Response::eResult;
            // Refused with a feature code: no record and no opponent to show.
            if (r.Error != eNetworkError::Success) {
                s.ShowError(engine::IfAlive(&s, [](ArenaMenuController& self) {
                    if (self.requestClose) self.requestClose();
                }));
                return;
            }
            if (r.result == eResult::ArenaEventClosed) {
                s.OnArenaEventClose();
                return;
            }
            // The detail screen reads the opponent from the player info when it is built, so it is
            // entered only after the answer has arrived.
            s.SetStateFunc(s.State<&ArenaMenuController::CurrentEventDetailState>());
        }));
}

void ArenaMenuController::OnArenaEventClose() {
    UICommonMessageWindow* win = MessageWindow();
    // With no window to tap, the close request is made directly; otherwise the player would be
    // left in a menu whose event is over.
    if (!win) {
        if (requestClose) requestClose();
        return;
    }
    // The window is captured as a Ref and looked up again on the tap, because it may have been
    // destroyed while the message was up.
    win->Open_OK(
        T(AllText::ArenaEventExpiredErrorDialogMessage), UICommonMessageWindow::Size::LINE2,
        engine::IfAlive(this, [win = engine::Ref<UICommonMessageWindow>(win)](ArenaMenuController& s) {
            if (UICommonMessageWindow* w = win.Get()) w->Close();
            if (s.requestClose) s.requestClose();
        }));
}

// Runs onOK after the player confirms, or immediately when there is no window, so the caller's
// next step does not depend on a dialog. This callback is not tied to the menu's lifetime here;
// callers pass one already wrapped in IfAlive.
void ArenaMenuController::ShowError(Action onOK) {
    UICommonMessageWindow* win = MessageWindow();
    if (!win) {
        if (onOK) onOK();
        return;
    }
    win->Open_OK(T(AllText::CommonError_Network), UICommonMessageWindow::Size::LINE2,
                 [win = engine::Ref<UICommonMessageWindow>(win), onOK = std::move(onOK)] {
                     if (UICommonMessageWindow* w = win.Get()) w->Close();
                     if (onOK) onOK();
                 });
}

// ---- top screen

void ArenaMenuController::TopState(FSM::Case c) {
    HostSubStates(
        c, FSM::State_Default,
        [this] {
            SetHeader(T(AllText::HomeArenaTitle),
                      engine::IfAlive(this, &ArenaMenuController::OnTopMenuBackRequest), nullptr);
            engine::GameObject* go = engine::Template::Instantiate(arenaTopTemplate, transform());
            ArenaTopController* top = go ? go->GetComponent<ArenaTopController>() : nullptr;
            arenaTop = top;
            if (top) {
                // The callbacks and the event data are in place before Open, so the screen starts
                // complete.
                top->onCurrentEventDetailRequest =
                    engine::IfAlive(this, &ArenaMenuController::OnCurrentEventDetailRequest);
                top->onCurrentEventRuleRequest =
                    engine::IfAlive(this, &ArenaMenuController::OnCurrentEventRuleRequest);
                top->onNextEventInfoRequest =
                    engine::IfAlive(this, &ArenaMenuController::OnNextEventInfoRequest);
                top->onEventRecordRequest = engine::IfAlive(this, &ArenaMenuController::OnArenaRecordRequest);
                top->SetArenaInfo(openArenaEventMast, openArenaEventState, nextArenaEventMast, openArenaMast);
                top->Open(nullptr);
            }
        },
        [this] {
            // The web view hangs under the UI canvas and not under this menu, so leaving the top
            // screen has to close it separately.
            CloseWebView();
            CloseAndWait(&ArenaMenuController::arenaTop);
        });
}

// LoadState is checked with IsState because a sub-state is running during loading, which IsIdleIn
// would refuse. On the top screen idleness is required, so back is ignored while the detail
// request is under way.
void ArenaMenuController::OnTopMenuBackRequest() {
    if ((IsIdleIn(State<&ArenaMenuController::TopState>()) || IsState<&ArenaMenuController::LoadState>()) &&
        requestClose)
        requestClose();
}

// Entering the request as a sub-state keeps the top screen visible, and a second tap finds the
// menu no longer idle and sends nothing.
void ArenaMenuController::OnCurrentEventDetailRequest() {
    if (IsIdleIn(State<&ArenaMenuController::TopState>()))
        subStateMachine.ChangeState(State<&ArenaMenuController::CommonCurrentEventDetailRequestState>());
}

void ArenaMenuController::OnCurrentEventRuleRequest() {
    if (IsIdleIn(State<&ArenaMenuController::TopState>()) && openArenaEventMast)
        OpenWebView(openArenaEventMast->ruleURL);
}

void ArenaMenuController::OnNextEventInfoRequest() {
    if (IsIdleIn(State<&ArenaMenuController::TopState>()) && nextArenaEventMast)
        OpenWebView(nextArenaEventMast->ruleURL);
}

void ArenaMenuController::OnArenaRecordRequest() {
    if (IsIdleIn(State<&ArenaMenuController::TopState>()))
        SetStateFunc(State<&ArenaMenuController::ArenaRecordState>());
}

// The record screen sets its own header and keeps its own back-key handler and sound.
void ArenaMenuController::ArenaRecordState(FSM::Case c) {
    // This state has no sub-states, so it handles Init and Exit directly and its back request is
    // checked with IsState.
    if (c == FSM::Case::Init) {
        engine::GameObject* go = engine::Template::Instantiate(arenaRecordMenuTemplate, transform());
        EventRecordController* record = go ? go->GetComponent<EventRecordController>() : nullptr;
        arenaRecordMenu = record;
        if (!record) return;
        record->Open(menuBGController.Get(), eEventType::Arena,
                     engine::IfAlive(this, &ArenaMenuController::OnArenaRecordMenuBackRequest));
    } else if (c == FSM::Case::Exit) {
        CloseAndWait(&ArenaMenuController::arenaRecordMenu);
    }
}

void ArenaMenuController::OnArenaRecordMenuBackRequest() {
    if (IsState<&ArenaMenuController::ArenaRecordState>())
        SetStateFunc(State<&ArenaMenuController::TopState>());
}

// Closes a view that is still open first, so at most one view and one back handler exist. The view
// is then moved under the canvas, and the handler is pushed together with its flag.
void ArenaMenuController::OpenWebView(const std::string& url) {
    CloseWebView();
    UIFactory* factory = UIFactory::Instance();
    WebViewController* view = factory ? factory->MakeWebView() : nullptr;
    if (!view) return;
    if (engine::GameObject* canvas = UIController::GetUICanvas())
        view->transform()->SetParent(canvas->transform(), false);
    webView = view;
    BackBtnMgr::Push(engine::IfAlive(this, &ArenaMenuController::CloseWebView));
    m_WebViewBackFlag = true;
    view->Open(NetworkMgr::ConvertFullURL(url),
               engine::IfAlive(this,
                               [](ArenaMenuController& s, const std::string& name,
                                  const std::map<std::string, std::string>&) {
                                   // The page can close its own view by sending the name "close";
                                   // other names are ignored.
                                   if (name == "close") s.CloseWebView();
                               }),
               engine::IfAlive(this, &ArenaMenuController::CloseWebView));
}

// Reached from the back key, the page, a new OpenWebView and the top screen's exit. The early
// return makes it harmless with no view open, and then neither the pop nor the sound happens.
void ArenaMenuController::CloseWebView() {
    WebViewController* view = webView.Get();
    if (!view) return;
    engine::Object::Destroy(view->gameObject());
    webView = nullptr;
    PopIf(m_WebViewBackFlag);
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

// ---- detail screen

void ArenaMenuController::CurrentEventDetailState(FSM::Case c) {
    HostSubStates(
        c, FSM::State_Default,
        [this] {
            SetHeader(T(AllText::HomeArenaTitle),
                      engine::IfAlive(this, &ArenaMenuController::OnCurrentEventDetailMenuBack), nullptr);
            // The handler outlives this state: going to the ranking or the party editor does not
            // pop it, and the flag stays set. Without the check, coming back would push a second
            // one and the stack would no longer match the flag.
            if (!m_CurrentEventDetailFlag) {
                BackBtnMgr::Push(engine::IfAlive(this, &ArenaMenuController::OnCurrentEventDetailMenuBack));
                m_CurrentEventDetailFlag = true;
            }
            engine::GameObject* go = engine::Template::Instantiate(arenaDetailTemplate, transform());
            ArenaDetailController* detail = go ? go->GetComponent<ArenaDetailController>() : nullptr;
            arenaDetail = detail;
            if (detail) {
                detail->onCurrentEventRankingRequest =
                    engine::IfAlive(this, &ArenaMenuController::OnCurrentEventRankingRequest);
                detail->onArenaPartyEditRequest =
                    engine::IfAlive(this, &ArenaMenuController::OnArenaPartyEditRequest);
                detail->onBattleStartRequest =
                    engine::IfAlive(this, &ArenaMenuController::OnBattleStartRequest);
                auto player = PlayerDataManager::Instance()->GetPlayerInfo();
                // Without player info the screen gets a null opponent and an empty monster list
                // instead of stale data.
                detail->SetInfo(
                    openArenaMast, openArenaEventMast, player ? player->opponentInfo() : nullptr,
                    player ? player->opponentMonsterList : RecordList<ArenaEventOpponentMonsterInfo>{});
                // The screen can also ask whether to fight on after a win; here it is the plain
                // detail, so that panel is turned off before opening.
                detail->SetIsChainBattleConfirm(false);
                detail->Open(nullptr);
            }
        },
        [this] { CloseAndWait(&ArenaMenuController::arenaDetail); });
}

void ArenaMenuController::OnCurrentEventDetailMenuBack() {
    if (!IsIdleIn(State<&ArenaMenuController::CurrentEventDetailState>())) return;
    // The close request may lead to CloseState, which pops the same handler. The shared flag lets
    // whichever comes first do it, and the other finds nothing left to pop.
    if (requestClose) requestClose();
    PopIf(m_CurrentEventDetailFlag);
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

void ArenaMenuController::OnCurrentEventRankingRequest() {
    if (IsIdleIn(State<&ArenaMenuController::CurrentEventDetailState>()))
        SetStateFunc(State<&ArenaMenuController::RankingState>());
}

void ArenaMenuController::OnArenaPartyEditRequest() {
    if (IsIdleIn(State<&ArenaMenuController::CurrentEventDetailState>()))
        SetStateFuncToArenaPartyState(false);
}

void ArenaMenuController::OnBattleStartRequest() {
    if (IsIdleIn(State<&ArenaMenuController::CurrentEventDetailState>())) SetStateFuncToArenaPartyState(true);
}

// Both the edit and the battle button lead here; forBattle decides later whether a finished edit
// returns to the detail or goes on to the BP confirmation. The copy is taken on entry from the
// detail screen only, so a round trip through member selection keeps the edits, and a cancelled
// edit does not reach the live player info.
void ArenaMenuController::SetStateFuncToArenaPartyState(bool forBattle) {
    isPartyEditForBattle = forBattle;
    tmpPlayerInfo = PlayerDataManager::Instance()->DuplicatePlayerInfo();
    // An empty record stands in when there is nothing to copy, so the editor and the selection
    // screens get an object.
    if (!tmpPlayerInfo) tmpPlayerInfo = std::make_shared<PlayerInfo>();
    SetStateFunc(State<&ArenaMenuController::ArenaPartyState>());
}

// ---- ranking

void ArenaMenuController::RankingState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        engine::GameObject* go = engine::Template::Instantiate(arenaRankingMenuTemplate, transform());
        ArenaRankingMenuController* ranking = go ? go->GetComponent<ArenaRankingMenuController>() : nullptr;
        arenaRankingMenu = ranking;
        // Returning before the push keeps flag and stack in step: no handler is registered for a
        // screen that was not made.
        if (!ranking) return;
        ranking->SetMenuBGController(menuBGController.Get());
        ranking->onRequestClose = engine::IfAlive(this, &ArenaMenuController::OnRankingMenuCloseRequest);
        BackBtnMgr::Push(engine::IfAlive(this, &ArenaMenuController::OnRankingMenuCloseRequest));
        m_RankingBackFlag = true;
        ranking->Open(openArenaEventMast);
    } else if (c == FSM::Case::Exit) {
        CloseAndWait(&ArenaMenuController::arenaRankingMenu);
    }
}

void ArenaMenuController::OnRankingMenuCloseRequest() {
    // A second close request, from the header or the back key, finds the state already changed and
    // is dropped.
    if (!IsState<&ArenaMenuController::RankingState>()) return;
    SetStateFunc(State<&ArenaMenuController::CurrentEventDetailState>());
    PopIf(m_RankingBackFlag);
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

// ---- party editor

void ArenaMenuController::ArenaPartyState(FSM::Case c) {
    HostSubStates(
        c, FSM::State_Default,
        [this] {
            SetHeader(T(AllText::HomeDoravazUzuroTitle),
                      engine::IfAlive(this, &ArenaMenuController::OnPartyBackRequest),
                      engine::IfAlive(this, &ArenaMenuController::OnPartyAllMemberSelectRequest));
            // The editor has no sorting, so the header's sort button is reused to open the
            // selection of the whole party. The caption is set after SetHeader, which installs the
            // button's callback.
            if (MonsterMenuBGController* header = menuBGController.Get())
                header->SetSortButtonCaption(T(AllText::HomeDoravazUzuroAllMemberSelectButton), "");
            // This state is entered again after every member selection while its handler is still
            // on the stack, so the flag prevents a second push.
            if (!m_ArenaPartyFlag) {
                BackBtnMgr::Push(engine::IfAlive(this, &ArenaMenuController::OnPartyBackRequest));
                m_ArenaPartyFlag = true;
            }
            engine::GameObject* go = engine::Template::Instantiate(partyMenuTemplate, transform());
            ArenaPartyMenuController* menu = go ? go->GetComponent<ArenaPartyMenuController>() : nullptr;
            partyMenu = menu;
            if (menu) {
                menu->onMemberSelect =
                    engine::IfAlive(this, &ArenaMenuController::OnPartyMemberSelectRequest);
                menu->onPartyEditFinish = engine::IfAlive(this, &ArenaMenuController::OnPartyEditFinish);
                menu->onPartyEditCancel = engine::IfAlive(this, &ArenaMenuController::OnPartyEditCancel);
                // The editor works on the shared tmpPlayerInfo; when it is rebuilt after a
                // selection it shows the members that OnMemberSelect wrote there.
                menu->Open(openArenaEventMast, tmpPlayerInfo,
                           openArenaEventMast ? openArenaEventMast->maxPartyCost : 0);
            }
        },
        [this] {
            // The BP confirmation belongs to the editor, so its handler goes when the editor does.
            // The editor's own handler is not popped here, because member selection leaves this
            // state and comes back.
            PopIf(m_ConfirmBackFlag);
            CloseAndWait(&ArenaMenuController::partyMenu);
        });
}

void ArenaMenuController::OnPartyBackRequest() {
    if (!IsIdleIn(State<&ArenaMenuController::ArenaPartyState>())) return;
    // The state is not changed here: the editor's Cancel decides, and OnPartyEditCancel does the
    // move to the detail screen.
    if (ArenaPartyMenuController* menu = partyMenu.Get()) menu->Cancel();
}

// The editor pops its own handler right after this.
void ArenaMenuController::OnPartyEditCancel() {
    if (!IsIdleIn(State<&ArenaMenuController::ArenaPartyState>())) return;
    // Only the flag is cleared, without a Pop, because the editor removes the entry itself. Using
    // PopIf here would take the detail screen's handler off as well.
    m_ArenaPartyFlag = false;
    SetStateFunc(State<&ArenaMenuController::CurrentEventDetailState>());
}

void ArenaMenuController::OnPartyAllMemberSelectRequest() {
    if (IsIdleIn(State<&ArenaMenuController::ArenaPartyState>()))
        SetStateFunc(State<&ArenaMenuController::AllMemberSelectState>());
}

void ArenaMenuController::OnPartyMemberSelectRequest(int memberIndex) {
    if (!IsIdleIn(State<&ArenaMenuController::ArenaPartyState>())) return;
    // Stored before the state change, since OpenMemberSelect reads it when the selection screen is
    // built.
    targetMemberIndex = memberIndex;
    SetStateFunc(State<&ArenaMenuController::MemberSelectState>());
}

void ArenaMenuController::OnPartyEditFinish(bool isUpdated) {
    if (!IsIdleIn(State<&ArenaMenuController::ArenaPartyState>())) return;
    // A changed party is sent to the server first, and OnPartyDecide follows from the answer; an
    // unchanged one needs no request and is decided at once.
    if (isUpdated)
        subStateMachine.ChangeState(State<&ArenaMenuController::ArenaPartyUpdateState>());
    else
        OnPartyDecide();
}

// A party the server did not store stops here: no battle runs with the old party while the
// player confirmed a new one. The edit stays in the working copy, to be decided again.
void ArenaMenuController::ArenaPartyUpdateState(FSM::Case c) {
    if (c != FSM::Case::Init || !tmpPlayerInfo) return;
    PlayerTransactionManager::Instance().SetArenaPartyInfo(
        openArenaEventMast ? openArenaEventMast->arenaEventID : 0, tmpPlayerInfo->arenaPartyIndex,
        tmpPlayerInfo->arenaPartyList,
        engine::IfAlive(this, [](ArenaMenuController& s, const SetArenaPartyInfoResponse& r) {
            // The answer may come after the menu has left the editor, for example while closing;
            // it must not pull the menu back then.
            if (!s.IsState<&ArenaMenuController::ArenaPartyState>()) return;
            if (r.Error == eNetworkError::Success &&
                r.result == SetArenaPartyInfoResponse::eResult::Success) {
                // The sub-state ends before the decision, because the BP confirmation's handlers
                // check IsIdleIn and would ignore the player's answer while this state was still
                // active.
                s.subStateMachine.ChangeState(FSM::State_Default);
                s.OnPartyDecide();
                return;
            }
            // The request went through but the result is not Success; this is handled as a closed
            // event, which ends in closing the menu.
            if (r.Error == eNetworkError::Success) {
                s.OnArenaEventClose();
                return;
            }
            // After the error is confirmed the editor's decide dialog comes back and the sub-state
            // returns to idle, so the player can decide the same edit again.
            s.ShowError(engine::IfAlive(&s, [](ArenaMenuController& self) {
                if (ArenaPartyMenuController* menu = self.partyMenu.Get())
                    menu->ShowPartyMemberDecideDialog();
                self.subStateMachine.ChangeState(FSM::State_Default);
            }));
        }));
}

// A plain edit drops the editor's handler and returns to the detail. Before a battle the editor
// stays, and a further handler is pushed on top so that the back key answers the confirmation and
// not the editor.
void ArenaMenuController::OnPartyDecide() {
    if (!isPartyEditForBattle) {
        PopIf(m_ArenaPartyFlag);
        SetStateFunc(State<&ArenaMenuController::CurrentEventDetailState>());
        return;
    }
    BackBtnMgr::Push(engine::IfAlive(this, &ArenaMenuController::OnPartyDecideBack));
    m_ConfirmBackFlag = true;
    if (ArenaPartyMenuController* menu = partyMenu.Get())
        menu->ConfirmBPConsume(engine::IfAlive(this, &ArenaMenuController::OnBPConfirmYes),
                               engine::IfAlive(this, &ArenaMenuController::OnBPConfirmNo));
}

void ArenaMenuController::OnBPConfirmYes() {
    if (!IsIdleIn(State<&ArenaMenuController::ArenaPartyState>())) return;
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    const int cost = openArenaEventMast ? openArenaEventMast->bpCost : 0;
    // Exactly enough BP is sufficient: with a cost of 3, a player with 3 starts the battle and one
    // with 2 goes to recovery. Missing player info also leads to recovery. The confirmation's
    // handler stays pushed, since both paths can return to it.
    if (player && player->bp >= cost)
        subStateMachine.ChangeState(State<&ArenaMenuController::ArenaPartyBattleStartState>());
    else
        subStateMachine.ChangeState(State<&ArenaMenuController::ArenaPartyBPRecoverState>());
}

// Takes the confirmation's handler off, which leaves the editor's own on top for the next back
// key.
void ArenaMenuController::OnBPConfirmNo() {
    PopIf(m_ConfirmBackFlag);
    subStateMachine.ChangeState(FSM::State_Default);
}

void ArenaMenuController::OnPartyDecideBack() {
    if (!IsIdleIn(State<&ArenaMenuController::ArenaPartyState>())) return;
    // The pop is not done here; it is left to OnBPConfirmNo, or to the editor's exit.
    if (ArenaPartyMenuController* menu = partyMenu.Get()) menu->OnConfirmBPConSumeBack();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

void ArenaMenuController::ArenaPartyBattleStartState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    // The back key is off while the server decides about the battle. The answer turns it on again
    // before looking at the result, and CloseState does so too in case the menu closes first.
    BackBtnMgr::SetKeyEnable(false);
    ArenaTransactionManager::Instance().StartArenaBattle(
        openArenaEventMast ? openArenaEventMast->arenaEventID : 0,
        engine::IfAlive(this, [](ArenaMenuController& s, const StartArenaBattleTransaction::Response& r) {
            using eResult = StartArenaBattleTransaction::Response::eResult;
            BackBtnMgr::SetKeyEnable(true);
            // Refused with a feature code: no battle was granted; the confirmation stays.
            if (r.Error != eNetworkError::Success) {
                // The dialog may be confirmed after the menu has moved on, so the state is checked
                // again before the sub-state is reset.
                s.ShowError(engine::IfAlive(&s, [](ArenaMenuController& self) {
                    if (self.IsState<&ArenaMenuController::ArenaPartyState>())
                        self.subStateMachine.ChangeState(FSM::State_Default);
                }));
                return;
            }
            // The server has the last word on BP: a shortage here leads to recovery even though
            // the local check passed. On Success the sub-state is not reset, so the editor takes
            // no more input while the battle is being started.
            if (r.result == eResult::BPShortage)
                s.subStateMachine.ChangeState(s.State<&ArenaMenuController::ArenaPartyBPRecoverState>());
            else if (r.result == eResult::ArenaEventClosed)
                s.OnArenaEventClose();
            else if (r.result == eResult::Success && s.requestStartBattle)
                s.requestStartBattle();
        }));
}

void ArenaMenuController::ArenaPartyBPRecoverState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // The recovery controller is made on demand on an object of its own and destroyed on Exit,
        // so the next visit starts with a new one.
        if (!bpRecoverController) {
            engine::GameObject* go = engine::GameObject::Create("BPRecover", transform());
            bpRecoverController = go->AddComponent<BPRecoverController>();
        }
        if (BPRecoverController* bp = bpRecoverController.Get())
            bp->Show(menuBGController.Get(), homeTopController.Get(), homeBottonController.Get(),
                     gameObject(),
                     engine::IfAlive(this, [](ArenaMenuController& s, BPRecoverController::eResult result) {
                         // Success goes straight back to starting the battle without asking again,
                         // and the request is sent anew. Failure and cancel return to the open
                         // confirmation.
                         if (result == BPRecoverController::eResult::Success)
                             s.subStateMachine.ChangeState(
                                 s.State<&ArenaMenuController::ArenaPartyBattleStartState>());
                         else if (result == BPRecoverController::eResult::Failure ||
                                  result == BPRecoverController::eResult::Canceled)
                             s.subStateMachine.ChangeState(FSM::State_Default);
                     }));
    } else if (c == FSM::Case::Exit) {
        if (BPRecoverController* bp = bpRecoverController.Get()) engine::Object::Destroy(bp->gameObject());
        bpRecoverController = nullptr;
    }
}

// ---- member selections

void ArenaMenuController::OpenMemberSelect(bool all) {
    Action back = all ? engine::IfAlive(this, &ArenaMenuController::OnAllMemberSelectBackRequest)
                      : engine::IfAlive(this, &ArenaMenuController::OnMemberSelectBackRequest);
    SetHeader(T(AllText::HomeDoravazUzuroTitle), back,
              engine::IfAlive(this, &ArenaMenuController::OnMemberSelectSortTypeChangeRequest));
    BackBtnMgr::Push(back);
    m_MemberBackFlag = true;
    engine::GameObject* go = engine::Template::Instantiate(partyMemberSelectTemplate, transform());
    DoravazUzuroMemberSelectController* select =
        go ? go->GetComponent<DoravazUzuroMemberSelectController>() : nullptr;
    partyMemberSelect = select;
    if (!select || !tmpPlayerInfo) return;
    // Without a stored party the selection starts from a full-length list of zeros, so slot
    // indexes up to ArenaPartyMemberNum stay within it.
    std::vector<int> ids(ConstData::ArenaPartyMemberNum, 0);
    if (auto party = tmpPlayerInfo->GetArenaPartyInfo(-1)) ids = party->playerMonsterIDList;
    const int maxCost = openArenaEventMast ? openArenaEventMast->maxPartyCost : 0;
    select->SetUIRoot(transform(), transform()->root());
    auto chosen =
        engine::IfAlive(this, [](ArenaMenuController& s, const std::vector<int>& l) { s.OnMemberSelect(l); });
    if (all)
        select->SetAllMemberSelectInfo(tmpPlayerInfo, ids, maxCost, false, chosen);
    else
        select->SetSingleMemberSelectInfo(tmpPlayerInfo, ids, targetMemberIndex, maxCost, false, chosen);
    // The caption depends on the selector's current sort type, so it is filled in by the callback
    // given to Open and not together with the header.
    select->Open(engine::IfAlive(this, &ArenaMenuController::SetSortCaptionWithSortType));
}

void ArenaMenuController::MemberSelectState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenMemberSelect(false);
    else if (c == FSM::Case::Exit)
        CloseAndWait(&ArenaMenuController::partyMemberSelect);
}

void ArenaMenuController::AllMemberSelectState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenMemberSelect(true);
    else if (c == FSM::Case::Exit)
        CloseAndWait(&ArenaMenuController::partyMemberSelect);
}

// Leaves without writing to the working copy, so the slot keeps its former monster.
void ArenaMenuController::OnMemberSelectBackRequest() {
    if (!IsState<&ArenaMenuController::MemberSelectState>()) return;
    SetStateFunc(State<&ArenaMenuController::ArenaPartyState>());
    PopIf(m_MemberBackFlag);
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

// The back key keeps the choice made so far.
void ArenaMenuController::OnAllMemberSelectBackRequest() {
    if (!IsState<&ArenaMenuController::AllMemberSelectState>()) return;
    // Unlike the single selection this neither pops nor changes state; that is left to
    // OnMemberSelect, which receives the chosen IDs from the selector.
    if (DoravazUzuroMemberSelectController* select = partyMemberSelect.Get()) select->DecideAllMember();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

void ArenaMenuController::OnMemberSelectSortTypeChangeRequest() {
    if (!IsState<&ArenaMenuController::MemberSelectState>() &&
        !IsState<&ArenaMenuController::AllMemberSelectState>())
        return;
    if (DoravazUzuroMemberSelectController* select = partyMemberSelect.Get()) select->ChangeSortType();
    // Refreshed after the change, so the caption names the new sort type.
    SetSortCaptionWithSortType();
}

// Takes the result of both selection screens into the working copy; the server learns of it only
// when the editor is finished.
void ArenaMenuController::OnMemberSelect(const std::vector<int>& ids) {
    if (!IsState<&ArenaMenuController::MemberSelectState>() &&
        !IsState<&ArenaMenuController::AllMemberSelectState>())
        return;
    if (tmpPlayerInfo)
        if (auto party = tmpPlayerInfo->GetArenaPartyInfo(-1))
            for (size_t i = 0; i < ids.size() && i < party->playerMonsterIDList.size(); ++i)
                party->playerMonsterIDList[i] = ids[i];
    PopIf(m_MemberBackFlag);
    SetStateFunc(State<&ArenaMenuController::ArenaPartyState>());
}

// ---- close

void ArenaMenuController::CloseState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // The backdrop is dropped on entry, before onClose runs, and the reference is cleared so
        // that OnDestroy finds nothing more to destroy.
        if (ArenaModelController* model = arenaModel.Get()) engine::Object::Destroy(model->gameObject());
        arenaModel = nullptr;
        // Closing can start from different screens, so every flag is tried. The order runs from
        // the overlays down to the detail screen, the reverse of how the handlers were pushed.
        PopIf(m_WebViewBackFlag);
        PopIf(m_MemberBackFlag);
        PopIf(m_ConfirmBackFlag);
        PopIf(m_RankingBackFlag);
        PopIf(m_ArenaPartyFlag);
        PopIf(m_CurrentEventDetailFlag);
        BackBtnMgr::SetKeyEnable(true);
    } else if (c == FSM::Case::Exec && onClose) {
        // The callback is moved out and the member emptied before the call, so the next Exec does
        // not run it again, and a new onClose set from inside the callback is not wiped
        // afterwards.
        Action done = std::move(onClose);
        onClose = nullptr;
        done();
    }
}
