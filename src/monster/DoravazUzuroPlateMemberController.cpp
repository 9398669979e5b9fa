/*
 * Drives one member slot: it writes the numbers into the bound texts and turns taps on the
 * thumbnail or the drop button into calls that carry the slot's index. InitView comes first, as it
 * stores the view and creates the thumbnail. After that SetMonsterInfo may be called again and
 * again, each time starting from a cleared slot.
 */
#include "monster/DoravazUzuroPlateMemberController.h"

#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterThumbnailController.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "ui/UIUtil.h"

using party_view::SetActive;
using party_view::SetText;

void DoravazUzuroPlateMemberController::InitView(const DoravazUzuroPlateMemberView& memberView) {
    m_View = memberView;
    // Both callbacks capture this, so the slot must keep its address while they can fire. The
    // plate holds its slots by unique_ptr, which keeps the address fixed.
    UIUtil::SetButtonClickListener(m_View.dropButton.Get(), [this] { OnDrop(); });
    if (MonsterThumbnailController* thumb = party_view::MakeThumbnail(m_View.monsterPanelRoot.Get())) {
        monsterPanelController = thumb;
        thumb->selectDelegate = [this](int id) { OnSelect(id); };
    }
}

void DoravazUzuroPlateMemberController::Init() {
    memberIndex = 0;
    if (MonsterThumbnailController* thumb = monsterPanelController.Get()) {
        thumb->Init();
        // The cast selects the overload that takes master data; a bare nullptr would not name the
        // type.
        thumb->SetMonsterInfo(static_cast<const MonsterMasterInfo*>(nullptr), 0, 0);
    }
    SetCostText("");
    SetHPText("");
    SetAPText("");
}

void DoravazUzuroPlateMemberController::SetMonsterInfo(int index, const PlayerMonsterInfo* monster) {
    // Init also sets memberIndex to 0, so the index must be stored after it. It blanks the three
    // texts too, which is why the early return for an empty slot leaves no old numbers behind.
    Init();
    memberIndex = index;
    MonsterThumbnailController* thumb = monsterPanelController.Get();
    if (thumb) thumb->SetMonsterInfo(monster);
    if (!monster) {
        if (thumb) thumb->SetGuideText(TextManager::GetText(AllText::HomeDoravazUzuroPanelGuideSelectMember));
        return;
    }
    SetCost(monster->cost);
    SetHP(monster->hp, monster->maxHP);
    SetAP(monster->ap, monster->maxAP);
}

void DoravazUzuroPlateMemberController::SetCost(int cost) {
    SetCostText(engine::Format(TextManager::GetText(AllText::CommonCostFormat), cost));
}
void DoravazUzuroPlateMemberController::SetHP(int hp, int) {
    SetHPText(std::to_string(hp));
}
void DoravazUzuroPlateMemberController::SetAP(int ap, int) {
    SetAPText(std::to_string(ap));
}
void DoravazUzuroPlateMemberController::SetCostText(const std::string& text) {
    SetText(m_View.costText, text);
}
void DoravazUzuroPlateMemberController::SetHPText(const std::string& text) {
    SetText(m_View.hpText, text);
}
void DoravazUzuroPlateMemberController::SetAPText(const std::string& text) {
    SetText(m_View.apText, text);
}
void DoravazUzuroPlateMemberController::SetDropButtonVisible(bool visible) {
    SetActive(m_View.dropButtonRoot, visible);
}
void DoravazUzuroPlateMemberController::SetDropButtonInteractable(bool interactable) {
    party_view::SetInteractable(m_View.dropButton, interactable);
}
void DoravazUzuroPlateMemberController::SetVisible(bool visible) {
    SetActive(m_View.root, visible);
}

// The thumbnail's id is ignored and the slot index is sent, which works for an empty slot too.
void DoravazUzuroPlateMemberController::OnSelect(int) {
    if (selectDelegate) selectDelegate(memberIndex);
}

void DoravazUzuroPlateMemberController::OnDrop() {
    if (dropDelegate) dropDelegate(memberIndex);
}
