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

using Self = MonsterMenuController;

namespace {
std::string T(const char* key) {
    return TextManager::GetText(key);
}
}  // namespace

void Self::PartyState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenPartyMenu();
    else if (c == FSM::Case::Exit)
        ClosePartyMenu();
}

void Self::OpenPartyMenu() {
    RequestFullScreen(false);
    OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeDoravazUzuroTitle),
               engine::IfAlive(this, &Self::OnPartyBackRequest),
               engine::IfAlive(this, &Self::OnPartyAllMemberSelectRequest));
    if (MonsterMenuBGController* header = menuBGController.Get())
        header->SetSortButtonCaption(T(AllText::HomeDoravazUzuroAllMemberSelectButton), "");
    if (!m_BackBtnPartyFlag) {
        PushBack(engine::IfAlive(this, &Self::OnPartyBackRequest));
        m_BackBtnPartyFlag = true;
    }
    engine::GameObject* go = engine::Template::Instantiate(partyMenuPrefab, FarRoot());
    QuestPartyMenuController* menu = go ? go->GetComponent<QuestPartyMenuController>() : nullptr;
    partyMenuController = menu;
    if (!menu) return;
    menu->onMemberSelect =
        engine::IfAlive(this, [](Self& s, int index) { s.OnPartyMemberSelectRequest(index); });
    menu->onSupportMonsterSelect = engine::IfAlive(this, &Self::OnSupportMonsterSelectRequest);
    menu->onPartyEditFinish =
        engine::IfAlive(this, [](Self& s, bool updated) { s.OnPartyEditFinish(updated); });
    menu->onPartyEditCancel = engine::IfAlive(this, &Self::OnPartyEditCancel);
    menu->Open(tmpPlayerInfo);
}

void Self::ClosePartyMenu() {
    QuestPartyMenuController* menu = partyMenuController.Get();
    if (!menu) return;
    engine::Ref<Self> self(this);
    changeStateTask.push_back([self] { return !self || !self->partyMenuController; });
    menu->Close(engine::IfAlive(this, [](Self& s) {
        if (QuestPartyMenuController* m = s.partyMenuController.Get())
            engine::Object::Destroy(m->gameObject());
        s.partyMenuController = nullptr;
    }));
}

void Self::OnPartyBackRequest() {
    if (!IsState<&Self::PartyState>()) return;
    QuestPartyMenuController* menu = partyMenuController.Get();
    if (!menu) return;
    m_BackBtnPartyFlag = false;
    menu->Cancel();
}

void Self::OnPartyAllMemberSelectRequest() {
    if (IsState<&Self::PartyState>()) SetStateFunc(State<&Self::AllMemberSelectState>());
}

void Self::OnPartyMemberSelectRequest(int memberIndex) {
    if (!IsState<&Self::PartyState>()) return;
    targetMemberIndex = memberIndex;
    SetStateFunc(State<&Self::MemberSelectState>());
}

void Self::OnSupportMonsterSelectRequest() {
    if (IsState<&Self::PartyState>()) SetStateFunc(State<&Self::SupportMonsterSelectState>());
}

void Self::OnPartyEditCancel() {
    if (IsState<&Self::PartyState>()) SetStateFunc(State<&Self::MainState>());
}

void Self::OnPartyEditFinish(bool isUpdated) {
    if (!IsState<&Self::PartyState>()) return;
    if (!isUpdated) {
        SetStateFunc(State<&Self::MainState>());
        BackBtnMgr::Pop();
        m_BackBtnPartyFlag = false;
        return;
    }
    if (!tmpPlayerInfo) return;
    PlayerTransactionManager::Instance().SetPartyInfo(
        tmpPlayerInfo->partyIndex, tmpPlayerInfo->partyList, tmpPlayerInfo->supportPlayerMonsterID,
        engine::IfAlive(this, [](Self& s, const BaseResponse& r) {
            if (QuestPartyMenuController* m = s.partyMenuController.Get()) m->IsMemberDrop(true);
            BackBtnMgr::Pop();
            s.m_BackBtnPartyFlag = false;
            if (r.Error == eNetworkError::Success) {
                s.SetStateFunc(s.State<&Self::MainState>());
                return;
            }
            // The parties were not stored: say so before the main menu shows the stored ones.
            s.ShowErrorMessage(engine::IfAlive(&s, [](Self& self) {
                if (self.IsState<&Self::PartyState>()) self.SetStateFunc(self.State<&Self::MainState>());
            }));
        }));
}

// ---- the three select states

