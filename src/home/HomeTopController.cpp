/*
 * Drives the hub's top bar: it binds the view once in Awake, forwards button clicks to its
 * handlers and writes values into texts and gauges. Stones and rings are read from VCMng on every
 * Update, while the player's data, the ticket and the GPS status are pushed in by callers. Each
 * view part is fetched through a reference and skipped when absent, so a layout may leave parts
 * out. The BP shown is kept apart from the real BP so that it can run towards it.
 */
#include "home/HomeTopController.h"

#include <algorithm>

#include "data/ItemLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/VCMng.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeTimeLimit.h"
#include "home/HomeViewParts.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

using home_view::Part;

namespace {

// The bar is drawn by scaling its width, so fill is expected between 0 and 1; where it shrinks to
// depends on the image's pivot.
void SetGauge(engine::Image* image, float fill) {
    if (image) image->transform()->SetLocalScale({fill, 1.0f, 1.0f});
}

// Switches the whole object, whereas SetButtonEnabled leaves the button on screen and only stops
// it from reacting.
void SetButtonVisible(const engine::Ref<engine::Button>& button, bool visible) {
    if (auto* b = button.Get()) home_view::SetActive(b->gameObject(), visible);
}

void SetButtonEnabled(const engine::Ref<engine::Button>& button, bool enabled) {
    if (auto* b = button.Get()) b->interactable = enabled;
}

}  // namespace

void HomeTopController::Awake() {
    // The view must exist before the listeners are set, since they attach to the buttons bound
    // from it.
    engine::GameObject* obj = engine::Template::Instantiate(prefView, transform());
    m_View = HomeTopView::Bind(obj);
    UIUtil::SetButtonClickListener(m_View.menuButton.Get(), [this] { OnMenuButtonClick(); });
    UIUtil::SetButtonClickListener(m_View.itemButton.Get(), [this] { OnItemButtonClick(); });
    UIUtil::SetButtonClickListener(m_View.purchaseButton.Get(), [this] { OnPurchaseButtonClick(); });
    UIUtil::SetButtonClickListener(m_View.worldButton.Get(), [this] { OnWorldButtonClick(); });
    UIUtil::SetButtonClickListener(m_View.raidBossButton.Get(), [this] { OnRaidBossButtonClick(); });
    UIUtil::SetButtonClickListener(m_View.arenaButton.Get(), [this] { OnArenaButtonClick(); });
}

void HomeTopController::Update() {
    // Shows 0 until the VCMng instance exists.
    SetRMText(VCMng::Instance() ? VCMng::GetStoneNum() : 0);
    SetRingText(VCMng::Instance() ? VCMng::GetRingNum() : 0);
}

// Shows the time within a 180 second cycle, not the total: 500.7 seconds becomes 500, then 140
// within the cycle, which gives 2 minutes and 20 seconds.
std::string HomeTopController::BPTimeText(float bpSec) {
    const int s = static_cast<int>(bpSec);
    return engine::Format(TextManager::GetText(AllText::HomeTopBattlePointTimeFormat), (s % 180) / 60,
                          (s % 180) % 60);
}

void HomeTopController::SetPlayerInfo(const PlayerInfo& playerInfo, int menu_num, float bpSec) {
    // A negative value means no BP has been shown yet, so the first call starts at the real number
    // instead of counting up to it.
    if (playerBP < 0) playerBP = playerInfo.bp;
    // Moves at most 5 per call in either direction: from 10 towards 22 the bar shows 15, 20, then
    // 22.
    playerBP += std::clamp(playerInfo.bp - playerBP, -5, 5);
    if (auto* t = m_View.playerLevelText.Get()) t->text = std::to_string(playerInfo.rank);
    if (auto* t = m_View.playerNameText.Get()) t->text = playerInfo.name;
    if (auto* t = m_View.bpText.Get())
        t->text = std::to_string(playerBP) + "/" + std::to_string(playerInfo.maxBP);
    if (auto* t = m_View.gmText.Get())
        t->text = engine::Format(TextManager::GetText(AllText::CommonGMFormat), playerInfo.gm);
    m_View.menuButtonBadge.SetCount(menu_num);
    if (auto* t = m_View.bpTimeText.Get()) {
        // Uses the real BP, not the running number, so the timer disappears as soon as BP is full
        // even if the display is still catching up.
        const bool counting = playerInfo.bp < playerInfo.maxBP;
        t->SetEnabled(counting);
        if (counting) t->text = BPTimeText(bpSec);
    }
    float fill = 1.0f;
    PlayerDataManager* players = PlayerDataManager::Instance();
    auto current = players->GetPlayerRankMasterInfoWithRankExp(playerInfo.rankExp);
    auto next = players->GetPlayerRankMasterInfo(playerInfo.rank + 1);
    // The gauge shows progress within the current rank: with ranks starting at 100 and 300, 150
    // experience gives 50 / 200 = 0.25. It stays full when there is no next rank, and the
    // comparison also prevents a division by zero.
    if (current && next && next->rankExp > current->rankExp)
        fill = static_cast<float>(playerInfo.rankExp - current->rankExp) /
               static_cast<float>(next->rankExp - current->rankExp);
    SetGauge(m_View.expGaugeImage.Get(), fill);
    // Follows the running number, so gauge and text move together. BP above the maximum, such as
    // 120 of 100, is held at a full bar, and a maximum below 1 also counts as full.
    const float bpFill =
        playerInfo.maxBP >= 1
            ? std::clamp(static_cast<float>(playerBP) / static_cast<float>(playerInfo.maxBP), 0.0f, 1.0f)
            : 1.0f;
    SetGauge(m_View.bpGaugeImage.Get(), bpFill);
}

