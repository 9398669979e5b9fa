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

using Self = EventRecordController;

void Self::Awake() {
    RegisterSocialComponents();
    InitStateMachines(State<&Self::DefaultState>());
}

void Self::Update() {
    superStateMachine.Update();
}

void Self::Open(MonsterMenuBGController* bg, eEventType type, std::function<void()> requestClose) {
    menuBGController = bg;
    eventType = type;
    onRequestClose = std::move(requestClose);
    SetStateFunc(State<&Self::RecordRequestState>());
}

void Self::Close(std::function<void()> done) {
    onClose = std::move(done);
    SetStateFunc(State<&Self::CloseState>());
}

void Self::RecordRequestState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    EventTransactionManager::Instance().GetPlayerClosedEventInfo(
        eventType, engine::IfAlive(this, [](Self& s, const GetPlayerClosedEventInfoResponse& response) {
            // A reply after the screen moved on or closed is dropped.
            if (!s.IsState<&Self::RecordRequestState>()) return;
            // A failed reply carries no list: the screen shows none.
            s.playerClosedEventInfoList =
                response.Error == eNetworkError::Success && response.playerEventInfoList
                    ? *response.playerEventInfoList
                    : std::vector<PlayerEventInfo>();
            s.SetStateFunc(s.State<&Self::RecordDefaultState>());
        }));
}

void Self::RecordDefaultState(FSM::Case c) {
    if (c == FSM::Case::Init)
        OpenRecordMenu();
    else if (c == FSM::Case::Exit)
        CloseRecordMenu();
}

void Self::CloseState(FSM::Case c) {
    if (c != FSM::Case::Exec || !onClose) return;
    auto done = std::move(onClose);
    onClose = nullptr;
    done();
}

void Self::OpenRecordMenu() {
    if (MonsterMenuBGController* bg = menuBGController.Get())
        bg->SetInfo(eMonsterMenuBGIconType::Party, TextManager::GetText(AllText::EventRecordTitle),
                    engine::IfAlive(this, &Self::OnRecordMenuBackRequest), nullptr, "");
    BackBtnMgr::Push(engine::IfAlive(this, &Self::OnRecordMenuBackRequest));
    engine::GameObject* go = engine::Template::Instantiate(recordViewTemplate, transform());
    recordView = go ? go->GetComponent<EventRecordViewController>() : nullptr;
    EventRecordViewController* view = recordView.Get();
    if (!view) return;
    view->SetInfo(playerClosedEventInfoList);
    view->SetPage(0);
}

void Self::CloseRecordMenu() {
    EventRecordViewController* view = recordView.Get();
    if (!view) return;
    changeStateTask.push_back(engine::IfAlive(this, &Self::IsCloseRecordMenu));
    engine::Ref<engine::GameObject> obj(view->gameObject());
    view->Close(engine::IfAlive(this, [obj](Self& s) {
        if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
        s.recordView = nullptr;
    }));
}

void Self::OnRecordMenuBackRequest() {
    SEManager::Play("COMMON_CANCEL", false);
    if (!onRequestClose) return;
    onRequestClose();
    BackBtnMgr::Pop();
}
