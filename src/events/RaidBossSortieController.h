/*
 * Declares the sortie screen's component, which is given one boss and its participants through
 * Init and from then on follows the clock in Update. It works on its own copies of the encounter
 * and the entries, so HP and win points stay as they were at Init.
 */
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

// Only declared here, though m_HPBar owns one through a unique_ptr; code that destroys the
// controller needs the full definition from battle/scene/BattleUIBar.h.
class BattleUIBar;
class ScrollRectRingBuffer;
#include "events/RaidBossSelectController.h"
#include "events/RaidBossSelectListItemController.h"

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
    // Reads the members that Init stores and is called by it; on its own it would build a window
    // from default values.
    void InitBattleStatus();
    void UpdateBattleStatus();
    engine::GameObject* GetWindow() const { return m_SortieWind.Get(); }
    int GetRemainingHP() const;

protected:
    void Update() override { UpdateBattleStatus(); }

private:
    // Finds the entry whose userID equals m_UserID, or null.
    const GetRaidBossBattleEntryInfoTransaction::RaidBossEntryPlayerInfo* OwnEntry() const;
    void ShowOngoing(bool ongoing);

    engine::Ref<engine::GameObject> m_SortieWind;
    engine::Ref<engine::GameObject> m_HPGauge;
    engine::Ref<engine::GameObject> m_WinPoint;
    // Created only if the boss was still ongoing when the window was built, so check for null
    // before use.
    std::unique_ptr<BattleUIBar> m_HPBar;
    std::function<void()> m_OnClick;
    int m_UserID = 0;
    GetRaidBossBattleInfoTransaction::RaidBossEncounterInfo m_EncounterInfo;
    std::vector<GetRaidBossBattleEntryInfoTransaction::RaidBossEntryPlayerInfo> m_EntryPlayerInfoList;
    int m_BaseBPCost = 0;
    // Set by ShowOngoing; once true, UpdateBattleStatus no longer checks the time.
    bool m_Ended = false;
};
