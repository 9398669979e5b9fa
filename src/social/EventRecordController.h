/*
 * Holds what one opening of the closed-event record screen needs: the host's callbacks, the
 * received list and a reference to the view. Open and Close only store their arguments and switch
 * state; the work is done in the state functions. The view exists only while the records are
 * shown, so its reference has to be checked before use.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "social/EventMasterInfo.h"
#include "social/EventTransactionRecords.h"
#include "ui/UIBehaviour.h"

class EventRecordViewController;
class MonsterMenuBGController;

// The player's results in the closed events of one type, asked of the server on opening and shown
// as they come. The host opens it with its menu background and closes it.
class EventRecordController : public UIBehaviour, public StateOwner<EventRecordController> {
    ENGINE_COMPONENT(EventRecordController)
    friend class StateOwner<EventRecordController>;

public:
    EventRecordController() = default;
    // Only the template path is taken over. View, callbacks, states and records start empty, so a
    // copy never drives the view of its source.
    EventRecordController(const EventRecordController& other)
        : UIBehaviour(other), StateOwner(other), recordViewTemplate(other.recordViewTemplate) {}

    std::string recordViewTemplate = "Templates/Social/EventRecordView";
    FIELDS(recordViewTemplate)

    void Open(MonsterMenuBGController* menuBGController, eEventType eventType,
              std::function<void()> onRequestClose);
    void Close(std::function<void()> onClose);

    void RecordRequestState(FSM::Case c);
    void RecordDefaultState(FSM::Case c);
    void CloseState(FSM::Case c);

    // Null before the records are shown, after the view has closed, and when the template gave no
    // view.
    EventRecordViewController* RecordView() const { return recordView.Get(); }
    const std::vector<PlayerEventInfo>& Records() const { return playerClosedEventInfoList; }

protected:
    void Awake() override;
    void Update() override;

private:
    using StateOwner::SetStateFunc;

    // The idle state set in Awake; nothing happens until Open is called.
    void DefaultState(FSM::Case) {}
    void OpenRecordMenu();
    void CloseRecordMenu();
    bool IsCloseRecordMenu() const { return !recordView; }
    void OnRecordMenuBackRequest();

    engine::Ref<EventRecordViewController> recordView;
    FSM superStateMachine, stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    // onClose is used up by CloseState, while onRequestClose stays set until the next Open.
    std::function<void()> onClose, onRequestClose;
    engine::Ref<MonsterMenuBGController> menuBGController;
    eEventType eventType = eEventType::Arena;
    // Empty both when the player has no records and when the request failed; the two cases look
    // the same here.
    std::vector<PlayerEventInfo> playerClosedEventInfoList;
};
