/*
 * Runs the record screen as a chain of states. Open stores what the host gave and enters the
 * request state; the reply fills the list and moves on to the state that shows the view. Leaving
 * that state closes the view, and CloseState then tells the host through its callback. The back
 * button does not close anything by itself: it asks the host, which is expected to call Close.
 */
#include "social/EventRecordController.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterMenuBGController.h"
#include "social/EventRecordViewController.h"
#include "social/EventTransactionManager.h"
#include "social/SocialComponents.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"

void EventRecordController::Awake() {
    RegisterSocialComponents();
    InitStateMachines(State<&EventRecordController::DefaultState>());
}

void EventRecordController::Update() {
    superStateMachine.Update();
}

void EventRecordController::Open(MonsterMenuBGController* bg, eEventType type,
                                 std::function<void()> requestClose) {
    // These are stored before the state changes because the request state reads eventType and
    // OpenRecordMenu reads menuBGController.
    menuBGController = bg;
    eventType = type;
    onRequestClose = std::move(requestClose);
    SetStateFunc(State<&EventRecordController::RecordRequestState>());
}

void EventRecordController::Close(std::function<void()> done) {
    onClose = std::move(done);
    SetStateFunc(State<&EventRecordController::CloseState>());
}

void EventRecordController::RecordRequestState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    EventTransactionManager::Instance().GetPlayerClosedEventInfo(
        eventType,
        engine::IfAlive(this, [](EventRecordController& s, const GetPlayerClosedEventInfoResponse& response) {
            // A reply after the screen moved on or closed is dropped.
            if (!s.IsState<&EventRecordController::RecordRequestState>()) return;
            // A failed reply carries no list: the screen shows none.
            s.playerClosedEventInfoList =
                response.Error == eNetworkError::Success && response.playerEventInfoList
                    ? *response.playerEventInfoList
                    : std::vector<PlayerEventInfo>();
            // The list must be filled before this switch, since entering the next state hands it
            // to the view.
            s.SetStateFunc(s.State<&EventRecordController::RecordDefaultState>());
        }));
}

void EventRecordController::RecordDefaultState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenRecordMenu();
    else if (c == FSM::Case::Exit)
        CloseRecordMenu();
}

void EventRecordController::CloseState(FSM::Case c) {
    // The callback is moved out and cleared before it is called, so later Exec passes find it
    // empty and it runs once. It may also call Close again without its new callback being wiped.
    if (c != FSM::Case::Exec || !onClose) return;
    auto done = std::move(onClose);
    onClose = nullptr;
    done();
}

void EventRecordController::OpenRecordMenu() {
    if (MonsterMenuBGController* bg = menuBGController.Get())
        bg->SetInfo(eMonsterMenuBGIconType::Party, TextManager::GetText(AllText::EventRecordTitle),
                    engine::IfAlive(this, &EventRecordController::OnRecordMenuBackRequest), nullptr, "");
    // The back handler is bound before the view is created, so the player can still leave when the
    // template yields no view.
    BackBtnMgr::Push(engine::IfAlive(this, &EventRecordController::OnRecordMenuBackRequest));
    engine::GameObject* go = engine::Template::Instantiate(recordViewTemplate, transform());
    recordView = go ? go->GetComponent<EventRecordViewController>() : nullptr;
    EventRecordViewController* view = recordView.Get();
    if (!view) return;
    // SetInfo comes first because SetPage checks its index against the page count worked out
    // there.
    view->SetInfo(playerClosedEventInfoList);
    view->SetPage(0);
}

void EventRecordController::CloseRecordMenu() {
    EventRecordViewController* view = recordView.Get();
    if (!view) return;
    // This task answers true once recordView is empty, which the callback below brings about. With
    // no view, nothing is queued.
    changeStateTask.push_back(engine::IfAlive(this, &EventRecordController::IsCloseRecordMenu));
    // The callback clears recordView, so the object to destroy is held through a reference of its
    // own.
    engine::Ref<engine::GameObject> obj(view->gameObject());
    view->Close(engine::IfAlive(this, [obj](EventRecordController& s) {
        if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
        s.recordView = nullptr;
    }));
}

void EventRecordController::OnRecordMenuBackRequest() {
    SEManager::Play("COMMON_CANCEL", false);
    // Without a host callback only the sound plays, and the entry pushed by OpenRecordMenu stays.
    // Otherwise the host is asked first and the entry is popped after.
    if (!onRequestClose) return;
    onRequestClose();
    BackBtnMgr::Pop();
}
