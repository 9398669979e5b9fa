// The sale menu of the monster menu: mark up to thirty monsters, see the price, confirm, sell.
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
// Passed to OpenMonsterList as its last argument when the sale list is opened.
constexpr int kCheckSound = 2;
std::string T(const char* key) {
    return TextManager::GetText(key);
}
}  // namespace

// Main state of the sale menu. Init opens the background and the list and then starts the sub
// state machine, Exec forwards each update to the current sub state, and Exit leaves the sub state
// before it closes the list.
void MonsterMenuController::MonsterLeaveState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            RequestFullScreen(false);
            OpenMenuBG(eMonsterMenuBGIconType::List, T(AllText::HomeMonsterLeaveHeadTitle),
                       engine::IfAlive(this, &MonsterMenuController::OnLeaveBackRequest),
                       engine::IfAlive(this, &MonsterMenuController::OnMonsterListSortTypeChangeRequest));
            // The menu background and the back stack share one handler. This entry stays for the
            // whole sale menu and is popped in OnLeaveBackRequest, not in Exit.
            PushBack(engine::IfAlive(this, &MonsterMenuController::OnLeaveBackRequest));
            if (tmpPlayerInfo) SetSortButtonCaptionWithSortType(tmpPlayerInfo->monsterSortType());
            // The list must be open before the sub state starts, because the sub state's Init
            // opens a dialog that takes its parent from the list.
            InitLeaveMonsterList();
            subStateMachine.ChangeStateImmediate(
                State<&MonsterMenuController::MonsterLeaveMultiSelectState>());
            break;
        case FSM::Case::Exec:
            subStateMachine.Update();
            break;
        case FSM::Case::Exit:
            // Leaving the sub state first lets its Exit close the dialog before the list it hangs
            // under is closed.
            subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            CloseMonsterList();
            break;
    }
}

void MonsterMenuController::InitLeaveMonsterList() {
    OpenMonsterList(
        engine::IfAlive(this, [](MonsterMenuController& s, int id) { s.OnLeaveSelectMonster(id); }), true,
        true, kCheckSound);
    MarkListPanels(true);
    InitLeaveMonsterMultiSelectData();
}

// Gives the target list LeaveMonsterNum slots, all 0. A 0 means a free slot, so taps fill and
// empty slots in place and the size stays the limit on marks.
void MonsterMenuController::InitLeaveMonsterMultiSelectData() {
    targetPlayerMonsterID = 0;
    targetPlayerMonsterIDList.assign(ConstData::LeaveMonsterNum, 0);
    UpdateLeaveMonsterListIndex();
}

// Works out the check of each panel from the target list rather than toggling one, so the same
// call serves a tap, a clear and a newly opened list. Panels that no longer exist are skipped.
void MonsterMenuController::UpdateLeaveMonsterListIndex() {
    MonsterListMenuController* list = listMenuController.Get();
    if (!list) return;
    for (const auto& [id, panel] : list->Panels()) {
        MonsterThumbnailController* p = panel.Get();
        if (!p) continue;
        const bool marked = std::find(targetPlayerMonsterIDList.begin(), targetPlayerMonsterIDList.end(),
                                      id) != targetPlayerMonsterIDList.end();
        p->SetIsCheck(marked);
    }
}

MonsterMessageDialogCController* MonsterMenuController::OpenMessageDialogC(const std::string& yes,
                                                                           const std::string& no,
                                                                           const std::string& message,
                                                                           std::function<void()> onYes,
                                                                           std::function<void()> onNo) {
    MonsterListMenuController* list = listMenuController.Get();
    // An open list supplies the parent for the dialog; FarRoot is the fallback without one.
    engine::Transform* root = list ? list->dialogRoot() : FarRoot();
    engine::GameObject* go = engine::Template::Instantiate(messageDialogCPrefab, root);
    MonsterMessageDialogCController* dialog =
        go ? go->GetComponent<MonsterMessageDialogCController>() : nullptr;
    // Stored even when null, so a failed instantiation can't leave the reference on an earlier
    // dialog.
    messageDialogC = dialog;
    if (!dialog) return nullptr;
    dialog->SetYesButtonCaption(yes);
    dialog->SetNoButtonCaption(no);
    dialog->Open(message, std::move(onYes), std::move(onNo), nullptr);
    return dialog;
}

