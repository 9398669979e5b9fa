#include "quest/select/SupporterMenuController.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "quest/select/SupporterMonsterInfoController.h"
#include "quest/select/SupporterSelectController.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"

using Self = SupporterMenuController;

void Self::Awake() {
    InitStateMachines(State<&Self::DefaultState>());
}

void Self::Update() {
    superStateMachine.Update();
}

void Self::Open() {
    SetStateFunc(State<&Self::SelectState>());
}

void Self::Close(std::function<void()> onClose) {
    onCloseDelegate = std::move(onClose);
    SetStateFunc(State<&Self::CloseState>());
}

void Self::Back() {
    if (onBackRequest) onBackRequest();
}

void Self::DefaultState(FSM::Case) {}

void Self::SelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        onBackRequest = engine::IfAlive(this, &Self::OnSupporterSelectBackButtonClick);
        engine::GameObject* go = engine::Template::Instantiate(supporterSelectTemplate, transform());
        SupporterSelectController* view = go ? go->GetComponent<SupporterSelectController>() : nullptr;
        if (!view) return;
        supporterSelectController = view;
        view->backButtonClickDelegate = engine::IfAlive(this, &Self::OnSupporterSelectBackButtonClick);
        view->supporterSelectButtonClickDelegate = engine::IfAlive(this, &Self::OnSupporterSelectButtonClick);
        view->supporterInfoButtonClickDelegate = engine::IfAlive(this, &Self::OnSupporterInfoButtonClick);
        view->SetSupporterInfoList(supporterInfoList);
    } else if (c == FSM::Case::Exit) {
        SupporterSelectController* view = supporterSelectController.Get();
        if (!view) return;
        changeStateTask.push_back(
            engine::IfAlive(this, [](Self& s) { return !s.supporterSelectController; }));
        engine::Ref<engine::GameObject> obj(view->gameObject());
        view->Close(engine::IfAlive(this, [obj](Self& s) {
            if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
            s.supporterSelectController = nullptr;
        }));
    }
}

void Self::InfoState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        onBackRequest = engine::IfAlive(this, &Self::OnSupporterInfoBackButtonClick);
        engine::GameObject* go = engine::Template::Instantiate(supporterInfoTemplate, transform());
        SupporterMonsterInfoController* view =
            go ? go->GetComponent<SupporterMonsterInfoController>() : nullptr;
        if (!view) return;
        supporterInfoController = view;
        view->closeButtonClickDelegate = engine::IfAlive(this, &Self::OnSupporterInfoBackButtonClick);
        view->Open(supporterInfo, nullptr);
        BackBtnMgr::Push(engine::IfAlive(this, &Self::OnSupporterInfoBackButtonClick));
    } else if (c == FSM::Case::Exit) {
        SupporterMonsterInfoController* view = supporterInfoController.Get();
        if (!view) return;
        changeStateTask.push_back(engine::IfAlive(this, [](Self& s) { return !s.supporterInfoController; }));
        engine::Ref<engine::GameObject> obj(view->gameObject());
        view->Close(engine::IfAlive(this, [obj](Self& s) {
            if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
            s.supporterInfoController = nullptr;
        }));
    }
}

void Self::CloseState(FSM::Case c) {
    if (c != FSM::Case::Exec || !onCloseDelegate) return;
    auto done = std::move(onCloseDelegate);
    onCloseDelegate = nullptr;
    done();
}

void Self::OnSupporterSelectBackButtonClick() {
    if (requestClose) requestClose();
}

void Self::OnSupporterSelectButtonClick(const std::shared_ptr<PlayerQuestSupporterInfo>& info) {
    engine::Log::Info("SupporterUserID:" + std::to_string(info ? info->userID : 0));
    if (onSelectDelegate) onSelectDelegate(info);
}

void Self::OnSupporterInfoButtonClick(const std::shared_ptr<PlayerQuestSupporterInfo>& info) {
    supporterInfo = info;
    SetStateFunc(State<&Self::InfoState>());
}

void Self::OnSupporterInfoBackButtonClick() {
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
    SetStateFunc(State<&Self::SelectState>());
}
