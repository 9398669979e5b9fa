#pragma once

#include <vector>

#include "battle/engine/BattleMasterInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class ParticleSystem;
class MeshRenderer;
}  // namespace engine

// Added to every battle effect: plays and stops its particle systems, plays its sound, and
// destroys the effect once no particle system has anything left to show.
class BattleEffectViewController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleEffectViewController)
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particleList;
    BattleEffectMasterInfo effectMast;

    void Init(const BattleEffectMasterInfo& mast) { effectMast = mast; }
    void Play();
    void Stop();
    void Stop(float time);
    void SetVisible(bool visible);

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateFlash();
    std::vector<engine::Ref<engine::MeshRenderer>> m_Flashes;
    float m_StopTimer = -1.0f;
    float m_Age = 0.0f;
    bool m_Visible = true;
};
