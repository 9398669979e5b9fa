// The bars, the menu badges and the BP count-down of the hub.

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "device/QZ3LocalNotification.h"
#include "engine/core/IfAlive.h"
#include "events/ArenaLogic.h"
#include "frame/ServiceRegistry.h"
#include "home/HomeArenaFlow.h"
#include "home/HomeBottomController.h"
#include "home/HomeMainController.h"
#include "home/HomeMenuBadges.h"
#include "home/HomeTopController.h"
#include "home/HomeTransactionManager.h"
#include "home/PresentBoxDataManager.h"
#include "social/FriendDataManager.h"
#include "social/HomeMissionData.h"

namespace {
// The badge counts live in one shared registry object, not in the controller, so the setters and
// getters below use no controller state.
HomeMenuBadges& Badges() {
    return ServiceRegistry::Get<HomeMenuBadges>();
}
}  // namespace

// Recount must follow each store, because GetMenuBadgeCount_Total returns the total field as it
// stands instead of adding the counts itself.
void HomeMainController::SetMenuBadgeCount_Present(int num) {
    Badges().present = num;
    Badges().Recount();
}

void HomeMainController::SetMenuBadgeCount_Friend(int num) {
    Badges().friends = num;
    Badges().Recount();
}

void HomeMainController::SetMenuBadgeCount_Mission(int num) {
    Badges().mission = num;
    Badges().Recount();
}

int HomeMainController::GetMenuBadgeCount_Present() {
    return Badges().present;
}
int HomeMainController::GetMenuBadgeCount_Friend() {
    return Badges().friends;
}
int HomeMainController::GetMenuBadgeCount_Mission() {
    return Badges().mission;
}
// Update hands this to the top bar frame by frame, so a new count needs no separate refresh.
int HomeMainController::GetMenuBadgeCount_Total() {
    return Badges().total;
}

void HomeMainController::ResetBadgesForTesting() {
    ServiceRegistry::Release<HomeMenuBadges>();
}

void HomeMainController::UpdatePresentBoxInfo() {
    // Callers need not hold the hub: the instance set in Awake is used, and without one the call
    // does nothing and leaves the old count.
    if (HomeMainController* home = s_Instance.Get()) home->UpdateMenuBadgeCount_Present();
}

void HomeMainController::UpdateMenuBadgeCount_Present() {
    SetMenuBadgeCount_Present(
        static_cast<int>(PresentBoxDataManager::Instance()->GetPresentBoxInfoList().size()));
}

void HomeMainController::UpdateMenuBadgeCount_Friend() {
    SetMenuBadgeCount_Friend(
        static_cast<int>(FriendDataManager::Instance()->GetFriendRequestTheirs().size()));
}

void HomeMainController::UpdateMenuBadgeCount_Mission() {
    // The mission data is set up again from the player record before counting, so the count
    // follows the current record. With no player, the count comes from whatever the mission data
    // already holds.
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    if (player) HomeMissionData::Home().Init(*player);
    SetMenuBadgeCount_Mission(HomeMissionData::Home().achievableMissionCount());
}

float HomeMainController::CountDownBP(PlayerInfo& player, float recoverySec, float deltaTime) {
    return HomeLogic::CountDownBP(player, recoverySec, deltaTime);
}

void HomeMainController::AutoRecoverPlayerBP() {
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    // A full BP bar has nothing to recover, so no request is sent.
    if (!player || player->bp >= player->maxBP) return;
    HomeTransactionManager::Instance().AutoRecoverPlayerBP(
        engine::IfAlive(this, [](HomeMainController& s, const AutoRecoverPlayerBPTransaction::Response& r) {
            // After a failed request nothing is touched, and the local count-down in Update
            // carries on.
            if (r.Error != eNetworkError::Success) return;
            // The player record is fetched again since the reply may come well after the check
            // above. The reply's BP and seconds replace the locally counted ones together; taking
            // only one would leave the points and the count-down out of step.
            if (auto p = PlayerDataManager::Instance()->GetPlayerInfo()) p->bp = r.bp;
            QZ3LocalNotification::ReqBP(r.second);
            s.playerBPRecoverySec = static_cast<float>(r.second);
        }));
}

void HomeMainController::UpdateTopMenuBonusTicketUI() {
    HomeTopController* top = topController.Get();
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!top || !player) return;
    // One reading of the clock picks the ticket in effect and is handed on for display, so both
    // use the same moment.
    const engine::DateTime now = GlobalMgr::GetNow();
    top->UpdateBonusTicketUI(PlayerLogic::GetPlayerBonusTicketInfoInEffect(*player, now), now);
}

void HomeMainController::UpdateBottomMonsterButtonEnable(PlayerInfo& player) {
    if (HomeBottomController* bottom = bottomController.Get())
        bottom->SetMonsterButtonEnabled(PlayerLogic::IsPlayerUnlockFunction(player, eFunction::Monster));
}

void HomeMainController::UpdateBottomFarmButtonEnable(PlayerInfo& player) {
    // Needs a farm as well as the unlocked function: with Farm unlocked and an empty farmList the
    // button stays off.
    if (HomeBottomController* bottom = bottomController.Get())
        bottom->SetFarmButtonEnabled(PlayerLogic::IsPlayerUnlockFunction(player, eFunction::Farm) &&
                                     !player.farmList.empty());
}

void HomeMainController::UpdateBottomSummonButtonEnable(PlayerInfo& player) {
    if (HomeBottomController* bottom = bottomController.Get())
        bottom->SetSummonButtonEnabled(PlayerLogic::IsPlayerUnlockFunction(player, eFunction::Summon));
}

