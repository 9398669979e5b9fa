/*
 * Runs party editing for the monster menu as state functions on the menu's own state machine.
 * PartyState shows the party screen, whose callbacks lead to one of three select states; these
 * share one opening routine and write the choice into m_Menu.tmpPlayerInfo before PartyState shows
 * it again. A long press in the single or support select opens a description, which returns to the
 * select kept in m_Party. Edits stay in tmpPlayerInfo until OnPartyEditFinish submits them.
 * Handlers check the current state first, so a callback that comes too late does nothing.
 */
#include "monster/MonsterMenuPartyFlow.h"

#include "data/PlayerInfo.h"
#include "data/PlayerTransactionManager.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/ui/Canvas.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroMemberSelectController.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterMenuController.h"
#include "quest/screens/QuestPartyMenuController.h"
#include "ui/BackBtnMgr.h"

namespace {
std::string T(const char* key) {
    return TextManager::GetText(key);
}
}  // namespace

// Only Init and Exit matter here; other cases pass through. Each Init builds a new screen from
// tmpPlayerInfo, which is how a choice made in a select screen becomes visible.
void MonsterMenuPartyFlow::PartyState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenPartyMenu();
    else if (c == FSM::Case::Exit)
        ClosePartyMenu();
}

// The header, back stack, prefabs and player data belong to m_Menu, while the screen reference and
// the flags are kept in this flow.
void MonsterMenuPartyFlow::OpenPartyMenu() {
    m_Menu.RequestFullScreen(false);
    m_Menu.OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeDoravazUzuroTitle),
                      IfAlive(&MonsterMenuPartyFlow::OnPartyBackRequest),
                      IfAlive(&MonsterMenuPartyFlow::OnPartyAllMemberSelectRequest));
    if (MonsterMenuBGController* header = m_Menu.menuBGController.Get())
        header->SetSortButtonCaption(T(AllText::HomeDoravazUzuroAllMemberSelectButton), "");
    // The entry outlives a trip to a select screen: the flag stays true, so coming back does not
    // push a duplicate. It turns false only where a visit ends, in OnPartyBackRequest and
    // OnPartyEditFinish.
    if (!m_BackBtnPartyFlag) {
        m_Menu.PushBack(IfAlive(&MonsterMenuPartyFlow::OnPartyBackRequest));
        m_BackBtnPartyFlag = true;
    }
    engine::GameObject* go = engine::Template::Instantiate(m_Menu.partyMenuPrefab, m_Menu.FarRoot());
    QuestPartyMenuController* menu = go ? go->GetComponent<QuestPartyMenuController>() : nullptr;
    // A failed instantiation stores null here, so the reference never points at a screen from an
    // earlier visit.
    partyMenuController = menu;
    if (!menu) return;
    // The delegates must be in place before Open below, since from then on the screen may report a
    // tap or a finished edit.
    menu->onMemberSelect =
        IfAlive([](MonsterMenuPartyFlow& s, int index) { s.OnPartyMemberSelectRequest(index); });
    menu->onSupportMonsterSelect = IfAlive(&MonsterMenuPartyFlow::OnSupportMonsterSelectRequest);
    menu->onPartyEditFinish =
        IfAlive([](MonsterMenuPartyFlow& s, bool updated) { s.OnPartyEditFinish(updated); });
    menu->onPartyEditCancel = IfAlive(&MonsterMenuPartyFlow::OnPartyEditCancel);
    menu->Open(m_Menu.tmpPlayerInfo);
}

void MonsterMenuPartyFlow::ClosePartyMenu() {
    // Passes a pointer to the member rather than the screen, which gives the helper access to the
    // reference itself and not just to the object it points at.
    CloseAndWait(&MonsterMenuPartyFlow::partyMenuController);
}

// Clears the flag but leaves the state alone; the screen reacts to Cancel and reports through
// onPartyEditCancel or onPartyEditFinish, and those handlers switch the state.
void MonsterMenuPartyFlow::OnPartyBackRequest() {
    if (!IsState<&MonsterMenuPartyFlow::PartyState>()) return;
    QuestPartyMenuController* menu = partyMenuController.Get();
    if (!menu) return;
    m_BackBtnPartyFlag = false;
    menu->Cancel();
}

