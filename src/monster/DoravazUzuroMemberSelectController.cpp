/*
 * Runs the choice of party members as a state machine. The owner hands over the player data, the
 * party's IDs, a target slot and a cost limit, then calls Open, which enters the single-slot or
 * the whole-party state. Entering either state opens the monster list and marks its panels; taps
 * then edit the ID list kept here, in the single-slot state only after a confirmation dialog. The
 * edited list goes back through onSelect. Leaving a state closes its list and dialogs, and
 * CloseState finally calls the owner's close callback.
 */
#include "monster/DoravazUzuroMemberSelectController.h"

#include <algorithm>
#include <string>

#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroMemberSelectConfirmController.h"
#include "monster/DoravazUzuroMemberSwapConfirmController.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterPartyComponents.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"

namespace {
// Gives the first match or -1. Free slots all hold InvalidPlayerMonsterID, so searching for that
// value finds the first free slot: {7, Invalid, 9, Invalid} gives 1.
int IndexOf(const std::vector<int>& list, int id) {
    auto it = std::find(list.begin(), list.end(), id);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}
}  // namespace

void DoravazUzuroMemberSelectController::Awake() {
    RegisterMonsterPartyComponents();
    InitStateMachines(FSM::State_Default);
}

void DoravazUzuroMemberSelectController::Update() {
    superStateMachine.Update();
}

// The roots become the parents of the instantiated list and dialogs, so they have to be set before
// Open.
void DoravazUzuroMemberSelectController::SetUIRoot(engine::Transform* listRoot,
                                                   engine::Transform* confirmRoot) {
    monsterListRoot = listRoot;
    dialogRoot = confirmRoot;
}

void DoravazUzuroMemberSelectController::SetSingleMemberSelectInfo(std::shared_ptr<PlayerInfo> playerInfo,
                                                                   std::vector<int> memberIDList,
                                                                   int targetIndex, int maxCost,
                                                                   bool costOverSelectable,
                                                                   SelectDelegate select) {
    // The ID list is this controller's own copy, so taps do not touch the owner's list until
    // onSelect delivers the result. The player data is shared instead, and a new sort order is
    // seen by every holder.
    tmpPlayerInfo = std::move(playerInfo);
    partyMemberMonsterIDList = std::move(memberIDList);
    targetMemberIndex = targetIndex;
    maxPartyCost = maxCost;
    isCostOverMonsterSelectable = costOverSelectable;
    onSelect = std::move(select);
}

void DoravazUzuroMemberSelectController::SetSingleMemberSelectInfo(
    std::shared_ptr<PlayerInfo> playerInfo, std::vector<int> memberIDList, int targetIndex, int maxCost,
    bool costOverSelectable, SelectDelegate select, std::function<void(int)> longSelect, bool flag) {
    SetSingleMemberSelectInfo(std::move(playerInfo), std::move(memberIDList), targetIndex, maxCost,
                              costOverSelectable, std::move(select));
    onLongSelect = std::move(longSelect);
    // When true, OnMemberMonsterSelect ignores ordinary taps.
    isLongPress = flag;
}

void DoravazUzuroMemberSelectController::SetAllMemberSelectInfo(std::shared_ptr<PlayerInfo> playerInfo,
                                                                std::vector<int> memberIDList, int maxCost,
                                                                bool costOverSelectable,
                                                                SelectDelegate select) {
    // The -1 stands for "no single slot" and is what makes Open enter the whole-party state.
    SetSingleMemberSelectInfo(std::move(playerInfo), std::move(memberIDList), -1, maxCost, costOverSelectable,
                              std::move(select));
}

void DoravazUzuroMemberSelectController::SetAllMemberSelectInfo(std::shared_ptr<PlayerInfo> playerInfo,
                                                                std::vector<int> memberIDList, int maxCost,
                                                                bool costOverSelectable,
                                                                SelectDelegate select,
                                                                std::function<void(int)> longSelect) {
    SetAllMemberSelectInfo(std::move(playerInfo), std::move(memberIDList), maxCost, costOverSelectable,
                           std::move(select));
    onLongSelect = std::move(longSelect);
}

void DoravazUzuroMemberSelectController::Open(Action open) {
    onOpen = std::move(open);
    // Slot 0 is a valid target, so only a negative index means the whole party. The index is read
    // here, which is why the select info has to be set first.
    SetStateFunc(targetMemberIndex < 0 ? State<&DoravazUzuroMemberSelectController::AllMemberSelectState>()
                                       : State<&DoravazUzuroMemberSelectController::MemberSelectState>());
}