// Covers the menu, item and purchase buttons; the world, raid boss, arena and item change buttons
// are not affected.
void HomeTopController::SetAllButtonEnabled(bool enabled) {
    SetMenuButtonEnabled(enabled);
    SetItemButtonEnabled(enabled);
    SetPurchaseButtonEnabled(enabled);
}
void HomeTopController::SetMenuButtonEnabled(bool enabled) {
    SetButtonEnabled(m_View.menuButton, enabled);
}
void HomeTopController::SetItemButtonEnabled(bool enabled) {
    SetButtonEnabled(m_View.itemButton, enabled);
}
void HomeTopController::SetPurchaseButtonEnabled(bool enabled) {
    SetButtonEnabled(m_View.purchaseButton, enabled);
}
void HomeTopController::SetMenuButtonVisible(bool visible) {
    SetButtonVisible(m_View.menuButton, visible);
}
void HomeTopController::SetItemButtonVisible(bool visible) {
    SetButtonVisible(m_View.itemButton, visible);
}
void HomeTopController::SetPurchaseButtonVisible(bool visible) {
    SetButtonVisible(m_View.purchaseButton, visible);
}
void HomeTopController::SetWorldButtonVisible(bool visible) {
    SetButtonVisible(m_View.worldButton, visible);
}
void HomeTopController::SetRaidBossButtonVisible(bool visible) {
    SetButtonVisible(m_View.raidBossButton, visible);
}
void HomeTopController::SetArenaButtonVisible(bool visible) {
    SetButtonVisible(m_View.arenaButton, visible);
}
void HomeTopController::SetItemChangeButtonVisible(bool visible) {
    SetButtonVisible(m_View.itemChangeButton, visible);
}
void HomeTopController::SetBonusTicketUIVisible(bool visible) {
    home_view::SetActive(m_View.ticketRoot.Get(), visible);
}

void HomeTopController::UpdateBonusTicketUI(const std::shared_ptr<PlayerBonusTicketInfo>& ticketInfo,
                                            const engine::DateTime& nowTime) {
    // Without a ticket the whole block is hidden, so its old texts need no clearing.
    if (!ticketInfo) {
        SetBonusTicketUIVisible(false);
        return;
    }
    SetBonusTicketUIVisible(true);
    auto item = ItemLogic::GetItemMasterInfo(ticketInfo->itemID);
    if (auto* t = m_View.ticketNameText.Get()) {
        // A ticket without its item master shows no name.
        std::string name = item ? item->name : std::string();
        auto* rect = t->rectTransform();
        // Set before measuring, because PreferredHeight works on the text the component currently
        // holds.
        t->text = name;
        // Wider than its rect when it needs more height there than on one unbounded line.
        if (rect && t->PreferredHeight(rect->rect().width) > t->PreferredHeight(1.0e6f)) {
            const std::string& word = TextManager::GetText(AllText::CommonBonusTicket);
            const size_t p = word.empty() ? std::string::npos : name.find(word);
            // Puts the ticket word on a line of its own: if the word were "Ticket", "Gold Ticket"
            // would break before it. At position 0 nothing stands before the word, and a break
            // would only add an empty first line.
            if (p != std::string::npos && p >= 1) name = name.substr(0, p) + "\n" + word;
        }
        t->text = name;
    }
    if (auto* t = m_View.ticketTimeLimitText.Get())
        t->text = HomeTimeLimitString(ticketInfo->endTime, nowTime);
}

void HomeTopController::SetRMText(int rm) {
    if (auto* t = m_View.rmText.Get()) t->text = std::to_string(rm);
}
void HomeTopController::SetRingText(int ring) {
    if (auto* t = m_View.ringText.Get()) t->text = std::to_string(ring);
}

void HomeTopController::SetGpsStatus(HomeTopView::eGpsStatus status) {
    // The status value serves as the icon's index, so the enum and the icon array must keep the
    // same order. A value without an icon hides them all.
    for (size_t i = 0; i < m_View.gpsStatusIcon.size(); ++i)
        home_view::SetActive(m_View.gpsStatusIcon[i].Get(), static_cast<int>(i) == static_cast<int>(status));
}
