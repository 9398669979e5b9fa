/*
 * Loads an arena battle map as a backdrop and keeps its camera off until the model reports that it
 * is loaded: Load clears the old map, then LoadState makes the new one on Init and polls it on
 * Exec.
 */
#include "events/ArenaModelController.h"

#include "frame/GlobalMgr.h"
#include "ui/MapModel.h"
#include "ui/ModelFactory.h"

void ArenaModelController::Awake() {
    stateMachine.Init(FSM::State_Default);
    if (engine::Camera* camera = mapModelCamera.Get()) camera->SetEnabled(false);
}

void ArenaModelController::Update() {
    stateMachine.Update();
}

void ArenaModelController::Load(int optionID) {
    // Clearing first keeps a repeated Load from leaving the previous model in the scene or the
    // camera on.
    Unload();
    mapOptionID = optionID;
    stateMachine.ChangeState(State<&ArenaModelController::LoadState>());
}

void ArenaModelController::Unload() {
    if (MapModel* model = mapModel.Get()) engine::Object::Destroy(model->gameObject());
    mapModel = nullptr;
    SetMapModelVisible(false);
    stateMachine.ChangeState(FSM::State_Default);
}

bool ArenaModelController::IsMapModelLoaded() const {
    const MapModel* model = mapModel.Get();
    return model && model->IsLoaded();
}

// A missing model counts as failed, so this is also true after Unload.
bool ArenaModelController::IsLoadFailed() const {
    const MapModel* model = mapModel.Get();
    return !model || model->IsLoadFailed();
}

void ArenaModelController::SetMapModelVisible(bool visible) {
    if (engine::Camera* camera = mapModelCamera.Get()) camera->SetEnabled(visible);
}

void ArenaModelController::LoadState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        if (MapModel* model = ModelFactory::Instance()->MakeMapModel()) {
            model->LoadBattleMap(eQuestMotifID::Arena, mapOptionID, mapModelCamera.Get());
            model->transform()->SetParent(mapModelRoot ? mapModelRoot.Get() : transform(), false);
            mapModel = model;
        }
    } else if (c == FSM::Case::Exec && IsMapModelLoaded()) {
        // A map that never finishes loading does not get here, and the state keeps polling until
        // Unload or another Load.
        SetMapModelVisible(true);
        stateMachine.ChangeState(FSM::State_Default);
    }
}
