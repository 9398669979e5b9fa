#pragma once

#include <memory>

#include "monster/DoravazUzuroMenuController.h"

class PlayerInfo;

// The party editor of the monster menu: the five quest parties of a working copy of the player
// record, which the caller passes and owns.
class QuestPartyMenuController : public DoravazUzuroMenuController {
    ENGINE_COMPONENT(QuestPartyMenuController)
public:
    QuestPartyMenuController() = default;
    QuestPartyMenuController(const QuestPartyMenuController& other) = default;

    std::shared_ptr<PlayerInfo> tmpPlayerInfo;

    void Open(std::shared_ptr<PlayerInfo> playerInfo);

    void UpdatePartyInfo() override;
    void OnPrevPartySelectButton() override;
    void OnNextPartySelectButton() override;
    void OnMemberDrop(int memberIndex) override;
    // Against the stored record: another party chosen, any member id or order of any party, or
    // another support monster.
    bool IsPartyInfoUpdate() override;
    // Any of the five parties without a leader.
    bool IsPartyLeaderLost() override;
};
