/*
 * Drives the supporter choice as a small state machine with idle, list, monster information and
 * closing states. Open enters the list, an info press moves to the information view, and its back
 * action returns to the list. Each view is created in its state's Init and closed in its Exit, so
 * changing state is the way to swap views. The final choice and the wish to leave go to the owner,
 * who ends the menu with Close.
 */
#include "quest/select/SupporterMenuController.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "quest/select/SupporterMonsterInfoController.h"
#include "quest/select/SupporterSelectController.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"

void SupporterMenuController::Awake() {
    // Starts in a state that does nothing, so no view appears before Open.
    InitStateMachines(State<&SupporterMenuController::DefaultState>());
}

void SupporterMenuController::Update() {
    superStateMachine.Update();
}

void SupporterMenuController::Open() {
    SetStateFunc(State<&SupporterMenuController::SelectState>());
}

// Stores the callback before the state change, as CloseState looks for it there. The view on
// screen is closed by its own state's Exit.
void SupporterMenuController::Close(std::function<void()> onClose) {
    onCloseDelegate = std::move(onClose);
    SetStateFunc(State<&SupporterMenuController::CloseState>());
}

void SupporterMenuController::Back() {
    if (onBackRequest) onBackRequest();
}

void SupporterMenuController::DefaultState(FSM::Case) {}

void SupporterMenuController::SelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // Set before the view is created, so Back already leads to this state's action even if no
        // view comes up.
        onBackRequest = engine::IfAlive(this, &SupporterMenuController::OnSupporterSelectBackButtonClick);
        engine::GameObject* go = engine::Template::Instantiate(supporterSelectTemplate, transform());
        SupporterSelectController* view = go ? go->GetComponent<SupporterSelectController>() : nullptr;
        if (!view) return;
        supporterSelectController = view;
        view->backButtonClickDelegate =
            engine::IfAlive(this, &SupporterMenuController::OnSupporterSelectBackButtonClick);
        view->supporterSelectButtonClickDelegate =
            engine::IfAlive(this, &SupporterMenuController::OnSupporterSelectButtonClick);
        view->supporterInfoButtonClickDelegate =
            engine::IfAlive(this, &SupporterMenuController::OnSupporterInfoButtonClick);
        // The stored list is handed over on each entry, so returning from the information view
        // rebuilds the same candidates. A list set while this view is open shows only on the next
        // entry.
        view->SetSupporterInfoList(supporterInfoList);
    } else if (c == FSM::Case::Exit) {
        CloseAndWait(&SupporterMenuController::supporterSelectController);
    }
}

void SupporterMenuController::InfoState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        onBackRequest = engine::IfAlive(this, &SupporterMenuController::OnSupporterInfoBackButtonClick);
        engine::GameObject* go = engine::Template::Instantiate(supporterInfoTemplate, transform());
        SupporterMonsterInfoController* view =
            go ? go->GetComponent<SupporterMonsterInfoController>() : nullptr;
        if (!view) return;
        supporterInfoController = view;
        view->closeButtonClickDelegate =
            engine::IfAlive(this, &SupporterMenuController::OnSupporterInfoBackButtonClick);
        // Shows the candidate stored by OnSupporterInfoButtonClick; no callback is needed when the
        // opening animation ends.
        view->Open(supporterInfo, nullptr);
        // Paired with the Pop in OnSupporterInfoBackButtonClick; change the two together.
        BackBtnMgr::Push(engine::IfAlive(this, &SupporterMenuController::OnSupporterInfoBackButtonClick));
    } else if (c == FSM::Case::Exit) {
        CloseAndWait(&SupporterMenuController::supporterInfoController);
    }
}

void SupporterMenuController::CloseState(FSM::Case c) {
    // Waits for Exec and does nothing in Init or Exit. Once the callback is used up, later Exec
    // calls return here.
    if (c != FSM::Case::Exec || !onCloseDelegate) return;
    // The callback is moved out and the member cleared before the call. It thus runs once, a new
    // Close made from inside it keeps its own callback, and no member is touched afterwards.
    auto done = std::move(onCloseDelegate);
    onCloseDelegate = nullptr;
    done();
}

void SupporterMenuController::OnSupporterSelectBackButtonClick() {
    // Only asks; the state stays as it is until the owner calls Close.
    if (requestClose) requestClose();
}

void SupporterMenuController::OnSupporterSelectButtonClick(
    const std::shared_ptr<PlayerQuestSupporterInfo>& info) {
    // A null candidate is logged as user 0 and still passed on.
    engine::Log::Info("SupporterUserID:" + std::to_string(info ? info->userID : 0));
    if (onSelectDelegate) onSelectDelegate(info);
}

void SupporterMenuController::OnSupporterInfoButtonClick(
    const std::shared_ptr<PlayerQuestSupporterInfo>& info) {
    // Must come before the state change, because InfoState reads it when its view opens.
    supporterInfo = info;
    SetStateFunc(State<&SupporterMenuController::InfoState>());
}

void SupporterMenuController::OnSupporterInfoBackButtonClick() {
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
    // Goes back by state change, which closes the information view and creates a fresh list view.
    SetStateFunc(State<&SupporterMenuController::SelectState>());
}