void Self::OpenMemberSelect(eParty party) {
    RequestFullScreen(false);
    ButtonClickDelegate back, sort;
    switch (party) {
        case eParty::SINGLE:
            back = engine::IfAlive(this, &Self::OnMemberSelectBackRequest);
            sort = engine::IfAlive(this, &Self::OnMemberSelectSortTypeChangeRequest);
            break;
        case eParty::ALL:
            back = engine::IfAlive(this, &Self::OnAllMemberSelectBackRequest);
            sort = engine::IfAlive(this, &Self::OnAllMemberSelectSortTypeChangeRequest);
            break;
        case eParty::SUPPORT:
            back = engine::IfAlive(this, &Self::OnSupportMonsterSelectBackRequest);
            sort = engine::IfAlive(this, &Self::OnSupportMonsterSelectSortTypeChangeRequest);
            break;
    }
    OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeDoravazUzuroTitle), back, sort);
    PushBack(back);
    engine::GameObject* go = engine::Template::Instantiate(partyMemberSelectPrefab, FarRoot());
    DoravazUzuroMemberSelectController* select =
        go ? go->GetComponent<DoravazUzuroMemberSelectController>() : nullptr;
    partyMemberSelectController = select;
    m_Party = party;
    if (!select || !tmpPlayerInfo) return;
    std::vector<int> ids(4, 0);
    if (party != eParty::SUPPORT) {
        const int index = tmpPlayerInfo->partyIndex;
        if (index >= 0 && index < static_cast<int>(tmpPlayerInfo->partyList.size()) &&
            tmpPlayerInfo->partyList[index])
            ids = tmpPlayerInfo->partyList[index]->playerMonsterIDList;
    }
    const int maxCost = tmpPlayerInfo->maxPartyCost;
    if (party == eParty::ALL) {
        select->SetAllMemberSelectInfo(
            tmpPlayerInfo, ids, maxCost, true,
            engine::IfAlive(this, [](Self& s, const std::vector<int>& l) { s.OnAllMemberSelect(l); }));
    } else {
        const bool single = party == eParty::SINGLE;
        DoravazUzuroMemberSelectController::SelectDelegate onSelect;
        std::function<void(int)> onLong;
        if (single) {
            onSelect = engine::IfAlive(this, [](Self& s, const std::vector<int>& l) { s.OnMemberSelect(l); });
            onLong = engine::IfAlive(this, [](Self& s, int id) { s.OnMemberDescriptionRequest(id); });
        } else {
            onSelect = engine::IfAlive(
                this, [](Self& s, const std::vector<int>& l) { s.OnSupportMonsterSelect(l); });
            onLong = engine::IfAlive(this, [](Self& s, int id) { s.OnSupportMonsterDescriptionRequest(id); });
        }
        select->SetSingleMemberSelectInfo(tmpPlayerInfo, ids, single ? targetMemberIndex : 0, maxCost, true,
                                          std::move(onSelect), std::move(onLong), m_PartyLong);
    }
    // The root of the hub's hierarchy that draws: its outermost canvas (the scene's own root
    // carries none, and a confirmation there would be neither shown nor tapped).
    engine::Transform* dialogRoot = nullptr;
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Canvas>()) dialogRoot = t;
    select->SetUIRoot(FarRoot(), dialogRoot ? dialogRoot : NearRoot());
    select->Open(engine::IfAlive(this, [](Self& s) {
        if (DoravazUzuroMemberSelectController* sel = s.partyMemberSelectController.Get())
            s.SetSortButtonCaptionWithSortType(sel->GetSortType());
    }));
}

void Self::ClosePartyMemberSelect() {
    DoravazUzuroMemberSelectController* select = partyMemberSelectController.Get();
    if (!select) return;
    engine::Ref<Self> self(this);
    changeStateTask.push_back([self] { return !self || !self->partyMemberSelectController; });
    select->Close(engine::IfAlive(this, [](Self& s) {
        if (DoravazUzuroMemberSelectController* m = s.partyMemberSelectController.Get())
            engine::Object::Destroy(m->gameObject());
        s.partyMemberSelectController = nullptr;
    }));
}

void Self::MemberSelectState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenMemberSelect(eParty::SINGLE);
    else if (c == FSM::Case::Exit)
        ClosePartyMemberSelect();
}
void Self::AllMemberSelectState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenMemberSelect(eParty::ALL);
    else if (c == FSM::Case::Exit)
        ClosePartyMemberSelect();
}
void Self::SupportMonsterSelectState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenMemberSelect(eParty::SUPPORT);
    else if (c == FSM::Case::Exit)
        ClosePartyMemberSelect();
}

namespace {
void ChangeSort(DoravazUzuroMemberSelectController* select, Self& hub) {
    if (!select) return;
    select->ChangeSortType();
    hub.SetSortButtonCaptionWithSortType(select->GetSortType());
}
}  // namespace

