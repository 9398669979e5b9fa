#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/BadgeViewController.h"
#include "home/HomeTopView.h"
#include "ui/UIBehaviour.h"

class PlayerInfo;
struct PlayerBonusTicketInfo;

// The bar at the top of the home screen: player, BP with its gauge and time to the next point,
// rank gauge, currencies, the menu buttons with their badges, the bonus ticket and the location
// status. It shows what the home scene hands it and reports presses through its delegates.
class HomeTopController : public UIBehaviour {
    ENGINE_COMPONENT(HomeTopController)
public:
    HomeTopController() = default;
    HomeTopController(const HomeTopController& other) : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Home/HomeTopView";
    FIELDS(prefView)

    ButtonClickDelegate menuButtonClickDelegate, itemButtonClickDelegate, purchaseButtonClickDelegate,
        worldButtonClickDelegate, raidBossButtonClickDelegate, arenaButtonClickDelegate;
    int playerBP = -1;  // the BP shown; -1 until the first SetPlayerInfo

    HomeTopView& view() { return m_View; }

    void SetPlayerInfo(const PlayerInfo& playerInfo, int menu_num, float bpSec);
    void SetAllButtonEnabled(bool enabled);
    void SetMenuButtonEnabled(bool enabled);
    void SetItemButtonEnabled(bool enabled);
    void SetPurchaseButtonEnabled(bool enabled);
    void SetMenuButtonVisible(bool visible);
    void SetItemButtonVisible(bool visible);
    void SetPurchaseButtonVisible(bool visible);
    void SetWorldButtonVisible(bool visible);
    void SetRaidBossButtonVisible(bool visible);
    void SetArenaButtonVisible(bool visible);
    void SetItemChangeButtonVisible(bool visible);
    void SetBonusTicketUIVisible(bool visible);
    void SetOngoingRaidBossBattleCount(int count) { m_View.raidBossButtonBadge.SetCount(count); }
    void SetOnGoingItemChangeCount(int count) { m_View.itemChangeButtonBadge.SetCount(count); }
    void UpdateBonusTicketUI(const std::shared_ptr<PlayerBonusTicketInfo>& ticketInfo,
                             const engine::DateTime& nowTime);
    void SetRMText(int rm);
    void SetRingText(int ring);
    void SetGpsStatus(HomeTopView::eGpsStatus status);
    void SetGpsStatus_Done() { SetGpsStatus(HomeTopView::eGpsStatus::Done); }
    void SetGpsStatus_Error() { SetGpsStatus(HomeTopView::eGpsStatus::Error); }
    void SetGpsStatus_Disable() { SetGpsStatus(HomeTopView::eGpsStatus::Disable); }
    void SetGpsStatus_Waiting() { SetGpsStatus(HomeTopView::eGpsStatus::Waiting); }

    void OnMenuButtonClick() { OnButtonClick(menuButtonClickDelegate); }
    void OnItemButtonClick() { OnButtonClick(itemButtonClickDelegate); }
    void OnPurchaseButtonClick() { OnButtonClick(purchaseButtonClickDelegate); }
    void OnWorldButtonClick() { OnButtonClick(worldButtonClickDelegate); }
    void OnRaidBossButtonClick() { OnButtonClick(raidBossButtonClickDelegate); }
    void OnArenaButtonClick() { OnButtonClick(arenaButtonClickDelegate); }

    // The text of the time to the next BP point, one point per 180 s.
    static std::string BPTimeText(float bpSec);

protected:
    void Awake() override;
    void Update() override;

private:
    HomeTopView m_View;
};
