#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"

class MapModel;

// The stage behind the arena menu: the arena battle map with the ornament of the event's arena,
// drawn by its own camera once it has loaded.
class ArenaModelController : public engine::Behaviour, public StateOwner<ArenaModelController> {
    ENGINE_COMPONENT(ArenaModelController)
    friend class StateOwner<ArenaModelController>;

public:
    ArenaModelController() = default;
    ArenaModelController(const ArenaModelController& other)
        : engine::Behaviour(other), mapModelRoot(other.mapModelRoot), mapModelCamera(other.mapModelCamera) {}

    engine::Ref<engine::Transform> mapModelRoot;
    engine::Ref<engine::Camera> mapModelCamera;
    FIELDS(mapModelRoot, mapModelCamera)

    void Load(int mapOptionID);
    void Unload();
    bool IsMapModelLoaded() const;
    bool IsLoaded() const { return IsMapModelLoaded(); }
    // A stage whose downloads failed will never load; the menu goes on without it.
    bool IsLoadFailed() const;
    void SetMapModelVisible(bool visible);
    int MapOptionID() const { return mapOptionID; }

protected:
    void Awake() override;
    void Update() override;

private:
    void LoadState(FSM::Case c);

    FSM stateMachine;
    int mapOptionID = -1;
    engine::Ref<MapModel> mapModel;
};
