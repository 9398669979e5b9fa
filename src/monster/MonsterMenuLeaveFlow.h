/*
 * Declares the flow that lets the player mark monsters and sell them. The menu runs
 * MonsterLeaveState, which in turn drives the sub states for marking, confirming and requesting.
 * The On handlers are the callbacks for buttons, taps and back, and move between these states.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "frame/FSM.h"
#include "monster/MonsterMenuFlow.h"

class MonsterMessageDialogCController;

// The sale menu of the monster menu: mark up to thirty monsters, see the price, confirm, sell.
class MonsterMenuLeaveFlow : public MonsterMenuFlow<MonsterMenuLeaveFlow> {
    friend class MonsterMenuController;

public:
    using MonsterMenuFlow::MonsterMenuFlow;

    void OnLeaveBackRequest();
    void OnLeaveSelectMonster(int playerMonsterID);
    void OnLeaveMultiSelectDecide();
    void OnLeaveMultiSelectClear();
    void OnLeaveMultiSelectConfirmOK();
    void OnLeaveMultiSelectConfirmCancel();

    void MonsterLeaveState(FSM::Case c);
    // Sub states.
    void MonsterLeaveMultiSelectState(FSM::Case c);
    void MonsterLeaveMultiSelectConfirmState(FSM::Case c);
    // Entered from the confirm step; the reply leads back to marking, whether the sale succeeded
    // or not.
    void MonsterLeaveRequestState(FSM::Case c);

    // What the screen shows, for tests and benches.
    MonsterMessageDialogCController* MessageDialogC() const { return messageDialogC.Get(); }

private:
    void InitLeaveMonsterList();
    void InitLeaveMonsterMultiSelectData();
    void UpdateLeaveMonsterListIndex();
    void OpenLeaveMultiSelectDialog();
    void UpdateLeaveMultiSelectDialog();
    void CloseLeaveMultiSelectDialog();
    void OpenLeaveMultiSelectConfirmDialog();
    void CloseLeaveMultiSelectConfirmDialog();
    MonsterMessageDialogCController* OpenMessageDialogC(const std::string& yes, const std::string& no,
                                                        const std::string& message,
                                                        std::function<void()> onYes,
                                                        std::function<void()> onNo);

    // The dialog of the current sub state, for price or confirmation. Null during the request and
    // whenever a dialog couldn't be created.
    engine::Ref<MonsterMessageDialogCController> messageDialogC;
};