void Self::OnMemberSelectSortTypeChangeRequest() {
    if (IsState<&Self::MemberSelectState>()) ChangeSort(partyMemberSelectController.Get(), *this);
}
void Self::OnAllMemberSelectSortTypeChangeRequest() {
    if (IsState<&Self::AllMemberSelectState>()) ChangeSort(partyMemberSelectController.Get(), *this);
}
void Self::OnSupportMonsterSelectSortTypeChangeRequest() {
    if (IsState<&Self::SupportMonsterSelectState>()) ChangeSort(partyMemberSelectController.Get(), *this);
}

void Self::CopyIntoCurrentParty(const std::vector<int>& ids) {
    if (!tmpPlayerInfo) return;
    const int index = tmpPlayerInfo->partyIndex;
    if (index < 0 || index >= static_cast<int>(tmpPlayerInfo->partyList.size())) return;
    auto& party = tmpPlayerInfo->partyList[index];
    if (!party) return;
    auto& members = party->playerMonsterIDList;
    for (size_t i = 0; i < ids.size() && i < members.size(); ++i) members[i] = ids[i];
}

void Self::OnMemberSelectBackRequest() {
    if (!IsState<&Self::MemberSelectState>()) return;
    SetStateFunc(State<&Self::PartyState>());
    BackBtnMgr::Pop();
    Cancel();
}

void Self::OnMemberSelect(const std::vector<int>& ids) {
    if (!IsState<&Self::MemberSelectState>() || m_PartyLong) return;
    CopyIntoCurrentParty(ids);
    SetStateFunc(State<&Self::PartyState>());
}

void Self::OnAllMemberSelectBackRequest() {
    if (!IsState<&Self::AllMemberSelectState>()) return;
    BackBtnMgr::Pop();
    Cancel();
    // Leaving keeps what was toggled.
    if (DoravazUzuroMemberSelectController* select = partyMemberSelectController.Get()) select->OnSelect();
}

void Self::OnAllMemberSelect(const std::vector<int>& ids) {
    if (!IsState<&Self::AllMemberSelectState>()) return;
    CopyIntoCurrentParty(ids);
    SetStateFunc(State<&Self::PartyState>());
}

void Self::OnSupportMonsterSelectBackRequest() {
    if (!IsState<&Self::SupportMonsterSelectState>()) return;
    BackBtnMgr::Pop();
    Cancel();
    SetStateFunc(State<&Self::PartyState>());
}

void Self::OnSupportMonsterSelect(const std::vector<int>& ids) {
    if (!IsState<&Self::SupportMonsterSelectState>() || m_PartyLong || !tmpPlayerInfo) return;
    if (!ids.empty()) tmpPlayerInfo->supportPlayerMonsterID = ids.front();
    SetStateFunc(State<&Self::PartyState>());
}

void Self::OnMemberDescriptionRequest(int playerMonsterID) {
    if (!IsState<&Self::MemberSelectState>()) return;
    targetPlayerMonsterID = playerMonsterID;
    m_PartyLong = true;
    BackBtnMgr::Pop();
    SetStateFunc(State<&Self::PartyMonsterDescriptionState>());
}

void Self::OnSupportMonsterDescriptionRequest(int playerMonsterID) {
    if (!IsState<&Self::SupportMonsterSelectState>()) return;
    targetPlayerMonsterID = playerMonsterID;
    m_PartyLong = true;
    BackBtnMgr::Pop();
    SetStateFunc(State<&Self::PartyMonsterDescriptionState>());
}

void Self::PartyMonsterDescriptionState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        const auto back = engine::IfAlive(this, &Self::OnPartyMonsterDescriptionBackRequest);
        if (!LoadModelAndOpenDescription(targetPlayerMonsterID, T(AllText::HomeDoravazUzuroTitle), back)) {
            // No such monster: the header and the way back all the same.
            RequestFullScreen(true);
            OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeDoravazUzuroTitle), back, nullptr);
            PushBack(back);
        }
    } else if (c == FSM::Case::Exit) {
        CloseDescription();
        ReleaseMonsterDescriptionModel();
        m_PartyLong = false;
    }
}

void Self::OnPartyMonsterDescriptionBackRequest() {
    if (!IsState<&Self::PartyMonsterDescriptionState>()) return;
    switch (m_Party) {
        case eParty::SINGLE:
            SetStateFunc(State<&Self::MemberSelectState>());
            break;
        case eParty::ALL:
            SetStateFunc(State<&Self::AllMemberSelectState>());
            break;
        case eParty::SUPPORT:
            SetStateFunc(State<&Self::SupportMonsterSelectState>());
            break;
    }
    BackBtnMgr::Pop();
    Cancel();
}
