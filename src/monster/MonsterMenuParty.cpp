// Party editing of the monster menu: the party screen, the three select screens and the
// description a long press opens.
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

// Leaving for a select screen also goes through Exit, so the party screen is destroyed there and
// built anew on the next Init. Nothing typed into the old instance survives except what was
// written to tmpPlayerInfo.
void MonsterMenuController::PartyState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenPartyMenu();
    else if (c == FSM::Case::Exit)
        ClosePartyMenu();
}

// The header's sort button is borrowed on this screen: it gets the all-member caption, and its
// handler moves on to AllMemberSelectState instead of changing a sort order.
void MonsterMenuController::OpenPartyMenu() {
    RequestFullScreen(false);
    OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeDoravazUzuroTitle),
               engine::IfAlive(this, &MonsterMenuController::OnPartyBackRequest),
               engine::IfAlive(this, &MonsterMenuController::OnPartyAllMemberSelectRequest));
    if (MonsterMenuBGController* header = menuBGController.Get())
        header->SetSortButtonCaption(T(AllText::HomeDoravazUzuroAllMemberSelectButton), "");
    // The back entry is pushed once per visit, not once per Init. Going party screen, member
    // select, back runs Init twice, but the flag is still true the second time, so no second entry
    // is stacked. Whoever ends the visit must clear the flag, or the next visit would have no back
    // entry of its own.
    if (!m_BackBtnPartyFlag) {
        PushBack(engine::IfAlive(this, &MonsterMenuController::OnPartyBackRequest));
        m_BackBtnPartyFlag = true;
    }
    engine::GameObject* go = engine::Template::Instantiate(partyMenuPrefab, FarRoot());
    QuestPartyMenuController* menu = go ? go->GetComponent<QuestPartyMenuController>() : nullptr;
    // Stored even when it is null, so ClosePartyMenu finds nothing to close after a failed
    // instantiation instead of an older screen.
    partyMenuController = menu;
    if (!menu) return;
    // All four delegates are set before Open, so a callback raised while the screen opens already
    // finds its handler.
    menu->onMemberSelect = engine::IfAlive(
        this, [](MonsterMenuController& s, int index) { s.OnPartyMemberSelectRequest(index); });
    menu->onSupportMonsterSelect =
        engine::IfAlive(this, &MonsterMenuController::OnSupportMonsterSelectRequest);
    menu->onPartyEditFinish =
        engine::IfAlive(this, [](MonsterMenuController& s, bool updated) { s.OnPartyEditFinish(updated); });
    menu->onPartyEditCancel = engine::IfAlive(this, &MonsterMenuController::OnPartyEditCancel);
    menu->Open(tmpPlayerInfo);
}

// Closing takes two steps: the screen is asked to close, and its callback destroys the object and
// clears the reference. With no screen there is nothing to wait for, so no task is queued either.
void MonsterMenuController::ClosePartyMenu() {
    QuestPartyMenuController* menu = partyMenuController.Get();
    if (!menu) return;
    engine::Ref<MonsterMenuController> self(this);
    // The task turns true once the close callback has cleared partyMenuController. It holds a Ref
    // rather than a raw this, so it also reports done if the hub itself is gone. It is queued
    // before Close, so a callback that arrives at once does no harm.
    changeStateTask.push_back([self] { return !self || !self->partyMenuController; });
    menu->Close(engine::IfAlive(this, [](MonsterMenuController& s) {
        // The screen is looked up again because it may have gone away since Close was called. The
        // reference is then cleared explicitly, as that is what the queued task tests.
        if (QuestPartyMenuController* m = s.partyMenuController.Get())
            engine::Object::Destroy(m->gameObject());
        s.partyMenuController = nullptr;
    }));
}

// Does not change state itself: Cancel hands the decision to the party screen, which answers
// through its edit delegates. The flag is cleared first so that the next OpenPartyMenu pushes a
// back entry again.
void MonsterMenuController::OnPartyBackRequest() {
    if (!IsState<&MonsterMenuController::PartyState>()) return;
    QuestPartyMenuController* menu = partyMenuController.Get();
    if (!menu) return;
    m_BackBtnPartyFlag = false;
    menu->Cancel();
}

