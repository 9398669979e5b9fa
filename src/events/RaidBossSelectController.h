/*
 * Declares the boss list component: Init takes the data and the click callback, and
 * OnUpdateListItem fills one row at a time from the stored response.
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

class BattleUIBar;
class ScrollRectRingBuffer;
#include "events/RaidBossSelectListItemController.h"

// The list of the player's bosses, a ring-buffer scroll list; nothing at all without bosses.
class RaidBossSelectController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(RaidBossSelectController)
public:
    std::string prefQuestSelect = "Templates/RaidBoss/RaidBossSelectList";
    std::string prefListItemPC = "Templates/RaidBoss/RaidBossSelectListItem";

    void Init(const GetRaidBossBattleInfoTransaction::Response& response, std::function<void(int)> on_click);
    // Row callback of the ring buffer; idx is the position in the encounter list, not the place on
    // the screen.
    void OnUpdateListItem(int idx, engine::GameObject* row);
    engine::GameObject* GetSelectList() const { return m_SelectList.Get(); }

private:
    // Stays empty when Init found no bosses.
    engine::Ref<engine::GameObject> m_SelectList;
    // Source of the rows for as long as the list can scroll, and the list that clicked indices
    // refer to.
    GetRaidBossBattleInfoTransaction::Response m_Response;
    std::function<void(int)> m_OnClick;
};
