#pragma once

#include <memory>

#include "events/RaidBossTransactionRecords.h"
#include "home/HomeFlow.h"

class RaidBossMenuController;
struct PlayerQuestSupporterInfo;

// The raid boss menu of the hub: the menu lists the player's bosses and prepares a sortie; its
// choice comes back here, where the start request is sent and the raid battle scene entered.
class HomeRaidBossFlow : public HomeFlow {
public:
    using HomeFlow::HomeFlow;

    void RaidBossMenuState(FSM::Case c);
    RaidBossMenuController* GetRaidBossMenu() const { return m_Menu.Get(); }
    void OnRaidBossSortie(int encounter_list_idx, std::shared_ptr<PlayerQuestSupporterInfo> supporter_info,
                          const GetRaidBossBattleInfoTransaction::Response& raidboss_response);

private:
    void OpenRaidBossMenu();
    void CloseRaidBossMenu();
    void OnStartRaidBossBattle(const StartRaidBossBattleTransaction::Response& response);

    engine::Ref<RaidBossMenuController> m_Menu;
    bool m_RaidBossStarting = false;
};