void DoravazUzuroMemberSelectController::Close(Action close) {
    // Stored rather than called, so that the callback runs from CloseState and not in the middle
    // of the current state.
    onClose = std::move(close);
    SetStateFunc(State<&DoravazUzuroMemberSelectController::CloseState>());
}

void DoravazUzuroMemberSelectController::ChangeSortType() {
    SetSortType(PlayerInfo::CalcNextMosnterSortType(GetSortType()));
}

void DoravazUzuroMemberSelectController::SetSortType(eMonsterSortType sortType) {
    if (!tmpPlayerInfo) return;
    // The type must be set before sorting, and the list view refreshed after it, or the panels
    // would show the old order. Without player data nothing is saved either.
    tmpPlayerInfo->SetMonsterSortType(sortType);
    tmpPlayerInfo->SortMonsterInfoList();
    if (MonsterListMenuController* list = listMenuController.Get()) list->UpdateMonsterPanelScrollView();
    PlayerDataStoreAccessor::SaveMonsterListSortType(sortType);
}

eMonsterSortType DoravazUzuroMemberSelectController::GetSortType() const {
    return tmpPlayerInfo ? tmpPlayerInfo->monsterSortType() : eMonsterSortType::Level;
}

void DoravazUzuroMemberSelectController::OnSelect() {
    // The callee gets a reference to the live list and has to copy it if it wants to keep this
    // result, as later taps change it.
    if (onSelect) onSelect(partyMemberMonsterIDList);
}

void DoravazUzuroMemberSelectController::OnOpen() {
    // Moved out and cleared before the call, so it fires once and a callback that calls Open again
    // does not have its new callback wiped. A moved-from std::function has no specified content,
    // hence the explicit nullptr.
    Action open = std::move(onOpen);
    onOpen = nullptr;
    if (open) open();
}

void DoravazUzuroMemberSelectController::OnLongSelect(int monsterID) {
    if (onLongSelect) onLongSelect(monsterID);
}

int DoravazUzuroMemberSelectController::CalcCurrentPartyTotalCost() const {
    if (!tmpPlayerInfo) return 0;
    int total = 0;
    // Free slots and IDs that the player data does not know add nothing. With costs 10 and 8 and
    // one free slot the total is 18.
    for (int id : partyMemberMonsterIDList)
        if (id != ConstData::InvalidPlayerMonsterID)
            if (auto monster = tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(id)) total += monster->cost;
    return total;
}

// --- List ---

void DoravazUzuroMemberSelectController::OpenList(bool longPress, std::function<void(int)> tap) {
    if (!tmpPlayerInfo) return;
    // Party members get no preferred place in this list. The flag is set before the sort so that
    // the sort takes it into account.
    tmpPlayerInfo->SetIsPartyMemberGivenPriority(false);
    tmpPlayerInfo->SortMonsterInfoList();
    // A list that still exists is reused; a new one is instantiated only when the reference is
    // empty.
    if (!listMenuController) {
        if (engine::GameObject* go = engine::Template::Instantiate(prefList, monsterListRoot.Get()))
            listMenuController = go->GetComponent<MonsterListMenuController>();
    }
    MonsterListMenuController* list = listMenuController.Get();
    if (!list) return;
    // Set before the list opens, so its panels can report taps from the start.
    list->selectDelegate = std::move(tap);
    if (longPress) {
        list->longPressDelegate = onLongSelect;
        list->Opens(tmpPlayerInfo, true, false);
    } else {
        list->Open(tmpPlayerInfo, false, -1);
    }
    ShowCostText();
}

void DoravazUzuroMemberSelectController::ShowCostText() {
    MonsterListMenuController* list = listMenuController.Get();
    if (!list) return;
    // Reads as current/limit, for example "18/30".
    list->SetCostText(std::to_string(CalcCurrentPartyTotalCost()) + "/" + std::to_string(maxPartyCost));
    list->SetCostVisible(true);
}

void DoravazUzuroMemberSelectController::CloseList() {
    CloseAndWait(&DoravazUzuroMemberSelectController::listMenuController);
}

void DoravazUzuroMemberSelectController::MarkCostOver(MonsterThumbnailController& panel) {
    // The colour marks the monster in either case. The flag decides the rest: true leaves the
    // panel selectable, false shows the disable image and switches the button off.
    panel.SetGuideTextColor(CostOverGuideTextColor);
    panel.SetDisableImageVisible(!isCostOverMonsterSelectable);
    panel.SetSelectButtonEnabled(isCostOverMonsterSelectable);
}

