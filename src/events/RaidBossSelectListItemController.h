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