// Opens with an empty message, which the update at the end replaces with the price. After a
// cancelled confirmation the marks are still in the target list, so the price comes back with
// them.
void MonsterMenuController::OpenLeaveMultiSelectDialog() {
    MonsterMessageDialogCController* dialog =
        OpenMessageDialogC(T(AllText::HomeMonsterLeaveMultiSelectDialogOKButton),
                           T(AllText::HomeMonsterLeaveMultiSelectDialogCancelButton), "",
                           engine::IfAlive(this, &MonsterMenuController::OnLeaveMultiSelectDecide),
                           engine::IfAlive(this, &MonsterMenuController::OnLeaveMultiSelectClear));
    // The price shows while the player marks monsters: the list above it must stay tappable, so
    // this dialog goes without the shared dialog's shade.
    if (dialog && dialog->view)
        if (engine::Transform* shade = dialog->view->transform()->Find("shade"))
            shade->gameObject()->SetActive(false);
    UpdateLeaveMultiSelectDialog();
}

void MonsterMenuController::UpdateLeaveMultiSelectDialog() {
    RecordList<PlayerMonsterInfo> selected;
    // The lookup can yield null entries. They are dropped so that price, rings and button state
    // depend on the monsters actually found.
    for (auto& m : GetTargetPlayerMonsterInfoList())
        if (m) selected.push_back(m);
    std::string message = engine::Format(T(AllText::HomeMonsterLeaveMultiSelectDialogMessageFormat),
                                         MonsterLogic::CalcMonsterSellPrice(selected));
    const int rings = MonsterLogic::CalcMonsterSellRing(selected);
    // With 0 rings the message is the price alone; with 3 a second line for the rings follows it.
    if (rings > 0)
        message +=
            "\n" + engine::Format(T(AllText::HomeMonsterLeaveMultiSelectDialogMessageFormatRing), rings);
    if (MonsterMessageDialogCController* dialog = messageDialogC.Get()) {
        dialog->SetMessage(message);
        // With nothing marked the Yes button is disabled, so an empty selection isn't offered for
        // confirmation.
        dialog->SetYesButtonEnabled(!selected.empty());
    }
}

void MonsterMenuController::CloseLeaveMultiSelectDialog() {
    MonsterMessageDialogCController* dialog = messageDialogC.Get();
    // Cleared before Close, so the member is free for the next dialog while this one finishes. The
    // callback works on its own reference to the game object and checks it, as the object may
    // already be gone by then.
    messageDialogC = nullptr;
    if (!dialog) return;
    engine::Ref<engine::GameObject> go(dialog->gameObject());
    dialog->Close([go] {
        if (engine::GameObject* g = go.Get()) engine::Object::Destroy(g);
    });
}

void MonsterMenuController::OpenLeaveMultiSelectConfirmDialog() {
    OpenMessageDialogC(T(AllText::CommonYes), T(AllText::CommonNo), T(AllText::HomeMonsterLeaveConfirmDialog),
                       engine::IfAlive(this, &MonsterMenuController::OnLeaveMultiSelectConfirmOK),
                       engine::IfAlive(this, &MonsterMenuController::OnLeaveMultiSelectConfirmCancel));
    // Second entry on the back stack, above the menu's own. It is popped once, either by the
    // cancel handler or when the sale request is answered.
    PushBack(engine::IfAlive(this, &MonsterMenuController::OnLeaveMultiSelectConfirmCancel));
}

// Both dialogs live in messageDialogC, so one close serves both. The back entry isn't popped here,
// because this also runs after Yes, when the entry has to stay until the reply.
void MonsterMenuController::CloseLeaveMultiSelectConfirmDialog() {
    CloseLeaveMultiSelectDialog();
}

void MonsterMenuController::MonsterLeaveMultiSelectState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenLeaveMultiSelectDialog();
    else if (c == FSM::Case::Exit)
        CloseLeaveMultiSelectDialog();
}

void MonsterMenuController::MonsterLeaveMultiSelectConfirmState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenLeaveMultiSelectConfirmDialog();
    else if (c == FSM::Case::Exit)
        CloseLeaveMultiSelectConfirmDialog();
}