void DoravazUzuroMemberSelectController::SetUpSingleMemberPanels() {
    MonsterListMenuController* list = listMenuController.Get();
    if (!list || !tmpPlayerInfo) return;
    int baseCost = CalcCurrentPartyTotalCost();
    // A negative index turns into a huge size_t and fails the bounds check below, as does an index
    // past the end.
    const size_t target = static_cast<size_t>(targetMemberIndex);
    if (target < partyMemberMonsterIDList.size())
        if (auto current = tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(partyMemberMonsterIDList[target]))
            baseCost -= current->cost;
    for (const auto& monster : tmpPlayerInfo->monsterList) {
        if (!monster) continue;
        MonsterThumbnailController* panel = list->GetMonsterPanel(monster->playerMonsterID);
        if (!panel) continue;
        panel->SetIsLock(monster->isFavorite);
        // Members are tested before the cost, since their cost is already in the total and moving
        // them within the party does not raise it.
        if (IndexOf(partyMemberMonsterIDList, monster->playerMonsterID) >= 0) {
            panel->SetGuideText(TextManager::GetText(AllText::HomeMonsterListPanelGuideQuestParty));
            panel->SetGuideTextColor(DefaultGuideTextColor);
        } else if (maxPartyCost < baseCost + monster->cost) {
            MarkCostOver(*panel);
        }
    }
}

void DoravazUzuroMemberSelectController::UpdateAllMemberSelectMonsterListPanel() {
    MonsterListMenuController* list = listMenuController.Get();
    if (!list || !tmpPlayerInfo) return;
    // No occupant is subtracted here, because a tap fills a free slot rather than replacing
    // somebody.
    const int total = CalcCurrentPartyTotalCost();
    ShowCostText();
    for (const auto& monster : tmpPlayerInfo->monsterList) {
        if (!monster) continue;
        MonsterThumbnailController* panel = list->GetMonsterPanel(monster->playerMonsterID);
        if (!panel) continue;
        panel->SetIsLock(monster->isFavorite);
        const int slot = IndexOf(partyMemberMonsterIDList, monster->playerMonsterID);
        panel->SetNumberVisible(slot != -1);
        if (slot != -1) {
            // Slots count from 0, the numbers on the panels from 1.
            panel->SetNumber(slot + 1);
            continue;
        }
        // The limit itself is allowed: with a total of 28 and a limit of 30, cost 2 fits and cost
        // 3 is marked.
        if (maxPartyCost < total + monster->cost) {
            MarkCostOver(*panel);
        } else {
            // This runs after each tap on the same panels, so a monster marked earlier has to be
            // released once removing a member has made room for it.
            panel->SetGuideText("");
            panel->SetGuideTextColor(DefaultGuideTextColor);
            panel->SetDisableImageVisible(false);
            panel->SetSelectButtonEnabled(true);
        }
    }
}

// --- Taps ---

void DoravazUzuroMemberSelectController::OnMemberMonsterSelect(int playerMonsterID) {
    if (isLongPress || !IsMemberSelectState()) return;
    const size_t target = static_cast<size_t>(targetMemberIndex);
    if (target >= partyMemberMonsterIDList.size()) return;
    const int currentID = partyMemberMonsterIDList[target];
    // Ignores a tap on the monster already in the slot, and any tap while a dialog exists,
    // including one still playing its close animation. This keeps it to one dialog at a time.
    if (currentID == playerMonsterID || partyMemberSelectController || partyMemberSwapController) return;
    // The slot the tapped monster holds now, or -1 if it is not in the party; the yes handlers
    // need it to avoid listing one monster twice.
    const int source = IndexOf(partyMemberMonsterIDList, playerMonsterID);
    if (currentID == ConstData::InvalidPlayerMonsterID)
        OpenSelectConfirm(playerMonsterID, source);
    else
        OpenSwapConfirm(currentID, playerMonsterID, source);
}

void DoravazUzuroMemberSelectController::OnAllMemberMonsterSelect(int playerMonsterID) {
    if (!IsAllMemberSelectState()) return;
    const int slot = IndexOf(partyMemberMonsterIDList, playerMonsterID);
    if (slot != -1) {
        // Removing leaves a hole instead of shortening the list, so the other members keep their
        // slots. From {7, Invalid, 9}, tapping 4 gives {7, 4, 9}, and then tapping 7 gives
        // {Invalid, 4, 9}.
        partyMemberMonsterIDList[static_cast<size_t>(slot)] = ConstData::InvalidPlayerMonsterID;
    } else {
        const int empty = IndexOf(partyMemberMonsterIDList, ConstData::InvalidPlayerMonsterID);
        // With no free slot the tap changes nothing.
        if (empty != -1) partyMemberMonsterIDList[static_cast<size_t>(empty)] = playerMonsterID;
    }
    UpdateAllMemberSelectMonsterListPanel();
}