void MonsterMenuController::OnPartyAllMemberSelectRequest() {
    if (IsState<&MonsterMenuController::PartyState>())
        SetStateFunc(State<&MonsterMenuController::AllMemberSelectState>());
}

// The slot is stored before the switch because OpenMemberSelect reads targetMemberIndex when the
// select state opens. It is kept afterwards, so returning from a description reopens the same
// slot.
void MonsterMenuController::OnPartyMemberSelectRequest(int memberIndex) {
    if (!IsState<&MonsterMenuController::PartyState>()) return;
    targetMemberIndex = memberIndex;
    SetStateFunc(State<&MonsterMenuController::MemberSelectState>());
}

void MonsterMenuController::OnSupportMonsterSelectRequest() {
    if (IsState<&MonsterMenuController::PartyState>())
        SetStateFunc(State<&MonsterMenuController::SupportMonsterSelectState>());
}

// Leaves the back entry and its flag alone, unlike OnPartyEditFinish. When the cancel started in
// OnPartyBackRequest, the flag has already been cleared there.
void MonsterMenuController::OnPartyEditCancel() {
    if (IsState<&MonsterMenuController::PartyState>())
        SetStateFunc(State<&MonsterMenuController::MainState>());
}

// Ends the visit in one of two ways. Without changes it goes straight to the main state and drops
// the back entry. With changes it submits the edited parties first and stays in PartyState until
// the response arrives, so the screen remains up during the request.
void MonsterMenuController::OnPartyEditFinish(bool isUpdated) {
    if (!IsState<&MonsterMenuController::PartyState>()) return;
    if (!isUpdated) {
        SetStateFunc(State<&MonsterMenuController::MainState>());
        BackBtnMgr::Pop();
        m_BackBtnPartyFlag = false;
        return;
    }
    if (!tmpPlayerInfo) return;
    PlayerTransactionManager::Instance().SetPartyInfo(
        tmpPlayerInfo->partyIndex, tmpPlayerInfo->partyList, tmpPlayerInfo->supportPlayerMonsterID,
        engine::IfAlive(this, [](MonsterMenuController& s, const BaseResponse& r) {
            // This part runs for success and failure alike: the back entry is removed and its flag
            // cleared in both cases, since both end in the main state. The menu is fetched again
            // because it may be gone by the time the response comes.
            if (QuestPartyMenuController* m = s.partyMenuController.Get()) m->IsMemberDrop(true);
            BackBtnMgr::Pop();
            s.m_BackBtnPartyFlag = false;
            if (r.Error == eNetworkError::Success) {
                s.SetStateFunc(s.State<&MonsterMenuController::MainState>());
                return;
            }
            // The parties were not stored: say so before the main menu shows the stored ones.
            s.ShowErrorMessage(engine::IfAlive(&s, [](MonsterMenuController& self) {
                // The state is checked again because the error message stays open for a while; if
                // the hub has moved on meanwhile, the late confirmation must not pull it back to
                // the main state.
                if (self.IsState<&MonsterMenuController::PartyState>())
                    self.SetStateFunc(self.State<&MonsterMenuController::MainState>());
            }));
        }));
}

// ---- the three select states