void MonsterMenuPartyFlow::OnPartyAllMemberSelectRequest() {
    if (IsState<&MonsterMenuPartyFlow::PartyState>())
        m_Menu.SetStateFunc(State<&MonsterMenuPartyFlow::AllMemberSelectState>());
}

// The slot goes into the menu, where OpenMemberSelect picks it up on the next Init, so it has to
// be written before the state is set.
void MonsterMenuPartyFlow::OnPartyMemberSelectRequest(int memberIndex) {
    if (!IsState<&MonsterMenuPartyFlow::PartyState>()) return;
    m_Menu.targetMemberIndex = memberIndex;
    m_Menu.SetStateFunc(State<&MonsterMenuPartyFlow::MemberSelectState>());
}

void MonsterMenuPartyFlow::OnSupportMonsterSelectRequest() {
    if (IsState<&MonsterMenuPartyFlow::PartyState>())
        m_Menu.SetStateFunc(State<&MonsterMenuPartyFlow::SupportMonsterSelectState>());
}

// MainState is a method of the menu, not of this flow, yet it is reached through the same State
// helper.
void MonsterMenuPartyFlow::OnPartyEditCancel() {
    if (IsState<&MonsterMenuPartyFlow::PartyState>())
        m_Menu.SetStateFunc(State<&MonsterMenuController::MainState>());
}

// An unchanged party skips the request and leaves at once. A changed one is sent with the index,
// all parties and the support monster together, and the state switches only after the response.
void MonsterMenuPartyFlow::OnPartyEditFinish(bool isUpdated) {
    if (!IsState<&MonsterMenuPartyFlow::PartyState>()) return;
    if (!isUpdated) {
        m_Menu.SetStateFunc(State<&MonsterMenuController::MainState>());
        BackBtnMgr::Pop();
        m_BackBtnPartyFlag = false;
        return;
    }
    if (!m_Menu.tmpPlayerInfo) return;
    PlayerTransactionManager::Instance().SetPartyInfo(
        m_Menu.tmpPlayerInfo->partyIndex, m_Menu.tmpPlayerInfo->partyList,
        m_Menu.tmpPlayerInfo->supportPlayerMonsterID,
        IfAlive([](MonsterMenuPartyFlow& s, const BaseResponse& r) {
            // Popping and clearing the flag come before the result is examined, so a failed
            // request also leaves no back entry of this visit behind.
            if (QuestPartyMenuController* m = s.partyMenuController.Get()) m->IsMemberDrop(true);
            BackBtnMgr::Pop();
            s.m_BackBtnPartyFlag = false;
            if (r.Error == eNetworkError::Success) {
                s.m_Menu.SetStateFunc(s.State<&MonsterMenuController::MainState>());
                return;
            }
            // The parties were not stored: say so before the main menu shows the stored ones.
            s.m_Menu.ShowErrorMessage(s.IfAlive([](MonsterMenuPartyFlow& self) {
                // By the time the message is dismissed another state may be active, so the switch
                // to the main state happens only if the party screen is still current.
                if (self.IsState<&MonsterMenuPartyFlow::PartyState>())
                    self.m_Menu.SetStateFunc(self.State<&MonsterMenuController::MainState>());
            }));
        }));
}

// ---- the three select states