// --- Confirmations ---

void DoravazUzuroMemberSelectController::OpenSelectConfirm(int selectID, int sourceIndex) {
    auto monster = tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(selectID) : nullptr;
    // Checked before anything is instantiated or pushed, so an unknown ID leaves no half-open
    // dialog behind.
    if (!monster) return;
    engine::GameObject* go = engine::Template::Instantiate(prefSelectConfirm, dialogRoot.Get());
    DoravazUzuroMemberSelectConfirmController* dialog =
        go ? go->GetComponent<DoravazUzuroMemberSelectConfirmController>() : nullptr;
    if (!dialog) return;
    partyMemberSelectController = dialog;
    m_SelectClosing = false;
    BackBtnMgr::Push(engine::IfAlive(this, [](DoravazUzuroMemberSelectController& s) {
        // The handler may still be called while the dialog is closing; the checks keep it from
        // closing twice or repeating the sound.
        if (!s.partyMemberSelectController || s.m_SelectClosing) return;
        s.CloseSelectConfirm();
        SoundManager::PlaySE("COMMON_CANCEL", false);
    }));
    m_SelectBackPushed = true;
    dialog->yesButtonDelegate =
        engine::IfAlive(this, [selectID, sourceIndex](DoravazUzuroMemberSelectController& s) {
            if (!s.IsMemberSelectState() || s.m_SelectClosing) return;
            s.partyMemberMonsterIDList[static_cast<size_t>(s.targetMemberIndex)] = selectID;
            // A monster already in the party moves: with target 2 and source 0, {7, 8, Invalid}
            // becomes {Invalid, 8, 7}. Without this its ID would stand in two slots.
            if (sourceIndex != -1)
                s.partyMemberMonsterIDList[static_cast<size_t>(sourceIndex)] =
                    ConstData::InvalidPlayerMonsterID;
            // Tells the state's Exit to remove the owner's back-key handler as well. It is set
            // before OnSelect, since the owner may react by leaving the state.
            s.m_PopOwnerHandlerOnExit = true;
            s.CloseSelectConfirm();
            s.OnSelect();
        });
    dialog->noButtonDelegate = engine::IfAlive(this, [](DoravazUzuroMemberSelectController& s) {
        if (!s.IsMemberSelectState() || s.m_SelectClosing) return;
        s.CloseSelectConfirm();
        SoundManager::PlaySE("COMMON_CANCEL", false);
    });
    dialog->Open(*monster, nullptr);
}

void DoravazUzuroMemberSelectController::OpenSwapConfirm(int currentID, int selectID, int sourceIndex) {
    auto current = tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(currentID) : nullptr;
    auto select = tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(selectID) : nullptr;
    if (!current || !select) return;
    engine::GameObject* go = engine::Template::Instantiate(prefSwapConfirm, dialogRoot.Get());
    DoravazUzuroMemberSwapConfirmController* dialog =
        go ? go->GetComponent<DoravazUzuroMemberSwapConfirmController>() : nullptr;
    if (!dialog) return;
    partyMemberSwapController = dialog;
    m_SwapClosing = false;
    BackBtnMgr::Push(engine::IfAlive(
        this, &DoravazUzuroMemberSelectController::OnCloseMemberSwapConfirmDialogBackRequest));
    m_SwapBackPushed = true;
    dialog->yesButtonDelegate =
        engine::IfAlive(this, [currentID, selectID, sourceIndex](DoravazUzuroMemberSelectController& s) {
            if (!s.IsMemberSelectState() || s.m_SwapClosing) return;
            s.partyMemberMonsterIDList[static_cast<size_t>(s.targetMemberIndex)] = selectID;
            // The two members trade places: with target 2 and source 0, {7, 8, 9} becomes {9, 8,
            // 7}. With source -1 the current monster simply leaves the party.
            if (sourceIndex != -1) s.partyMemberMonsterIDList[static_cast<size_t>(sourceIndex)] = currentID;
            s.m_PopOwnerHandlerOnExit = true;
            s.CloseSwapConfirm();
            s.OnSelect();
        });
    dialog->noButtonDelegate = engine::IfAlive(this, [](DoravazUzuroMemberSelectController& s) {
        if (!s.IsMemberSelectState() || s.m_SwapClosing) return;
        s.CloseSwapConfirm();
        SoundManager::PlaySE("COMMON_CANCEL", false);
    });
    dialog->Open(*current, *select, nullptr);
}

