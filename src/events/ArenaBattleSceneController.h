#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class ArenaBattle;

// The arena battle scene's root: starts the driver on the event of the scene parameter and goes
// home, reopening the event's detail, once the driver has ended.
class ArenaBattleSceneController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(ArenaBattleSceneController)
public:
    // The scene: the battle stage, then this controller.
    static void Build();
    // The scene parameter Home reads to reopen the arena event's detail.
    static constexpr int kHomeArenaDetailParam = 2;

    ArenaBattle* GetArenaBattle() const { return arenaBattle.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<ArenaBattle> arenaBattle;
    bool m_Leaving = false;
};