void MonsterMenuPartyFlow::OpenMemberSelect(eParty party) {
    // One routine serves three screens. SINGLE and ALL start from the current party's ids, SUPPORT
    // from zeros; SINGLE and SUPPORT share SetSingleMemberSelectInfo, while ALL has its own setup
    // call.
    m_Menu.RequestFullScreen(false);
    ButtonClickDelegate back, sort;
    switch (party) {
        case eParty::SINGLE:
            back = IfAlive(&MonsterMenuPartyFlow::OnMemberSelectBackRequest);
            sort = IfAlive(&MonsterMenuPartyFlow::OnMemberSelectSortTypeChangeRequest);
            break;
        case eParty::ALL:
            back = IfAlive(&MonsterMenuPartyFlow::OnAllMemberSelectBackRequest);
            sort = IfAlive(&MonsterMenuPartyFlow::OnAllMemberSelectSortTypeChangeRequest);
            break;
        case eParty::SUPPORT:
            back = IfAlive(&MonsterMenuPartyFlow::OnSupportMonsterSelectBackRequest);
            sort = IfAlive(&MonsterMenuPartyFlow::OnSupportMonsterSelectSortTypeChangeRequest);
            break;
    }
    m_Menu.OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeDoravazUzuroTitle), back, sort);
    // The same delegate serves the header's back button and the back stack, so both ways of going
    // back run the same handler.
    m_Menu.PushBack(back);
    engine::GameObject* go = engine::Template::Instantiate(m_Menu.partyMemberSelectPrefab, m_Menu.FarRoot());
    DoravazUzuroMemberSelectController* select =
        go ? go->GetComponent<DoravazUzuroMemberSelectController>() : nullptr;
    partyMemberSelectController = select;
    // Set even if the screen could not be created. OnPartyMonsterDescriptionBackRequest relies on
    // it to choose the select state to return to.
    m_Party = party;
    if (!select || !m_Menu.tmpPlayerInfo) return;
    std::vector<int> ids(4, 0);
    if (party != eParty::SUPPORT) {
        const int index = m_Menu.tmpPlayerInfo->partyIndex;
        // The order of the tests matters: the index must be in range before the entry is looked
        // at, and the entry must be set before its ids are copied. If one test fails, the four
        // zeros remain.
        if (index >= 0 && index < static_cast<int>(m_Menu.tmpPlayerInfo->partyList.size()) &&
            m_Menu.tmpPlayerInfo->partyList[index])
            ids = m_Menu.tmpPlayerInfo->partyList[index]->playerMonsterIDList;
    }
    const int maxCost = m_Menu.tmpPlayerInfo->maxPartyCost;
    if (party == eParty::ALL) {
        select->SetAllMemberSelectInfo(
            m_Menu.tmpPlayerInfo, ids, maxCost, true,
            IfAlive([](MonsterMenuPartyFlow& s, const std::vector<int>& l) { s.OnAllMemberSelect(l); }));
    } else {
        // False means SUPPORT here, as ALL was handled above. Another eParty value would also land
        // in this branch and be treated as support.
        const bool single = party == eParty::SINGLE;
        DoravazUzuroMemberSelectController::SelectDelegate onSelect;
        std::function<void(int)> onLong;
        if (single) {
            onSelect =
                IfAlive([](MonsterMenuPartyFlow& s, const std::vector<int>& l) { s.OnMemberSelect(l); });
            onLong = IfAlive([](MonsterMenuPartyFlow& s, int id) { s.OnMemberDescriptionRequest(id); });
        } else {
            onSelect = IfAlive(
                [](MonsterMenuPartyFlow& s, const std::vector<int>& l) { s.OnSupportMonsterSelect(l); });
            onLong =
                IfAlive([](MonsterMenuPartyFlow& s, int id) { s.OnSupportMonsterDescriptionRequest(id); });
        }
        // The slot is targetMemberIndex for SINGLE and a fixed 0 for SUPPORT. The delegates are
        // moved because they are not used again after this call.
        select->SetSingleMemberSelectInfo(m_Menu.tmpPlayerInfo, ids, single ? m_Menu.targetMemberIndex : 0,
                                          maxCost, true, std::move(onSelect), std::move(onLong), m_PartyLong);
    }
    // The root of the hub's hierarchy that draws: its outermost canvas (the scene's own root
    // carries none, and a confirmation there would be neither shown nor tapped).
    engine::Transform* dialogRoot = nullptr;
    // Climbs to the top and keeps the last canvas found. With canvases on the parent and the
    // great-grandparent, the great-grandparent wins; with none at all, the fallback below uses
    // NearRoot.
    for (engine::Transform* t = m_Menu.transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Canvas>()) dialogRoot = t;
    select->SetUIRoot(m_Menu.FarRoot(), dialogRoot ? dialogRoot : m_Menu.NearRoot());
    // The screen knows its sort type, so the caption is taken from it once Open calls back,
    // provided the screen still exists.
    select->Open(IfAlive([](MonsterMenuPartyFlow& s) {
        if (DoravazUzuroMemberSelectController* sel = s.partyMemberSelectController.Get())
            s.m_Menu.SetSortButtonCaptionWithSortType(sel->GetSortType());
    }));
}

void MonsterMenuPartyFlow::ClosePartyMemberSelect() {
    // One reference covers all three select kinds, so this single close serves the Exit of each
    // select state.
    CloseAndWait(&MonsterMenuPartyFlow::partyMemberSelectController);
}