// Does its work in Init and then waits for the reply. Meanwhile the tap and back handlers here do
// nothing, since each expects a different sub state.
void MonsterMenuController::MonsterLeaveRequestState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    std::vector<int> ids;
    // Drops the free slots, so a target list of 5, 0, 7 is sent as 5, 7.
    for (int id : targetPlayerMonsterIDList)
        if (id != 0) ids.push_back(id);
    MonsterTransactionManager::Instance().LeaveMonster(
        ids, engine::IfAlive(this, [](MonsterMenuController& s, const BaseResponse& r) {
            // The reply may come after the sale menu was left. Going on would then pop a back
            // entry and switch a sub state that belong to another screen.
            if (!s.IsState<&MonsterMenuController::MonsterLeaveState>()) return;
            if (r.Error == eNetworkError::Success) {
                // On success the data is refreshed, then the list is opened again with all marks
                // cleared. On an error this is skipped and the marks survive for another try.
                s.UpdateTemporaryData();
                s.InitLeaveMonsterList();
            }
            // Removes the confirm step's back entry, after success and failure alike. The sub
            // state change comes last so that the price dialog opens under the current list.
            BackBtnMgr::Pop();
            s.subStateMachine.ChangeStateImmediate(
                s.State<&MonsterMenuController::MonsterLeaveMultiSelectState>());
        }));
}

namespace {
// Guard for the input handlers: the main state and the sub state must both match. A second press
// that arrives after the first has changed the sub state is ignored.
bool InLeaveSub(MonsterMenuController& s, FSM::StateFunc sub) {
    return s.IsState<&MonsterMenuController::MonsterLeaveState>() && s.IsSubState(sub);
}
}  // namespace

void MonsterMenuController::OnLeaveBackRequest() {
    if (!InLeaveSub(*this, State<&MonsterMenuController::MonsterLeaveMultiSelectState>())) return;
    SetStateFunc(State<&MonsterMenuController::MainState>());
    BackBtnMgr::Pop();
    Cancel();
}

// Toggles one monster. With slots 5, 0, 0 a tap on 7 gives 5, 7, 0; a tap on 5 then gives 0, 7, 0,
// and a tap on 9 reuses the first slot.
void MonsterMenuController::OnLeaveSelectMonster(int playerMonsterID) {
    if (!InLeaveSub(*this, State<&MonsterMenuController::MonsterLeaveMultiSelectState>())) return;
    auto& ids = targetPlayerMonsterIDList;
    auto it = std::find(ids.begin(), ids.end(), playerMonsterID);
    if (it != ids.end()) {
        *it = 0;
    } else {
        auto free = std::find(ids.begin(), ids.end(), 0);
        // With no free slot the tap changes nothing.
        if (free != ids.end()) *free = playerMonsterID;
    }
    UpdateLeaveMonsterListIndex();
    UpdateLeaveMultiSelectDialog();
}

void MonsterMenuController::OnLeaveMultiSelectDecide() {
    if (!InLeaveSub(*this, State<&MonsterMenuController::MonsterLeaveMultiSelectState>())) return;
    subStateMachine.ChangeStateImmediate(
        State<&MonsterMenuController::MonsterLeaveMultiSelectConfirmState>());
}

void MonsterMenuController::OnLeaveMultiSelectClear() {
    if (!InLeaveSub(*this, State<&MonsterMenuController::MonsterLeaveMultiSelectState>())) return;
    // Zeroes the slots but keeps their number, which a clear() of the vector would lose.
    std::fill(targetPlayerMonsterIDList.begin(), targetPlayerMonsterIDList.end(), 0);
    UpdateLeaveMonsterListIndex();
    UpdateLeaveMultiSelectDialog();
}

void MonsterMenuController::OnLeaveMultiSelectConfirmOK() {
    if (!InLeaveSub(*this, State<&MonsterMenuController::MonsterLeaveMultiSelectConfirmState>())) return;
    subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::MonsterLeaveRequestState>());
}

void MonsterMenuController::OnLeaveMultiSelectConfirmCancel() {
    if (!InLeaveSub(*this, State<&MonsterMenuController::MonsterLeaveMultiSelectConfirmState>())) return;
    // The marks aren't touched, so the selection dialog opens again with the same monsters and
    // price.
    subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::MonsterLeaveMultiSelectState>());
    BackBtnMgr::Pop();
    Cancel();
}