void MonsterMenuController::OpenMemberSelect(eParty party) {
    // Shared opening for the three select states. The party argument picks the handlers, the ids
    // shown and whether one slot or the whole party is edited; the rest is the same for each.
    RequestFullScreen(false);
    ButtonClickDelegate back, sort;
    switch (party) {
        case eParty::SINGLE:
            back = engine::IfAlive(this, &MonsterMenuController::OnMemberSelectBackRequest);
            sort = engine::IfAlive(this, &MonsterMenuController::OnMemberSelectSortTypeChangeRequest);
            break;
        case eParty::ALL:
            back = engine::IfAlive(this, &MonsterMenuController::OnAllMemberSelectBackRequest);
            sort = engine::IfAlive(this, &MonsterMenuController::OnAllMemberSelectSortTypeChangeRequest);
            break;
        case eParty::SUPPORT:
            back = engine::IfAlive(this, &MonsterMenuController::OnSupportMonsterSelectBackRequest);
            sort = engine::IfAlive(this, &MonsterMenuController::OnSupportMonsterSelectSortTypeChangeRequest);
            break;
    }
    OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeDoravazUzuroTitle), back, sort);
    // Pushed on every opening, without a flag like the party screen's. The back handlers and the
    // long press handlers each pop it again.
    PushBack(back);
    engine::GameObject* go = engine::Template::Instantiate(partyMemberSelectPrefab, FarRoot());
    DoravazUzuroMemberSelectController* select =
        go ? go->GetComponent<DoravazUzuroMemberSelectController>() : nullptr;
    partyMemberSelectController = select;
    // Recorded before the early return below, so a description can find its way back to this kind
    // of select.
    m_Party = party;
    if (!select || !tmpPlayerInfo) return;
    // Four zeros are the starting list. SUPPORT keeps them, and so do the other two when the
    // current party can't be read.
    std::vector<int> ids(4, 0);
    if (party != eParty::SUPPORT) {
        const int index = tmpPlayerInfo->partyIndex;
        // partyIndex is checked against the list before use: with three parties, index 3 fails the
        // test and the zeros stay. On success the ids are copied, so the select screen's changes
        // reach the party only through CopyIntoCurrentParty.
        if (index >= 0 && index < static_cast<int>(tmpPlayerInfo->partyList.size()) &&
            tmpPlayerInfo->partyList[index])
            ids = tmpPlayerInfo->partyList[index]->playerMonsterIDList;
    }
    const int maxCost = tmpPlayerInfo->maxPartyCost;
    // The whole-party select gets a select delegate but no long press delegate, so descriptions
    // are opened from the other two only.
    if (party == eParty::ALL) {
        select->SetAllMemberSelectInfo(
            tmpPlayerInfo, ids, maxCost, true,
            engine::IfAlive(
                this, [](MonsterMenuController& s, const std::vector<int>& l) { s.OnAllMemberSelect(l); }));
    } else {
        const bool single = party == eParty::SINGLE;
        DoravazUzuroMemberSelectController::SelectDelegate onSelect;
        std::function<void(int)> onLong;
        if (single) {
            onSelect = engine::IfAlive(
                this, [](MonsterMenuController& s, const std::vector<int>& l) { s.OnMemberSelect(l); });
            onLong = engine::IfAlive(
                this, [](MonsterMenuController& s, int id) { s.OnMemberDescriptionRequest(id); });
        } else {
            onSelect = engine::IfAlive(this, [](MonsterMenuController& s, const std::vector<int>& l) {
                s.OnSupportMonsterSelect(l);
            });
            onLong = engine::IfAlive(
                this, [](MonsterMenuController& s, int id) { s.OnSupportMonsterDescriptionRequest(id); });
        }
        // SINGLE passes the tapped slot, for example 2 after OnPartyMemberSelectRequest(2), while
        // SUPPORT has no slot and passes 0.
        select->SetSingleMemberSelectInfo(tmpPlayerInfo, ids, single ? targetMemberIndex : 0, maxCost, true,
                                          std::move(onSelect), std::move(onLong), m_PartyLong);
    }
    // The root of the hub's hierarchy that draws: its outermost canvas (the scene's own root
    // carries none, and a confirmation there would be neither shown nor tapped).
    engine::Transform* dialogRoot = nullptr;
    // The walk does not stop at the first canvas; each hit overwrites the last. For a hub inside
    // canvas A inside canvas B it ends with B. If no ancestor has a canvas, NearRoot serves
    // instead.
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Canvas>()) dialogRoot = t;
    select->SetUIRoot(FarRoot(), dialogRoot ? dialogRoot : NearRoot());
    // The caption waits for Open's callback and takes the sort type from the screen itself, which
    // is looked up again in case it has closed by then.
    select->Open(engine::IfAlive(this, [](MonsterMenuController& s) {
        if (DoravazUzuroMemberSelectController* sel = s.partyMemberSelectController.Get())
            s.SetSortButtonCaptionWithSortType(sel->GetSortType());
    }));
}