void MonsterMenuPartyFlow::MemberSelectState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenMemberSelect(eParty::SINGLE);
    else if (c == FSM::Case::Exit)
        ClosePartyMemberSelect();
}
void MonsterMenuPartyFlow::AllMemberSelectState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenMemberSelect(eParty::ALL);
    else if (c == FSM::Case::Exit)
        ClosePartyMemberSelect();
}
void MonsterMenuPartyFlow::SupportMonsterSelectState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenMemberSelect(eParty::SUPPORT);
    else if (c == FSM::Case::Exit)
        ClosePartyMemberSelect();
}

namespace {
// Does nothing without a screen, which covers a header tap while the select is missing. Reading
// the type after the change keeps caption and list in step.
void ChangeSort(DoravazUzuroMemberSelectController* select, MonsterMenuController& hub) {
    if (!select) return;
    select->ChangeSortType();
    hub.SetSortButtonCaptionWithSortType(select->GetSortType());
}
}  // namespace

// Three handlers exist because each is tied to its own state; a tap meant for one select can't
// reorder another.
void MonsterMenuPartyFlow::OnMemberSelectSortTypeChangeRequest() {
    if (IsState<&MonsterMenuPartyFlow::MemberSelectState>())
        ChangeSort(partyMemberSelectController.Get(), m_Menu);
}
void MonsterMenuPartyFlow::OnAllMemberSelectSortTypeChangeRequest() {
    if (IsState<&MonsterMenuPartyFlow::AllMemberSelectState>())
        ChangeSort(partyMemberSelectController.Get(), m_Menu);
}
void MonsterMenuPartyFlow::OnSupportMonsterSelectSortTypeChangeRequest() {
    if (IsState<&MonsterMenuPartyFlow::SupportMonsterSelectState>())
        ChangeSort(partyMemberSelectController.Get(), m_Menu);
}

// The edit lands directly in tmpPlayerInfo, through a reference to the party entry. Each check
// returns before writing, so an unusable index or entry changes nothing.
void MonsterMenuPartyFlow::CopyIntoCurrentParty(const std::vector<int>& ids) {
    if (!m_Menu.tmpPlayerInfo) return;
    const int index = m_Menu.tmpPlayerInfo->partyIndex;
    if (index < 0 || index >= static_cast<int>(m_Menu.tmpPlayerInfo->partyList.size())) return;
    auto& party = m_Menu.tmpPlayerInfo->partyList[index];
    if (!party) return;
    auto& members = party->playerMonsterIDList;
    // The party keeps its length: with four members and five ids the fifth id is ignored, and with
    // two ids the last two members stay as they were.
    for (size_t i = 0; i < ids.size() && i < members.size(); ++i) members[i] = ids[i];
}

// Discards the pending choice, since no ids are copied. The pop removes the entry that
// OpenMemberSelect pushed.
void MonsterMenuPartyFlow::OnMemberSelectBackRequest() {
    if (!IsState<&MonsterMenuPartyFlow::MemberSelectState>()) return;
    m_Menu.SetStateFunc(State<&MonsterMenuPartyFlow::PartyState>());
    BackBtnMgr::Pop();
    m_Menu.Cancel();
}

// A selection arriving after a long press is dropped, because the description state has already
// been requested and PartyState would override it.
void MonsterMenuPartyFlow::OnMemberSelect(const std::vector<int>& ids) {
    if (!IsState<&MonsterMenuPartyFlow::MemberSelectState>() || m_PartyLong) return;
    CopyIntoCurrentParty(ids);
    m_Menu.SetStateFunc(State<&MonsterMenuPartyFlow::PartyState>());
}

// The whole-party select differs from the other two on back: it triggers the screen's own
// OnSelect, and the copy and the state switch are then left to OnAllMemberSelect.
void MonsterMenuPartyFlow::OnAllMemberSelectBackRequest() {
    if (!IsState<&MonsterMenuPartyFlow::AllMemberSelectState>()) return;
    BackBtnMgr::Pop();
    m_Menu.Cancel();
    // Leaving keeps what was toggled.
    if (DoravazUzuroMemberSelectController* select = partyMemberSelectController.Get()) select->OnSelect();
}

