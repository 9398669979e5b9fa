/*
 * Runs the ranking part of the arena menu: a top screen with four buttons, three web pages and the
 * record screen. Open looks up the event and the player's standing and enters TopState; a button
 * leads to one of the other states, and going back from there returns to TopState. The page states
 * share one web view, one page index and one back-key handler: OpenPage sets them up for the
 * current state, leaving the state destroys the view, and OnPageBackRequest or CloseState removes
 * the handler. Close stores a callback that CloseState runs once.
 */
#include "events/ArenaRankingMenuController.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "device/WebViewController.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/io/HttpForm.h"
#include "engine/text/Format.h"
#include "events/ArenaRankingTopController.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterMenuBGController.h"
#include "net/NetworkMgr.h"
#include "social/EventLogic.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"

void ArenaRankingMenuController::Awake() {
    InitStateMachines(FSM::State_Default);
}

void ArenaRankingMenuController::Update() {
    superStateMachine.Update();
}

// Two master records share one ID here: arenaEventMast is the arena event, and eventMast is the
// general event entry that supplies the page URLs. The state changes last because TopState reads
// the player's standing when it is entered.
void ArenaRankingMenuController::Open(MasterRef<ArenaEventMasterInfo> eventMast_) {
    arenaEventMast = std::move(eventMast_);
    const int eventID = arenaEventMast ? arenaEventMast->arenaEventID : 0;
    eventMast = EventLogic::GetEventMasterInfo(eventID);
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo())
        arenaEventInfo = PlayerLogic::GetPlayerArenaEventInfo(*player, eventID);
    SetStateFunc(State<&ArenaRankingMenuController::TopState>());
}

// The callback is stored before the state change because CloseState takes it from the member.
void ArenaRankingMenuController::Close(Action done) {
    onClose = std::move(done);
    SetStateFunc(State<&ArenaRankingMenuController::CloseState>());
}

void ArenaRankingMenuController::TopState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // The header is set again on each entry, since the page screens put their own back action
        // into it.
        if (MonsterMenuBGController* header = menuBGController.Get()) {
            header->SetInfo(eMonsterMenuBGIconType::Party, TextManager::GetText(AllText::HomeArenaTitle),
                            engine::IfAlive(this, &ArenaRankingMenuController::OnTopMenuBackRequest),
                            nullptr);
            header->SetSortButtonCaption("");
        }
        engine::GameObject* go = engine::Template::Instantiate(rankingTopTemplate, transform());
        ArenaRankingTopController* top = go ? go->GetComponent<ArenaRankingTopController>() : nullptr;
        rankingTopUI = top;
        if (!top) return;
        top->SetEventInfo(eEventType::Arena, arenaEventInfo ? arenaEventInfo->arenaRanking : 0,
                          arenaEventInfo ? arenaEventInfo->arenaPoint : 0);
        top->SetButtonInfo(0, TextManager::GetText(AllText::ArenaRankingTopRankingButton));
        top->SetButtonInfo(1, TextManager::GetText(AllText::ArenaRankingTopRankingRewardButton));
        top->SetButtonInfo(2, TextManager::GetText(AllText::ArenaRankingTopPointRewardButton));
        top->SetButtonInfo(3, TextManager::GetText(AllText::ArenaRankingTopRecordButton));
        top->SetButtonClickListener(engine::IfAlive(this, [](ArenaRankingMenuController& s, int index) {
            // Drops a click that arrives when another state is already current. The indexes below
            // exclude each other, so one click starts at most one change.
            if (!s.IsState<&ArenaRankingMenuController::TopState>()) return;
            if (index == 0) s.SetStateFunc(s.State<&ArenaRankingMenuController::RankingState>());
            if (index == 1) s.SetStateFunc(s.State<&ArenaRankingMenuController::RankingRewardState>());
            if (index == 2) s.SetStateFunc(s.State<&ArenaRankingMenuController::PointRewardState>());
            if (index == 3) s.SetStateFunc(s.State<&ArenaRankingMenuController::RecordState>());
        }));
        top->Open(nullptr);
    } else if (c == FSM::Case::Exit) {
        CloseAndWait(&ArenaRankingMenuController::rankingTopUI);
    }
}