void DoravazUzuroMemberSelectController::OnCloseMemberSwapConfirmDialogBackRequest() {
    if (!partyMemberSwapController || m_SwapClosing) return;
    CloseSwapConfirm();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

// Each confirmation's back-key handler is removed exactly once, however often it is closed.
void DoravazUzuroMemberSelectController::CloseSelectConfirm() {
    DoravazUzuroMemberSelectConfirmController* dialog = partyMemberSelectController.Get();
    if (!dialog) return;
    // The predicate may outlive this controller, so it holds a Ref that can be tested instead of a
    // bare this.
    engine::Ref<DoravazUzuroMemberSelectController> self(this);
    // Queued before the closing check on purpose: when Exit calls this during a close already
    // under way, the wait for the dialog is still registered. It turns true once the callback
    // below has cleared the reference.
    changeStateTask.push_back([self] { return !self || !self->partyMemberSelectController; });
    if (m_SelectClosing) return;
    m_SelectClosing = true;
    // Back keys stay off while the animation runs and are switched on again by the close callback.
    BackBtnMgr::SetKeyEnable(false);
    if (m_SelectBackPushed) {
        BackBtnMgr::Pop();
        m_SelectBackPushed = false;
    }
    dialog->Close(engine::IfAlive(this, [](DoravazUzuroMemberSelectController& s) {
        s.partyMemberSelectController = nullptr;
        s.m_SelectClosing = false;
        BackBtnMgr::SetKeyEnable(true);
    }));
}

void DoravazUzuroMemberSelectController::CloseSwapConfirm() {
    DoravazUzuroMemberSwapConfirmController* dialog = partyMemberSwapController.Get();
    if (!dialog) return;
    engine::Ref<DoravazUzuroMemberSelectController> self(this);
    changeStateTask.push_back([self] { return !self || !self->partyMemberSwapController; });
    if (m_SwapClosing) return;
    m_SwapClosing = true;
    BackBtnMgr::SetKeyEnable(false);
    // Here the dialog's back-key handler stays pushed until the animation has ended; meanwhile
    // m_SwapClosing makes it do nothing.
    dialog->Close(engine::IfAlive(this, [](DoravazUzuroMemberSelectController& s) {
        s.partyMemberSwapController = nullptr;
        s.m_SwapClosing = false;
        BackBtnMgr::SetKeyEnable(true);
        if (s.m_SwapBackPushed) {
            BackBtnMgr::Pop();
            s.m_SwapBackPushed = false;
        }
    }));
}

// --- States ---

void DoravazUzuroMemberSelectController::MemberSelectState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            // Cleared on entry so that a choice confirmed in an earlier visit cannot cause an
            // extra Pop.
            m_PopOwnerHandlerOnExit = false;
            OpenList(true, engine::IfAlive(this, &DoravazUzuroMemberSelectController::OnMemberMonsterSelect));
            // Needs the list opened just before, since the panels are fetched from it. The owner
            // is told last, when everything is marked.
            SetUpSingleMemberPanels();
            OnOpen();
            break;
        case FSM::Case::Exec:
            break;
        case FSM::Case::Exit:
            // Both calls return at once when their dialog does not exist, so neither case needs a
            // test here.
            CloseSelectConfirm();
            CloseSwapConfirm();
            CloseList();
            // The owner leaves at once after a confirmed choice and keeps its handler: it goes here.
            if (m_PopOwnerHandlerOnExit) {
                BackBtnMgr::Pop();
                m_PopOwnerHandlerOnExit = false;
            }
            break;
    }
}

void DoravazUzuroMemberSelectController::AllMemberSelectState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            OpenList(false,
                     engine::IfAlive(this, &DoravazUzuroMemberSelectController::OnAllMemberMonsterSelect));
            // Also refreshes the cost text and sets the numbers of members that were in the party
            // from the start.
            UpdateAllMemberSelectMonsterListPanel();
            OnOpen();
            break;
        case FSM::Case::Exec:
            break;
        case FSM::Case::Exit:
            CloseList();
            break;
    }
}

void DoravazUzuroMemberSelectController::CloseState(FSM::Case c) {
    if (c != FSM::Case::Exec) return;
    // Taken out of the member first, so later Exec calls find nothing to run. The local copy also
    // keeps the callback alive while it runs, even if it replaces onClose.
    Action close = std::move(onClose);
    onClose = nullptr;
    if (close) close();
}