void MonsterMenuPartyFlow::OnAllMemberSelect(const std::vector<int>& ids) {
    if (!IsState<&MonsterMenuPartyFlow::AllMemberSelectState>()) return;
    CopyIntoCurrentParty(ids);
    m_Menu.SetStateFunc(State<&MonsterMenuPartyFlow::PartyState>());
}

// Leaves supportPlayerMonsterID as it was; only OnSupportMonsterSelect writes it.
void MonsterMenuPartyFlow::OnSupportMonsterSelectBackRequest() {
    if (!IsState<&MonsterMenuPartyFlow::SupportMonsterSelectState>()) return;
    BackBtnMgr::Pop();
    m_Menu.Cancel();
    m_Menu.SetStateFunc(State<&MonsterMenuPartyFlow::PartyState>());
}

void MonsterMenuPartyFlow::OnSupportMonsterSelect(const std::vector<int>& ids) {
    if (!IsState<&MonsterMenuPartyFlow::SupportMonsterSelectState>() || m_PartyLong || !m_Menu.tmpPlayerInfo)
        return;
    // Takes the first id alone. An empty list changes nothing, but the party screen is still shown
    // next.
    if (!ids.empty()) m_Menu.tmpPlayerInfo->supportPlayerMonsterID = ids.front();
    m_Menu.SetStateFunc(State<&MonsterMenuPartyFlow::PartyState>());
}

// The pop balances the push made when the select opened. Reopening it after the description pushes
// again, so a skipped pop would add one stale entry for every long press.
void MonsterMenuPartyFlow::OnMemberDescriptionRequest(int playerMonsterID) {
    if (!IsState<&MonsterMenuPartyFlow::MemberSelectState>()) return;
    m_Menu.targetPlayerMonsterID = playerMonsterID;
    m_PartyLong = true;
    BackBtnMgr::Pop();
    m_Menu.SetStateFunc(State<&MonsterMenuPartyFlow::PartyMonsterDescriptionState>());
}

void MonsterMenuPartyFlow::OnSupportMonsterDescriptionRequest(int playerMonsterID) {
    if (!IsState<&MonsterMenuPartyFlow::SupportMonsterSelectState>()) return;
    m_Menu.targetPlayerMonsterID = playerMonsterID;
    m_PartyLong = true;
    BackBtnMgr::Pop();
    m_Menu.SetStateFunc(State<&MonsterMenuPartyFlow::PartyMonsterDescriptionState>());
}

void MonsterMenuPartyFlow::PartyMonsterDescriptionState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        const auto back = IfAlive(&MonsterMenuPartyFlow::OnPartyMonsterDescriptionBackRequest);
        // A false result means no description was opened, so the header and back entry are set up
        // here instead. Without them the user would have no way out of this state.
        if (!m_Menu.LoadModelAndOpenDescription(m_Menu.targetPlayerMonsterID,
                                                T(AllText::HomeDoravazUzuroTitle), back)) {
            // No such monster: the header and the way back all the same.
            m_Menu.RequestFullScreen(true);
            m_Menu.OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeDoravazUzuroTitle), back,
                              nullptr);
            m_Menu.PushBack(back);
        }
    } else if (c == FSM::Case::Exit) {
        m_Menu.CloseDescription();
        m_Menu.ReleaseMonsterDescriptionModel();
        // Must be reset on leaving, otherwise OnMemberSelect and OnSupportMonsterSelect would go
        // on ignoring selections in the reopened screen.
        m_PartyLong = false;
    }
}

void MonsterMenuPartyFlow::OnPartyMonsterDescriptionBackRequest() {
    if (!IsState<&MonsterMenuPartyFlow::PartyMonsterDescriptionState>()) return;
    // Reopening runs the full OpenMemberSelect again, with ids read afresh from tmpPlayerInfo and,
    // for SINGLE, the slot still held in targetMemberIndex.
    switch (m_Party) {
        case eParty::SINGLE:
            m_Menu.SetStateFunc(State<&MonsterMenuPartyFlow::MemberSelectState>());
            break;
        case eParty::ALL:
            m_Menu.SetStateFunc(State<&MonsterMenuPartyFlow::AllMemberSelectState>());
            break;
        case eParty::SUPPORT:
            m_Menu.SetStateFunc(State<&MonsterMenuPartyFlow::SupportMonsterSelectState>());
            break;
    }
    BackBtnMgr::Pop();
    m_Menu.Cancel();
}