// Exit path of all three select states, built like ClosePartyMenu: the queued task stays false
// until the close callback has destroyed the screen and cleared the reference.
void MonsterMenuController::ClosePartyMemberSelect() {
    DoravazUzuroMemberSelectController* select = partyMemberSelectController.Get();
    if (!select) return;
    engine::Ref<MonsterMenuController> self(this);
    changeStateTask.push_back([self] { return !self || !self->partyMemberSelectController; });
    select->Close(engine::IfAlive(this, [](MonsterMenuController& s) {
        if (DoravazUzuroMemberSelectController* m = s.partyMemberSelectController.Get())
            engine::Object::Destroy(m->gameObject());
        s.partyMemberSelectController = nullptr;
    }));
}

// The three select states differ only in the eParty they pass. They share one controller
// reference, so one select has to be closed before another opens.
void MonsterMenuController::MemberSelectState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenMemberSelect(eParty::SINGLE);
    else if (c == FSM::Case::Exit)
        ClosePartyMemberSelect();
}
void MonsterMenuController::AllMemberSelectState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenMemberSelect(eParty::ALL);
    else if (c == FSM::Case::Exit)
        ClosePartyMemberSelect();
}
void MonsterMenuController::SupportMonsterSelectState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenMemberSelect(eParty::SUPPORT);
    else if (c == FSM::Case::Exit)
        ClosePartyMemberSelect();
}

namespace {
// The sort type is changed before it is read, so the caption names the new order and not the
// previous one.
void ChangeSort(DoravazUzuroMemberSelectController* select, MonsterMenuController& hub) {
    if (!select) return;
    select->ChangeSortType();
    hub.SetSortButtonCaptionWithSortType(select->GetSortType());
}
}  // namespace

// Each sort handler answers only in its own state, so a tap that arrives after the state has
// changed does not touch the select screen.
void MonsterMenuController::OnMemberSelectSortTypeChangeRequest() {
    if (IsState<&MonsterMenuController::MemberSelectState>())
        ChangeSort(partyMemberSelectController.Get(), *this);
}
void MonsterMenuController::OnAllMemberSelectSortTypeChangeRequest() {
    if (IsState<&MonsterMenuController::AllMemberSelectState>())
        ChangeSort(partyMemberSelectController.Get(), *this);
}
void MonsterMenuController::OnSupportMonsterSelectSortTypeChangeRequest() {
    if (IsState<&MonsterMenuController::SupportMonsterSelectState>())
        ChangeSort(partyMemberSelectController.Get(), *this);
}

// Writes into the party inside tmpPlayerInfo, not into a copy, so the rebuilt party screen and a
// later SetPartyInfo both see the result. A missing player, a bad index or an empty party entry
// leaves everything unchanged.
void MonsterMenuController::CopyIntoCurrentParty(const std::vector<int>& ids) {
    if (!tmpPlayerInfo) return;
    const int index = tmpPlayerInfo->partyIndex;
    if (index < 0 || index >= static_cast<int>(tmpPlayerInfo->partyList.size())) return;
    auto& party = tmpPlayerInfo->partyList[index];
    if (!party) return;
    auto& members = party->playerMonsterIDList;
    // Stops at the shorter list and never resizes the party. Ids {11, 12, 13} copied over {1, 2,
    // 3, 4} give {11, 12, 13, 4}.
    for (size_t i = 0; i < ids.size() && i < members.size(); ++i) members[i] = ids[i];
}

// Returns without calling CopyIntoCurrentParty, so backing out of a single select leaves the party
// as it was.
void MonsterMenuController::OnMemberSelectBackRequest() {
    if (!IsState<&MonsterMenuController::MemberSelectState>()) return;
    SetStateFunc(State<&MonsterMenuController::PartyState>());
    BackBtnMgr::Pop();
    Cancel();
}

// m_PartyLong blocks a selection that follows a long press while the select state is still
// current. Without it, that selection would replace the requested description with PartyState.
void MonsterMenuController::OnMemberSelect(const std::vector<int>& ids) {
    if (!IsState<&MonsterMenuController::MemberSelectState>() || m_PartyLong) return;
    CopyIntoCurrentParty(ids);
    SetStateFunc(State<&MonsterMenuController::PartyState>());
}

