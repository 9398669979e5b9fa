#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class RaidBossBattle;
namespace engine {
class Camera;
}

// The raid battle scene's root: starts the driver on the battle the player record names and goes
// home once it has ended.
class RaidBossBattleSceneController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(RaidBossBattleSceneController)
public:
    // The scene: the battle stage, then this controller.
    static void Build();

    RaidBossBattle* GetRaidBossBattle() const { return raidBossBattle.Get(); }
    engine::Ref<engine::Camera> sceneCamera;

protected:
    void Start() override;
    void Update() override;

private:
    void GoHome();

    engine::Ref<RaidBossBattle> raidBossBattle;
    bool m_Leaving = false;
};
