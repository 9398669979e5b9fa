/*
 * Declares an event menu built as a set of states: a top panel, three server pages, a record
 * screen and a closing step. Each state is a member function taking an FSM::Case, and two FSM
 * objects with one stored StateFunc hold the progress between them. The controllers for the panel,
 * the record screen, the web view and the background are kept as references next to the event's
 * master data and the player's record of it. Owners start it with Open, end it with Close and can
 * listen through onRequestClose.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/MasterList.h"
#include "events/ArenaMasterInfo.h"
#include "events/ArenaPlayerInfo.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "social/EventMasterInfo.h"
#include "ui/UIBehaviour.h"

#include "device/WebViewController.h"
#include "events/ArenaRankingTopController.h"
#include "monster/MonsterMenuBGController.h"
#include "social/EventRecordController.h"

// The ranking menu of an arena event: the player's ranking and points over the buttons of the
// ranking, ranking reward and point reward pages of the game server, each shown in the web view.
class ArenaRankingMenuController : public UIBehaviour, public StateOwner<ArenaRankingMenuController> {
    // StateOwner takes this class as its template argument and is also its friend, so the base can
    // reach members that are private or protected here.
    ENGINE_COMPONENT(ArenaRankingMenuController)
    friend class StateOwner<ArenaRankingMenuController>;

public:
    using Action = std::function<void()>;

    ArenaRankingMenuController() = default;
    // Copies the base and the two template paths only. Callbacks, references, state machines and
    // event data start at their defaults in the copy, so a new setting that must survive copying
    // has to be added here too.
    ArenaRankingMenuController(const ArenaRankingMenuController& other)
        : UIBehaviour(other),
          rankingTopTemplate(other.rankingTopTemplate),
          recordTemplate(other.recordTemplate) {}

    std::string rankingTopTemplate = "Templates/Arena/ArenaRankingTop";
    std::string recordTemplate = "Templates/Social/EventRecord";
    FIELDS(rankingTopTemplate, recordTemplate)

    Action onRequestClose;

    void Open(MasterRef<ArenaEventMasterInfo> arenaEventMast);
    // The parameter shares its name with the private member onClose, so a body that keeps this
    // name reaches the member only through this->.
    void Close(Action onClose);
    MonsterMenuBGController* GetMenuBGController() const { return menuBGController.Get(); }
    void SetMenuBGController(MonsterMenuBGController* header) { menuBGController = header; }

    ArenaRankingTopController* GetRankingTop() const { return rankingTopUI.Get(); }
    WebViewController* GetWebView() const { return webView.Get(); }
    EventRecordController* GetRecord() const { return recordUI.Get(); }
    int WebPageIndex() const { return webPageIndex; }
    // The page's messages, as the web view hands them.
    void OnPageMessage(const std::string& name);

    void TopState(FSM::Case c);
    void RankingState(FSM::Case c);
    void RankingRewardState(FSM::Case c);
    void PointRewardState(FSM::Case c);
    void RecordState(FSM::Case c);
    void CloseState(FSM::Case c);

protected:
    void Awake() override;
    void Update() override;

private:
    void OnTopMenuBackRequest();
    void OnPageBackRequest();
    void OnRecordMenuBackRequest();
    void OpenPage(bool withUserID, bool reload);
    std::string PointRewardURL() const;
    void DestroyWebView();

    engine::Ref<ArenaRankingTopController> rankingTopUI;
    engine::Ref<EventRecordController> recordUI;
    engine::Ref<WebViewController> webView;
    engine::Ref<MonsterMenuBGController> menuBGController;
    int webPageIndex = 0;
    FSM superStateMachine, stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    Action onClose;
    MasterRef<EventMasterInfo> eventMast;
    MasterRef<ArenaEventMasterInfo> arenaEventMast;
    // Shared ownership keeps this record alive while the menu holds it, even if every other owner
    // has dropped it.
    std::shared_ptr<PlayerArenaEventInfo> arenaEventInfo;
    bool m_PageBackPushed = false;
};