// Does not set the next state here. That happens in OnAllMemberSelect, the delegate given to the
// screen in OpenMemberSelect, which also copies the ids.
void MonsterMenuController::OnAllMemberSelectBackRequest() {
    if (!IsState<&MonsterMenuController::AllMemberSelectState>()) return;
    BackBtnMgr::Pop();
    Cancel();
    // Leaving keeps what was toggled.
    if (DoravazUzuroMemberSelectController* select = partyMemberSelectController.Get()) select->OnSelect();
}

void MonsterMenuController::OnAllMemberSelect(const std::vector<int>& ids) {
    if (!IsState<&MonsterMenuController::AllMemberSelectState>()) return;
    CopyIntoCurrentParty(ids);
    SetStateFunc(State<&MonsterMenuController::PartyState>());
}

void MonsterMenuController::OnSupportMonsterSelectBackRequest() {
    if (!IsState<&MonsterMenuController::SupportMonsterSelectState>()) return;
    BackBtnMgr::Pop();
    Cancel();
    SetStateFunc(State<&MonsterMenuController::PartyState>());
}

// The support monster is a single id, so only the first element counts: {57} stores 57. An empty
// list keeps the earlier support monster but still returns to the party screen.
void MonsterMenuController::OnSupportMonsterSelect(const std::vector<int>& ids) {
    if (!IsState<&MonsterMenuController::SupportMonsterSelectState>() || m_PartyLong || !tmpPlayerInfo)
        return;
    if (!ids.empty()) tmpPlayerInfo->supportPlayerMonsterID = ids.front();
    SetStateFunc(State<&MonsterMenuController::PartyState>());
}

// The id and the long press flag are set before the switch, as the description state reads the id
// on Init. The select's back entry is popped here because reopening the select later pushes a new
// one.
void MonsterMenuController::OnMemberDescriptionRequest(int playerMonsterID) {
    if (!IsState<&MonsterMenuController::MemberSelectState>()) return;
    targetPlayerMonsterID = playerMonsterID;
    m_PartyLong = true;
    BackBtnMgr::Pop();
    SetStateFunc(State<&MonsterMenuController::PartyMonsterDescriptionState>());
}

void MonsterMenuController::OnSupportMonsterDescriptionRequest(int playerMonsterID) {
    if (!IsState<&MonsterMenuController::SupportMonsterSelectState>()) return;
    targetPlayerMonsterID = playerMonsterID;
    m_PartyLong = true;
    BackBtnMgr::Pop();
    SetStateFunc(State<&MonsterMenuController::PartyMonsterDescriptionState>());
}

void MonsterMenuController::PartyMonsterDescriptionState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        const auto back = engine::IfAlive(this, &MonsterMenuController::OnPartyMonsterDescriptionBackRequest);
        // The back handler is passed along so that the opened description can return. When loading
        // fails, the branch below registers the same handler itself, with no sort handler.
        if (!LoadModelAndOpenDescription(targetPlayerMonsterID, T(AllText::HomeDoravazUzuroTitle), back)) {
            // No such monster: the header and the way back all the same.
            RequestFullScreen(true);
            OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeDoravazUzuroTitle), back, nullptr);
            PushBack(back);
        }
    } else if (c == FSM::Case::Exit) {
        // The description is closed before its model is released. Clearing m_PartyLong last lets
        // the select that is opened next accept selections again.
        CloseDescription();
        ReleaseMonsterDescriptionModel();
        m_PartyLong = false;
    }
}

void MonsterMenuController::OnPartyMonsterDescriptionBackRequest() {
    if (!IsState<&MonsterMenuController::PartyMonsterDescriptionState>()) return;
    // targetMemberIndex is untouched by the description, so the SINGLE case comes back to the slot
    // that was being edited.
    switch (m_Party) {
        case eParty::SINGLE:
            SetStateFunc(State<&MonsterMenuController::MemberSelectState>());
            break;
        case eParty::ALL:
            SetStateFunc(State<&MonsterMenuController::AllMemberSelectState>());
            break;
        case eParty::SUPPORT:
            SetStateFunc(State<&MonsterMenuController::SupportMonsterSelectState>());
            break;
    }
    BackBtnMgr::Pop();
    Cancel();
}