// This only asks through onRequestClose; the closing itself starts when Close is called.
void ArenaRankingMenuController::OnTopMenuBackRequest() {
    if (IsState<&ArenaRankingMenuController::TopState>() && onRequestClose) onRequestClose();
}

// The parameters are joined on with '&', so the stored URL has to bring its own query part:
// "reward?ID=3" with 1200 points on page 2 gives "reward?ID=3&Point=1200&Page=2".
std::string ArenaRankingMenuController::PointRewardURL() const {
    return engine::Format("{0}&Point={1}&Page={2}",
                          eventMast ? eventMast->achievementRewardURL : std::string(),
                          arenaEventInfo ? arenaEventInfo->arenaPoint : 0, webPageIndex);
}

// A page screen: its header and back-key handler, and the page in the (reused) web view.
void ArenaRankingMenuController::OpenPage(bool withUserID, bool reload) {
    // A page turn comes in with reload set and finds the header and the back-key handler in place.
    // Pushing again would leave two handlers for the single Pop on the way out.
    if (!reload) {
        if (MonsterMenuBGController* header = menuBGController.Get()) {
            header->SetInfo(eMonsterMenuBGIconType::Party, TextManager::GetText(AllText::HomeArenaTitle),
                            engine::IfAlive(this, &ArenaRankingMenuController::OnPageBackRequest), nullptr);
            header->SetSortButtonCaption("");
        }
        BackBtnMgr::Push(engine::IfAlive(this, &ArenaRankingMenuController::OnPageBackRequest));
        m_PageBackPushed = true;
    }
    // The address follows from the current state, so this must be called while one of the three
    // page states is current; in another state it would stay empty.
    std::string url;
    if (IsState<&ArenaRankingMenuController::RankingState>())
        url = eventMast ? eventMast->rankingURL : std::string();
    if (IsState<&ArenaRankingMenuController::RankingRewardState>())
        url = eventMast ? eventMast->rankingRewardURL : std::string();
    if (IsState<&ArenaRankingMenuController::PointRewardState>()) url = PointRewardURL();
    if (!webView) {
        if (UIFactory* factory = UIFactory::Instance()) {
            if (WebViewController* view = factory->MakeWebView()) {
                // Placed under the UI canvas, the view is not a child of this menu, so the menu
                // has to remove it itself through DestroyWebView.
                if (engine::GameObject* canvas = UIController::GetUICanvas())
                    view->transform()->SetParent(canvas->transform(), false);
                webView = view;
            }
        }
    }
    WebViewController* view = webView.Get();
    if (!view) return;
    auto onMessage =
        engine::IfAlive(this, [](ArenaRankingMenuController& s, const std::string& name,
                                 const std::map<std::string, std::string>&) { s.OnPageMessage(name); });
    auto onCloseButton = engine::IfAlive(this, &ArenaRankingMenuController::OnPageBackRequest);
    // The ranking page gets the player's ID as a form field, or 0 when there is no player record;
    // the reward pages are opened without a form.
    if (withUserID) {
        engine::HttpForm form;
        auto player = PlayerDataManager::Instance()->GetPlayerInfo();
        form.AddField("UserID", std::to_string(player ? player->userID : 0));
        view->Open(NetworkMgr::ConvertFullURL(url), onMessage, &form, onCloseButton);
    } else {
        view->Open(NetworkMgr::ConvertFullURL(url), onMessage, onCloseButton);
    }
}

