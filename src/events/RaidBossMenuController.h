#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/WebViewController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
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

// One boss row of the list, also the boss plate of the sortie screen: its countdown while the
// boss is in battle, its outcome once not.
class RaidBossSelectListItemController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(RaidBossSelectListItemController)
public:
    GetRaidBossBattleInfoTransaction::RaidBossEncounterInfo m_EncounterInfo;

    void SetRaidBossInfo(const GetRaidBossBattleInfoTransaction::RaidBossEncounterInfo& info);
    void UpdateBattleStatus();
    void SetBlocksRaycasts(bool blocks);

protected:
    void Update() override { UpdateBattleStatus(); }
};

// The list of the player's bosses, a ring-buffer scroll list; nothing at all without bosses.
class RaidBossSelectController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(RaidBossSelectController)
public:
    std::string prefQuestSelect = "Templates/RaidBoss/RaidBossSelectList";
    std::string prefListItemPC = "Templates/RaidBoss/RaidBossSelectListItem";

    void Init(const GetRaidBossBattleInfoTransaction::Response& response, std::function<void(int)> on_click);
    void OnUpdateListItem(int idx, engine::GameObject* row);
    engine::GameObject* GetSelectList() const { return m_SelectList.Get(); }

private:
    engine::Ref<engine::GameObject> m_SelectList;
    GetRaidBossBattleInfoTransaction::Response m_Response;
    std::function<void(int)> m_OnClick;
};

// The chosen boss: its HP left, the participants, the BP of a sortie and the sortie button.
class RaidBossSortieController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(RaidBossSortieController)
public:
    std::string prefRaidBossSortieWind = "Templates/RaidBoss/RaidBossSortieWindow";
    std::string prefRaidBossSortieList = "Templates/RaidBoss/RaidBossSortieListRow";
    std::string prefRaidBossWinPoint = "Templates/RaidBoss/RaidBossWinPointPanel";
    std::string prefRaidBossHPGauge = "Templates/RaidBoss/RaidBossHPGauge";
    std::string prefListItemPC = "Templates/RaidBoss/RaidBossSelectListItem";

    void Init(int user_id, const GetRaidBossBattleInfoTransaction::RaidBossEncounterInfo& encounter_info,
              const std::vector<GetRaidBossBattleEntryInfoTransaction::RaidBossEntryPlayerInfo>&
                  entryPlayerInfoList,
              int baseBPCost, std::function<void()> on_click);
    void InitBattleStatus();
    void UpdateBattleStatus();
    engine::GameObject* GetWindow() const { return m_SortieWind.Get(); }
    int GetRemainingHP() const;

protected:
    void Update() override { UpdateBattleStatus(); }

private:
    const GetRaidBossBattleEntryInfoTransaction::RaidBossEntryPlayerInfo* OwnEntry() const;
    void ShowOngoing(bool ongoing);

    engine::Ref<engine::GameObject> m_SortieWind;
    engine::Ref<engine::GameObject> m_HPGauge;
    engine::Ref<engine::GameObject> m_WinPoint;
    std::unique_ptr<BattleUIBar> m_HPBar;
    std::function<void()> m_OnClick;
    int m_UserID = 0;
    GetRaidBossBattleInfoTransaction::RaidBossEncounterInfo m_EncounterInfo;
    std::vector<GetRaidBossBattleEntryInfoTransaction::RaidBossEntryPlayerInfo> m_EntryPlayerInfoList;
    int m_BaseBPCost = 0;
    bool m_Ended = false;
};

// The raid boss menu of the home: the player's bosses, the chosen boss's sortie with its cost
// and BP checks, the supporter, and the event's ranking, its web pages and the closed events.
class RaidBossMenuController : public UIBehaviour, public StateOwner<RaidBossMenuController> {
    ENGINE_COMPONENT(RaidBossMenuController)
    friend class StateOwner<RaidBossMenuController>;

public:
    RaidBossMenuController() = default;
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
    FIELDS(prefSupporterController, prefRankingController, prefRecordController)

    Action requestClose;
    engine::Ref<HomeTopController> homeTopController;
    engine::Ref<HomeBottomController> homeBottonController;
    void SetMenuBGController(MonsterMenuBGController* c) { menuBGController = c; }
    MonsterMenuBGController* GetMenuBGController() const { return menuBGController.Get(); }

    void Open(SortieDelegate on_sortie);
    void Close(Action onClose);

    // Read access for tests.
    engine::GameObject* GetScreen() const { return m_Controller.Get(); }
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
