#pragma once

#include <functional>
#include <memory>

#include "data/MasterList.h"
#include "events/ArenaMasterInfo.h"
#include "monster/DoravazUzuroMenuController.h"

class PlayerInfo;

// The party editor of the arena menu: the five arena parties of the menu's working copy of the
// player record, the active one on the plate against the event's cost limit, the event's leader
// rule on decide, and the BP confirmation before a battle. No support monster.
class ArenaPartyMenuController : public DoravazUzuroMenuController {
    ENGINE_COMPONENT(ArenaPartyMenuController)
public:
    ArenaPartyMenuController() = default;
    ArenaPartyMenuController(const ArenaPartyMenuController& other) = default;

    MasterRef<ArenaEventMasterInfo> arenaEventMast;
    std::shared_ptr<PlayerInfo> tmpPlayerInfo;
    int maxPartyCost = 0;
    Action OnNo;

    void Open(MasterRef<ArenaEventMasterInfo> eventMast, std::shared_ptr<PlayerInfo> playerInfo, int maxCost);
    void ConfirmBPConsume(Action onYes, Action onNo);
    bool OnConfirmBPConSumeBack();
    bool IsLeaderMonsterCategorySatisfyArenaEventCondition() const;
    void ShowLeaderMonsterCategoryWarningDialog();

    engine::Transform* GetPartyPlateRoot() override;
    void UpdatePartyInfo() override;
    void OnPartyEditFinish(bool isUpdated) override;
    void OnPrevPartySelectButton() override;
    void OnNextPartySelectButton() override;
    void OnMemberDrop(int memberIndex) override;
    // Against the stored record: another active party, or any change in any of the five.
    bool IsPartyInfoUpdate() override;
};
