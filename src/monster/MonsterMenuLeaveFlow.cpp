/*
 * Runs the sale of monsters as one main state with three sub states: marking, confirming and
 * waiting for the reply. Taps fill slots in the menu's target list, and from these slots come the
 * check marks, the price and finally the ids sent for sale. The list, the target list and the sub
 * state machine belong to m_Menu, while the flow holds the dialog that is open. Input handlers
 * first check the current state, so late or repeated input has no effect. The menu keeps one back
 * entry while it is open, and the confirm step adds a second that lasts until cancel or reply.
 */
#include "monster/MonsterMenuLeaveFlow.h"

#include <algorithm>

#include "data/MonsterLogic.h"
#include "data/MonsterTransactionManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/ConstData.h"
#include "frame/TextManager.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMenuController.h"
#include "monster/MonsterMessageDialogCController.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/BackBtnMgr.h"

namespace {
constexpr int kCheckSound = 2;
std::string T(const char* key) {
    return TextManager::GetText(key);
}
}  // namespace

// Init builds from the outside in: background, back entry, list, then the first sub state. Exec
// passes updates on to the menu's sub state machine, which does nothing for this flow unless it is
// driven from here.
void MonsterMenuLeaveFlow::MonsterLeaveState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            m_Menu.RequestFullScreen(false);
            m_Menu.OpenMenuBG(
                eMonsterMenuBGIconType::List, T(AllText::HomeMonsterLeaveHeadTitle),
                IfAlive(&MonsterMenuLeaveFlow::OnLeaveBackRequest),
                engine::IfAlive(&m_Menu, &MonsterMenuController::OnMonsterListSortTypeChangeRequest));
            m_Menu.PushBack(IfAlive(&MonsterMenuLeaveFlow::OnLeaveBackRequest));
            // Without player info the sort caption is left as it is.
            if (m_Menu.tmpPlayerInfo)
                m_Menu.SetSortButtonCaptionWithSortType(m_Menu.tmpPlayerInfo->monsterSortType());
            // Must come before the sub state change: the first dialog looks for the open list to
            // find its parent.
            InitLeaveMonsterList();
            m_Menu.subStateMachine.ChangeStateImmediate(
                State<&MonsterMenuLeaveFlow::MonsterLeaveMultiSelectState>());
            break;
        case FSM::Case::Exec:
            m_Menu.subStateMachine.Update();
            break;
        case FSM::Case::Exit:
            // Puts the shared sub state machine back to the default state. This runs the Exit of
            // the current sub state, which closes its dialog before the list goes.
            m_Menu.subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            m_Menu.CloseMonsterList();
            break;
    }
}

// Runs on entry and again after a successful sale. The marks are reset last, because resetting
// them also redraws the checks on the panels just opened.
void MonsterMenuLeaveFlow::InitLeaveMonsterList() {
    m_Menu.OpenMonsterList(IfAlive([](MonsterMenuLeaveFlow& s, int id) { s.OnLeaveSelectMonster(id); }), true,
                           true, kCheckSound);
    m_Menu.MarkListPanels(true);
    InitLeaveMonsterMultiSelectData();
}

void MonsterMenuLeaveFlow::InitLeaveMonsterMultiSelectData() {
    m_Menu.targetPlayerMonsterID = 0;
    // A fixed row of slots, 0 for free. No step changes its size, so the number of slots is also
    // the most monsters one sale can take.
    m_Menu.targetPlayerMonsterIDList.assign(ConstData::LeaveMonsterNum, 0);
    UpdateLeaveMonsterListIndex();
}

// Redraws the checks from the target list, which is the one record of what is marked. Does nothing
// while no list is open.
void MonsterMenuLeaveFlow::UpdateLeaveMonsterListIndex() {
    MonsterListMenuController* list = m_Menu.listMenuController.Get();
    if (!list) return;
    for (const auto& [id, panel] : list->Panels()) {
        MonsterThumbnailController* p = panel.Get();
        if (!p) continue;
        const bool marked =
            std::find(m_Menu.targetPlayerMonsterIDList.begin(), m_Menu.targetPlayerMonsterIDList.end(), id) !=
            m_Menu.targetPlayerMonsterIDList.end();
        p->SetIsCheck(marked);
    }
}

// Shared by the price dialog and the confirm dialog, which are never open side by side: the Exit
// of one sub state clears messageDialogC before the next Init sets it. Returns null when the
// prefab can't be instantiated or lacks the controller.
MonsterMessageDialogCController* MonsterMenuLeaveFlow::OpenMessageDialogC(const std::string& yes,
                                                                          const std::string& no,
                                                                          const std::string& message,
                                                                          std::function<void()> onYes,
                                                                          std::function<void()> onNo) {
    MonsterListMenuController* list = m_Menu.listMenuController.Get();
    engine::Transform* root = list ? list->dialogRoot() : m_Menu.FarRoot();
    engine::GameObject* go = engine::Template::Instantiate(m_Menu.messageDialogCPrefab, root);
    MonsterMessageDialogCController* dialog =
        go ? go->GetComponent<MonsterMessageDialogCController>() : nullptr;
    messageDialogC = dialog;
    if (!dialog) return nullptr;
    dialog->SetYesButtonCaption(yes);
    dialog->SetNoButtonCaption(no);
    dialog->Open(message, std::move(onYes), std::move(onNo), nullptr);
    return dialog;
}

