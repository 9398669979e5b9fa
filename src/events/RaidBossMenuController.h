/*
 * Declares the raid boss menu as a state machine in which each State_ method handles one screen or
 * request and takes an FSM::Case. What passes between the states sits in the private members: the
 * encounter and entry responses, the index of the chosen boss, the BP costs and the sortie
 * delegate given to Open. Boss list and sortie screen are separate components that report clicks
 * through callbacks, while the web view, BP recovery and event record are each held by a reference
 * of their own.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/WebViewController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "events/RaidBossSelectController.h"
#include "events/RaidBossSelectListItemController.h"
#include "events/RaidBossSortieController.h"
#include "events/RaidBossTransactionRecords.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "home/BPRecoverController.h"
#include "home/HomeBottomController.h"
#include "home/HomeTopController.h"
#include "monster/MonsterMenuBGController.h"
#include "social/EventMasterInfo.h"
#include "social/EventRecordController.h"
#include "ui/UIBehaviour.h"

class BattleUIBar;
class ScrollRectRingBuffer;

// The raid boss menu of the home: the player's bosses, the chosen boss's sortie with its cost
// and BP checks, the supporter, and the event's ranking, its web pages and the closed events.
class RaidBossMenuController : public UIBehaviour, public StateOwner<RaidBossMenuController> {
    // StateOwner is a friend so that its template code can reach the private members, stateMachine
    // among them.
    ENGINE_COMPONENT(RaidBossMenuController)
    friend class StateOwner<RaidBossMenuController>;

public:
    RaidBossMenuController() = default;
    // Copies only the three template paths. The state machine, responses, callbacks and object
    // references of the new menu start from their defaults, so a copy made while a menu is open
    // does not share its screen or its chosen boss.
    RaidBossMenuController(const RaidBossMenuController& other)
        : UIBehaviour(other),
          prefSupporterController(other.prefSupporterController),
          prefRankingController(other.prefRankingController),
          prefRecordController(other.prefRecordController) {}

    using Action = std::function<void()>;
    using SortieDelegate = std::function<void(int, std::shared_ptr<PlayerQuestSupporterInfo>,
                                              const GetRaidBossBattleInfoTransaction::Response&)>;

    std::string prefSupporterController = "Templates/Quest/Select/SupporterMenu";
    std::string prefRankingController = "Templates/Arena/ArenaRankingTop";
    std::string prefRecordController = "Templates/Social/EventRecord";
    // Names the same three paths as the copy constructor; a path added later has to go into both,
    // or a copy falls back to its default.
    FIELDS(prefSupporterController, prefRankingController, prefRecordController)

    Action requestClose;
    // Not carried over by the copy constructor, and neither is homeBottonController, so a copied
    // menu has to be given both again.
    engine::Ref<HomeTopController> homeTopController;
    engine::Ref<HomeBottomController> homeBottonController;
    void SetMenuBGController(MonsterMenuBGController* c) { menuBGController = c; }
    MonsterMenuBGController* GetMenuBGController() const { return menuBGController.Get(); }

    void Open(SortieDelegate on_sortie);
    void Close(Action onClose);

    // Read access for tests.
    engine::GameObject* GetScreen() const { return m_Controller.Get(); }
    // Is -1 until a boss has been chosen, so check it before indexing the encounter list.
    int GetEncounterListIdx() const { return m_EncounterListIdx; }
    int GetBPCost() const { return m_BPCost; }
    int GetBaseBPCost() const { return m_BaseBPCost; }
    WebViewController* GetWebView() const { return m_WebView.Get(); }
    BPRecoverController* GetBPRecover() const { return m_BPRecoverController.Get(); }
    EventRecordController* GetRecord() const { return recordUI.Get(); }
    bool IsIn(const char* state) const;

    void State_GetRaidBossInfo(FSM::Case c);
    void State_SelectRaidBoss(FSM::Case c);
    void State_Sortie(FSM::Case c);
    void State_SelectSupporter(FSM::Case c);
    void State_Ranking(FSM::Case c);
    void State_RankingWeb(FSM::Case c);
    void State_RankingRewardWeb(FSM::Case c);
    void State_Record(FSM::Case c);

protected:
    void Update() override;

private:
    void ChangeState(FSM::StateFunc state);
    void SetBack(Action onBack);
    void ClearBack();
    void Back(FSM::StateFunc to);
    void DestroyScreen();
    // Matches the int callback of RaidBossSelectController::Init, which passes a zero-based index
    // into the encounter list.
    void OnSelectRaidBoss(int idx);
    void OnSortie();
    void ToSupporter();
    void OpenWebView(const std::string& url, const engine::HttpForm* form, FSM::StateFunc back);
    void CloseWebView();
    void ShowMessage(const std::string& text, int size, Action onOK);

    engine::Ref<MonsterMenuBGController> menuBGController;
    engine::Ref<engine::GameObject> m_Controller;
    FSM stateMachine;
    bool m_Changing = false;
    GetRaidBossBattleInfoTransaction::Response m_EncounterResponse;
    GetRaidBossBattleEntryInfoTransaction::Response m_EntryResponse;
    MasterRef<EventMasterInfo> m_EventMast;
    // Starts at -1 because 0 is already a valid choice, the first boss of the list.
    int m_EncounterListIdx = -1;
    int m_BaseBPCost = 0;
    int m_BPCost = 0;
    SortieDelegate m_OnSortie;
    engine::Ref<BPRecoverController> m_BPRecoverController;
    engine::Ref<WebViewController> m_WebView;
    engine::Ref<EventRecordController> recordUI;
    FSM::StateFunc m_BeforeRecord;
    Action m_Back;
    bool m_BackPushed = false;
    int m_RequestSerial = 0;
};
