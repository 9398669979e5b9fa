/*
 * Shows a party on five slot controllers that are created once in Awake and refilled by each
 * UpdateView. The three UpdateView overloads differ in where the members come from, whether the
 * cost can turn red and whether the drop buttons are shown. Taps travel the other way: a slot
 * reports its index to OnMemberSelect or OnMemberDrop, which pass it to the owner's delegate.
 * Awake must have run before an update, since the slots are null until then.
 */
#include "monster/DoravazUzuroPlateController.h"

#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterPartyComponents.h"
#include "ui/SoundManager.h"

using party_view::SetText;

void DoravazUzuroPlateController::Awake() {
    // Registration comes first so that the component types are known when the template is
    // instantiated.
    RegisterMonsterPartyComponents();
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    if (go) m_View = DoravazUzuroPlateView::Bind(go);
    // A slot is made for each index even if the template gave no object; its view is then empty.
    // UpdateView and FillParty dereference the slots without a check and depend on this.
    for (size_t i = 0; i < partyMemberControllerList.size(); ++i) {
        auto slot = std::make_unique<DoravazUzuroPlateMemberController>();
        slot->InitView(m_View.memberViewList[i]);
        BindSlot(*slot);
        partyMemberControllerList[i] = std::move(slot);
    }
}

void DoravazUzuroPlateController::BindSlot(DoravazUzuroPlateMemberController& slot) {
    slot.selectDelegate =
        engine::IfAlive(this, [](DoravazUzuroPlateController& s, int index) { s.OnMemberSelect(index); });
    slot.dropDelegate =
        engine::IfAlive(this, [](DoravazUzuroPlateController& s, int index) { s.OnMemberDrop(index); });
}

void DoravazUzuroPlateController::Open() {
    party_view::PlayAndCall(*this, m_View.animator, m_View.openAnimatorStateName, nullptr);
}

void DoravazUzuroPlateController::Close() {
    party_view::PlayAndCall(*this, m_View.animator, m_View.closeAnimatorStateName, nullptr);
}

void DoravazUzuroPlateController::UpdateView(
    const std::vector<std::shared_ptr<PlayerMonsterInfo>>& monsterInfoList, int partyIndex,
    int maxPartyCost) {
    int total = 0;
    for (size_t i = 0; i < partyMemberControllerList.size(); ++i) {
        // A list shorter than the slots gives null for the rest: with three entries, slots 3 and 4
        // are set as empty and add nothing to the cost.
        const PlayerMonsterInfo* monster = i < monsterInfoList.size() ? monsterInfoList[i].get() : nullptr;
        partyMemberControllerList[i]->SetMonsterInfo(static_cast<int>(i), monster);
        if (monster) total += monster->cost;
    }
    SetPartyIndex(partyIndex);
    SetCost(total, maxPartyCost, false);
}

// Touches only as many slots as the party list has entries. A null entry empties its slot and
// costs nothing, but keeps its index, so later members don't move up.
int DoravazUzuroPlateController::FillParty(const PlayerInfo& playerInfo) {
    int total = 0;
    const auto members = playerInfo.GetPartyMonsterInfoList(playerInfo.partyIndex);
    for (size_t i = 0; i < members.size(); ++i) {
        DoravazUzuroPlateMemberController& slot = *partyMemberControllerList[i];
        slot.SetMonsterInfo(static_cast<int>(i), members[i].get());
        BindSlot(slot);
        if (members[i]) total += members[i]->cost;
    }
    return total;
}

void DoravazUzuroPlateController::UpdateView(const PlayerInfo& playerInfo) {
    const int total = FillParty(playerInfo);
    SetPartyIndex(playerInfo.partyIndex);
    // The comparison is strict: with a limit of 50, a total of 50 keeps the normal color and 51
    // turns red.
    SetCost(total, playerInfo.maxPartyCost, playerInfo.maxPartyCost < total);
}

void DoravazUzuroPlateController::UpdateView(const PlayerInfo& playerInfo,
                                             const PlayerQuestSupporterInfo* supporterInfo) {
    const int total = FillParty(playerInfo);
    const auto members = playerInfo.GetPartyMonsterInfoList(playerInfo.partyIndex);
    for (size_t i = 0; i < members.size(); ++i) {
        // This has to follow FillParty, which fills the slots but does not change their visibility
        // or their drop buttons.
        partyMemberControllerList[i]->SetDropButtonVisible(false);
        partyMemberControllerList[i]->SetVisible(members[i] != nullptr);
    }
    // The first index after the player's own members. The supporter's cost is not part of total,
    // and a null supporter leaves the slot visible but empty.
    DoravazUzuroPlateMemberController& support = *partyMemberControllerList[ConstData::PlayerPartyMemberNum];
    support.SetVisible(true);
    support.SetMonsterInfo(ConstData::PlayerPartyMemberNum,
                           supporterInfo ? supporterInfo->monsterInfo.get() : nullptr);
    support.SetDropButtonVisible(false);
    SetPartyIndex(playerInfo.partyIndex);
    SetCost(total, playerInfo.maxPartyCost, false);
}

void DoravazUzuroPlateController::SetPartyIndex(int partyIndex) {
    // partyIndex counts from 0, so index 0 is shown as party 1.
    SetText(m_View.partyIDText,
            engine::Format(TextManager::GetText(AllText::CommonPartyIDFormat), partyIndex + 1));
}

void DoravazUzuroPlateController::SetCost(int cost, int maxCost, bool text_color) {
    engine::Text* text = m_View.costText.Get();
    if (!text) return;
    text->text = engine::Format(TextManager::GetText(AllText::CommonCostFormat),
                                std::to_string(cost) + "/" + std::to_string(maxCost));
    text->color = text_color ? kCostOverColor : kCostColor;
}

void DoravazUzuroPlateController::IsMemberDrop(bool visible) {
    for (auto& slot : partyMemberControllerList)
        if (slot) slot->SetDropButtonInteractable(visible);
}

void DoravazUzuroPlateController::OnMemberSelect(int memberIndex) {
    // Without a listener the tap makes no sound either.
    if (!memberSelectDelegate) return;
    SoundManager::PlaySE("COMMON_OK", false);
    memberSelectDelegate(memberIndex);
}

void DoravazUzuroPlateController::OnMemberDrop(int memberIndex) {
    if (memberDropDelegate) memberDropDelegate(memberIndex);
}