void MonsterMenuLeaveFlow::OpenLeaveMultiSelectDialog() {
    MonsterMessageDialogCController* dialog =
        OpenMessageDialogC(T(AllText::HomeMonsterLeaveMultiSelectDialogOKButton),
                           T(AllText::HomeMonsterLeaveMultiSelectDialogCancelButton), "",
                           IfAlive(&MonsterMenuLeaveFlow::OnLeaveMultiSelectDecide),
                           IfAlive(&MonsterMenuLeaveFlow::OnLeaveMultiSelectClear));
    // The price shows while the player marks monsters: the list above it must stay tappable, so
    // this dialog goes without the shared dialog's shade.
    if (dialog && dialog->view)
        if (engine::Transform* shade = dialog->view->transform()->Find("shade"))
            shade->gameObject()->SetActive(false);
    // Fills in the message left empty above and sets the Yes button for the current marks, which
    // may be there already after a cancelled confirmation or a failed sale.
    UpdateLeaveMultiSelectDialog();
}

// Called whenever the marks change and whenever the price dialog opens. Price and rings are worked
// out anew from the whole selection, so no running total has to be kept in step.
void MonsterMenuLeaveFlow::UpdateLeaveMultiSelectDialog() {
    RecordList<PlayerMonsterInfo> selected;
    for (auto& m : m_Menu.GetTargetPlayerMonsterInfoList())
        if (m) selected.push_back(m);
    std::string message = engine::Format(T(AllText::HomeMonsterLeaveMultiSelectDialogMessageFormat),
                                         MonsterLogic::CalcMonsterSellPrice(selected));
    const int rings = MonsterLogic::CalcMonsterSellRing(selected);
    // The ring line appears just for a positive count, so a sale without rings shows a single
    // price message.
    if (rings > 0)
        message +=
            "\n" + engine::Format(T(AllText::HomeMonsterLeaveMultiSelectDialogMessageFormatRing), rings);
    if (MonsterMessageDialogCController* dialog = messageDialogC.Get()) {
        dialog->SetMessage(message);
        // Keeps the player from going on to confirm while nothing is marked.
        dialog->SetYesButtonEnabled(!selected.empty());
    }
}

void MonsterMenuLeaveFlow::CloseLeaveMultiSelectDialog() {
    MonsterMessageDialogCController* dialog = messageDialogC.Get();
    // The member is let go before the dialog closes, since the next sub state may store its own
    // dialog here at once. The captured reference makes sure the callback destroys the old object
    // and not the new one.
    messageDialogC = nullptr;
    if (!dialog) return;
    engine::Ref<engine::GameObject> go(dialog->gameObject());
    dialog->Close([go] {
        if (engine::GameObject* g = go.Get()) engine::Object::Destroy(g);
    });
}

void MonsterMenuLeaveFlow::OpenLeaveMultiSelectConfirmDialog() {
    OpenMessageDialogC(T(AllText::CommonYes), T(AllText::CommonNo), T(AllText::HomeMonsterLeaveConfirmDialog),
                       IfAlive(&MonsterMenuLeaveFlow::OnLeaveMultiSelectConfirmOK),
                       IfAlive(&MonsterMenuLeaveFlow::OnLeaveMultiSelectConfirmCancel));
    // While confirming, back means the same as No. The entry sits above the one from
    // MonsterLeaveState, so exactly one pop must follow, in the cancel handler or in the reply.
    m_Menu.PushBack(IfAlive(&MonsterMenuLeaveFlow::OnLeaveMultiSelectConfirmCancel));
}

// Leaves the back stack alone, because Exit runs for Yes and No alike and each path pops the entry
// at its own time.
void MonsterMenuLeaveFlow::CloseLeaveMultiSelectConfirmDialog() {
    CloseLeaveMultiSelectDialog();
}

void MonsterMenuLeaveFlow::MonsterLeaveMultiSelectState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenLeaveMultiSelectDialog();
    else if (c == FSM::Case::Exit)
        CloseLeaveMultiSelectDialog();
}

void MonsterMenuLeaveFlow::MonsterLeaveMultiSelectConfirmState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenLeaveMultiSelectConfirmDialog();
    else if (c == FSM::Case::Exit)
        CloseLeaveMultiSelectConfirmDialog();
}