void ArenaRankingMenuController::OnPageMessage(const std::string& name) {
    // The ranking reward page has no paging, so "prev" and "next" are ignored there.
    const bool paged = IsState<&ArenaRankingMenuController::PointRewardState>() ||
                       IsState<&ArenaRankingMenuController::RankingState>();
    if (name == "close") {
        OnPageBackRequest();
    } else if (paged && (name == "prev" || name == "next")) {
        webPageIndex += name == "next" ? 1 : -1;
        // The first argument repeats what RankingState passes on entry, so the user ID goes along
        // with each page turn too.
        OpenPage(IsState<&ArenaRankingMenuController::RankingState>(), true);
    }
}

// The header's back action, the back key, the view's close button and the page's "close" message
// all end here. The state check ignores requests outside the page states, and clearing the flag
// after Pop keeps a repeated request from removing a handler that belongs to another screen.
void ArenaRankingMenuController::OnPageBackRequest() {
    if (!IsState<&ArenaRankingMenuController::RankingState>() &&
        !IsState<&ArenaRankingMenuController::RankingRewardState>() &&
        !IsState<&ArenaRankingMenuController::PointRewardState>())
        return;
    SetStateFunc(State<&ArenaRankingMenuController::TopState>());
    if (m_PageBackPushed) BackBtnMgr::Pop();
    m_PageBackPushed = false;
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

void ArenaRankingMenuController::DestroyWebView() {
    if (WebViewController* view = webView.Get()) engine::Object::Destroy(view->gameObject());
    // With the reference cleared, the next OpenPage makes a new view.
    webView = nullptr;
}

void ArenaRankingMenuController::RankingState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        webPageIndex = 0;
        OpenPage(true, false);
    } else if (c == FSM::Case::Exit) {
        DestroyWebView();
    }
}

void ArenaRankingMenuController::RankingRewardState(FSM::Case c) {
    // The page index is not reset here because this page's URL does not use it.
    if (c == FSM::Case::Init)
        OpenPage(false, false);
    else if (c == FSM::Case::Exit)
        DestroyWebView();
}

void ArenaRankingMenuController::PointRewardState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // Each visit starts over: the first request carries Page=0, and a "next" message makes it
        // Page=1.
        webPageIndex = 0;
        OpenPage(false, false);
    } else if (c == FSM::Case::Exit) {
        DestroyWebView();
    }
}

// The record screen sets the header, keeps its own back-key handler and plays the cancel sound.
void ArenaRankingMenuController::RecordState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        engine::GameObject* go = engine::Template::Instantiate(recordTemplate, transform());
        EventRecordController* record = go ? go->GetComponent<EventRecordController>() : nullptr;
        recordUI = record;
        if (!record) {
            // An object without the record component would stay under the menu with nothing
            // referring to it, so it is removed at once.
            if (go) engine::Object::Destroy(go);
            return;
        }
        record->Open(menuBGController.Get(), eEventType::Arena,
                     engine::IfAlive(this, &ArenaRankingMenuController::OnRecordMenuBackRequest));
    } else if (c == FSM::Case::Exit) {
        CloseAndWait(&ArenaRankingMenuController::recordUI);
    }
}

void ArenaRankingMenuController::OnRecordMenuBackRequest() {
    if (IsState<&ArenaRankingMenuController::RecordState>())
        SetStateFunc(State<&ArenaRankingMenuController::TopState>());
}

void ArenaRankingMenuController::CloseState(FSM::Case c) {
    // Leaving the state must not run the callback; that is left to the calls between Init and
    // Exit.
    if (c == FSM::Case::Exit) return;
    if (c == FSM::Case::Init) {
        // A page left by the close keeps no handler on the stack.
        if (m_PageBackPushed) BackBtnMgr::Pop();
        m_PageBackPushed = false;
        return;
    }
    if (onClose) {
        // The callback is moved out and the member cleared before the call, so one Close reports
        // once even if this state keeps running. It also lets the callback start another Close
        // without its new callback being wiped. The explicit null is needed because a moved-from
        // std::function is not guaranteed to be empty.
        Action done = std::move(onClose);
        onClose = nullptr;
        done();
    }
}