// Shown with the function unlocked and an arena event open now or coming.
void HomeMainController::UpdateTopArenaButtonEnable(PlayerInfo& player) {
    // The event information is refreshed before HasArenaEvent is asked, so the button follows the
    // current events. DefaultState runs this each frame, which lets the button appear or vanish
    // while the hub is idle.
    UpdateArenaEventInfo();
    if (HomeTopController* top = topController.Get())
        top->SetArenaButtonVisible(PlayerLogic::IsPlayerUnlockFunction(player, eFunction::Arena) &&
                                   m_Arena->HasArenaEvent());
}

void HomeMainController::SetUpTopBar() {
    HomeTopController* top = topController.Get();
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!top) return;
    if (player) {
        // A first estimate from the missing points alone: two points missing give twice
        // kBpRecoverySec. OnHomeMainInfo overwrites it when the reply carries home information.
        playerBPRecoverySec = player->bp < player->maxBP
                                  ? static_cast<float>(player->maxBP - player->bp) * kBpRecoverySec
                                  : 0.0f;
        // The badge number starts at 0 here; Update passes the real total afterwards.
        top->SetPlayerInfo(*player, 0, playerBPRecoverySec);
    }
    // The delegates are set even without a player record, and IfAlive keeps a late click from
    // reaching a destroyed hub.
    top->menuButtonClickDelegate = engine::IfAlive(this, &HomeMainController::OnTopMenuButtonClick);
    top->itemButtonClickDelegate = engine::IfAlive(this, &HomeMainController::OnTopItemButtonClick);
    top->purchaseButtonClickDelegate = engine::IfAlive(this, &HomeMainController::OnTopPurchaseButtonClick);
    top->worldButtonClickDelegate = engine::IfAlive(this, &HomeMainController::OnTopWorldButtonClick);
    top->raidBossButtonClickDelegate = engine::IfAlive(this, &HomeMainController::OnTopRaidBossButtonClick);
    top->arenaButtonClickDelegate = engine::IfAlive(this, &HomeMainController::OnTopArenaButtonClick);
    if (player) UpdateTopArenaButtonEnable(*player);
    top->SetItemChangeButtonVisible(false);
}

void HomeMainController::SetUpBottomBar() {
    HomeBottomController* bottom = bottomController.Get();
    if (!bottom) return;
    bottom->questButtonClickDelegate = engine::IfAlive(this, &HomeMainController::OnBottomQuestButtonClick);
    bottom->monsterButtonClickDelegate =
        engine::IfAlive(this, &HomeMainController::OnBottomMonsterButtonClick);
    bottom->farmButtonClickDelegate = engine::IfAlive(this, &HomeMainController::OnBottomFarmButtonClick);
    bottom->shopButtonClickDelegate = engine::IfAlive(this, &HomeMainController::OnBottomShopButtonClick);
    bottom->summonButtonClickDelegate = engine::IfAlive(this, &HomeMainController::OnBottomSummonButtonClick);
    // The bar starts locked; EnterState calls AllButtonEnabled(true) once the fade-in is over.
    // UpdateButtonEnabled comes last, after both the lock and the three unlock checks have been
    // set.
    bottom->buttonEnabled = false;
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo()) {
        UpdateBottomMonsterButtonEnable(*player);
        UpdateBottomFarmButtonEnable(*player);
        UpdateBottomSummonButtonEnable(*player);
    }
    bottom->UpdateButtonEnabled();
}

// ---- the top bar, forwarded

namespace {
template <typename Fn>
void WithTop(HomeTopController* top, Fn&& fn) {
    // Gathers the null check for the forwards below, which do nothing while there is no top bar.
    // The function runs before WithTop returns, so the lambdas may capture their arguments by
    // reference.
    if (top) fn(*top);
}
}  // namespace

void HomeMainController::SetTopMenuButtonVisible(bool visible) {
    WithTop(topController.Get(), [&](HomeTopController& t) { t.SetMenuButtonVisible(visible); });
}
void HomeMainController::SetTopItemMenuButtonVisible(bool visible) {
    WithTop(topController.Get(), [&](HomeTopController& t) { t.SetItemButtonVisible(visible); });
}
void HomeMainController::SetTopPurchaseMenuButtonVisible(bool visible) {
    WithTop(topController.Get(), [&](HomeTopController& t) { t.SetPurchaseButtonVisible(visible); });
}
void HomeMainController::SetTopMenuWorldButtonVisible(bool visible) {
    WithTop(topController.Get(), [&](HomeTopController& t) { t.SetWorldButtonVisible(visible); });
}
void HomeMainController::SetTopMenuRaidBossButtonVisible(bool visible) {
    WithTop(topController.Get(), [&](HomeTopController& t) { t.SetRaidBossButtonVisible(visible); });
}
void HomeMainController::SetTopMenuArenaButtonVisible(bool visible) {
    // Sets the button with no look at unlocks or events; while the hub is idle,
    // UpdateTopArenaButtonEnable sets it again each frame.
    WithTop(topController.Get(), [&](HomeTopController& t) { t.SetArenaButtonVisible(visible); });
}
void HomeMainController::SetTopMenuItemChangeButtonVisible(bool visible) {
    WithTop(topController.Get(), [&](HomeTopController& t) { t.SetItemChangeButtonVisible(visible); });
}
void HomeMainController::SetTopMenuBonusTicketUIVisible(bool visible) {
    WithTop(topController.Get(), [&](HomeTopController& t) { t.SetBonusTicketUIVisible(visible); });
}
void HomeMainController::SetTopMenuOngoingRaidBossBattleCount(int count) {
    WithTop(topController.Get(), [&](HomeTopController& t) { t.SetOngoingRaidBossBattleCount(count); });
}
void HomeMainController::SetTopMenuOnGoingItemChangeCount(int count) {
    WithTop(topController.Get(), [&](HomeTopController& t) { t.SetOnGoingItemChangeCount(count); });
}