// Sends the marked ids once, on Init. No dialog is open during the wait, and taps on the list are
// refused by the sub state check in OnLeaveSelectMonster.
void MonsterMenuLeaveFlow::MonsterLeaveRequestState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    std::vector<int> ids;
    // Free slots can lie between marked ones after an unmark, so the ids are gathered: 0, 7, 9
    // becomes 7, 9.
    for (int id : m_Menu.targetPlayerMonsterIDList)
        if (id != 0) ids.push_back(id);
    MonsterTransactionManager::Instance().LeaveMonster(
        ids, IfAlive([](MonsterMenuLeaveFlow& s, const BaseResponse& r) {
            // A reply that finds the sale menu closed must leave the back stack and the shared sub
            // state machine alone.
            if (!s.IsState<&MonsterMenuLeaveFlow::MonsterLeaveState>()) return;
            // Success alone refreshes the data and resets the marks. After an error the player
            // returns to the same list with the same monsters marked.
            if (r.Error == eNetworkError::Success) {
                s.m_Menu.UpdateTemporaryData();
                s.InitLeaveMonsterList();
            }
            // Pops the entry pushed by the confirm dialog, so that back leads out of the sale menu
            // again.
            BackBtnMgr::Pop();
            s.m_Menu.subStateMachine.ChangeStateImmediate(
                s.State<&MonsterMenuLeaveFlow::MonsterLeaveMultiSelectState>());
        }));
}

namespace {
// The sub state machine is shared through the menu, so the main state is checked along with the
// sub state.
bool InLeaveSub(MonsterMenuLeaveFlow& s, FSM::StateFunc sub) {
    return s.IsState<&MonsterMenuLeaveFlow::MonsterLeaveState>() && s.IsSubState(sub);
}
}  // namespace

// Works just from the marking step. Leaving the main state runs its Exit, which closes dialog and
// list; the pop here matches the entry pushed in its Init.
void MonsterMenuLeaveFlow::OnLeaveBackRequest() {
    if (!InLeaveSub(*this, State<&MonsterMenuLeaveFlow::MonsterLeaveMultiSelectState>())) return;
    m_Menu.SetStateFunc(State<&MonsterMenuController::MainState>());
    BackBtnMgr::Pop();
    m_Menu.Cancel();
}

// The id is looked up first, so a monster holds at most one slot and a second tap unmarks it. With
// slots 0, 7, 0 a tap on 9 gives 9, 7, 0, and a tap on 7 then gives 9, 0, 0.
void MonsterMenuLeaveFlow::OnLeaveSelectMonster(int playerMonsterID) {
    if (!InLeaveSub(*this, State<&MonsterMenuLeaveFlow::MonsterLeaveMultiSelectState>())) return;
    auto& ids = m_Menu.targetPlayerMonsterIDList;
    auto it = std::find(ids.begin(), ids.end(), playerMonsterID);
    if (it != ids.end()) {
        *it = 0;
    } else {
        auto free = std::find(ids.begin(), ids.end(), 0);
        // When the slots are full the new monster stays unmarked until another is released.
        if (free != ids.end()) *free = playerMonsterID;
    }
    UpdateLeaveMonsterListIndex();
    UpdateLeaveMultiSelectDialog();
}

void MonsterMenuLeaveFlow::OnLeaveMultiSelectDecide() {
    if (!InLeaveSub(*this, State<&MonsterMenuLeaveFlow::MonsterLeaveMultiSelectState>())) return;
    m_Menu.subStateMachine.ChangeStateImmediate(
        State<&MonsterMenuLeaveFlow::MonsterLeaveMultiSelectConfirmState>());
}

void MonsterMenuLeaveFlow::OnLeaveMultiSelectClear() {
    if (!InLeaveSub(*this, State<&MonsterMenuLeaveFlow::MonsterLeaveMultiSelectState>())) return;
    // Overwrites the slots instead of emptying the vector, since a later tap needs zeros to find
    // room.
    std::fill(m_Menu.targetPlayerMonsterIDList.begin(), m_Menu.targetPlayerMonsterIDList.end(), 0);
    UpdateLeaveMonsterListIndex();
    UpdateLeaveMultiSelectDialog();
}

// The back entry of the confirm step stays in place here; the reply handler pops it.
void MonsterMenuLeaveFlow::OnLeaveMultiSelectConfirmOK() {
    if (!InLeaveSub(*this, State<&MonsterMenuLeaveFlow::MonsterLeaveMultiSelectConfirmState>())) return;
    m_Menu.subStateMachine.ChangeStateImmediate(State<&MonsterMenuLeaveFlow::MonsterLeaveRequestState>());
}

// Returns to marking with the selection intact and takes off the confirm step's own back entry,
// leaving the one for the menu.
void MonsterMenuLeaveFlow::OnLeaveMultiSelectConfirmCancel() {
    if (!InLeaveSub(*this, State<&MonsterMenuLeaveFlow::MonsterLeaveMultiSelectConfirmState>())) return;
    m_Menu.subStateMachine.ChangeStateImmediate(State<&MonsterMenuLeaveFlow::MonsterLeaveMultiSelectState>());
    BackBtnMgr::Pop();
    m_Menu.Cancel();
}
