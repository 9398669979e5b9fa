#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"

namespace engine {

// A particle effect kept as timing: it emits for its duration (again and again when looping)
// after a start delay, each particle living its lifetime. Nothing is drawn; callers ask
// whether it plays and whether any particle is alive. Follows the time scale.
class ParticleSystem : public Behaviour {
    ENGINE_COMPONENT(ParticleSystem)
public:
    enum class eStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    float duration = 1.0f;
    bool loop = false;
    float startDelay = 0.0f;
    float startLifetime = 1.0f;
    float rateOverTime = 10.0f;
    int burstCount = 0;  // emitted at once when each cycle starts
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool emissionEnabled = true;
    float simulationSpeed = 1.0f;

    FIELDS(duration, loop, startDelay, startLifetime, rateOverTime, burstCount, maxParticles, playOnAwake,
           emissionEnabled, simulationSpeed)

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, eStopBehavior behavior = eStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return m_Playing && !m_Paused; }
    bool isEmitting() const;
    bool isPaused() const { return m_Paused; }
    int particleCount() const { return static_cast<int>(m_Ages.size()); }
    float time() const { return m_Time; }
    // A new delay also shortens the wait of a system already waiting out its delay.
    void SetStartDelay(float delay);
    // Playing, or any particle alive (here or, with children, below).
    bool IsAlive(bool withChildren = true) const;

    void Simulate(float dt);
    static void UpdateAll(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Fn>
    void ForTree(bool withChildren, Fn fn);

    bool m_Playing = false;
    bool m_Paused = false;
    bool m_StoppedEmitting = false;
    float m_Time = 0;  // time in the current cycle, after the delay
    float m_DelayLeft = 0;
    float m_EmitDebt = 0;
    bool m_BurstDone = false;
    std::vector<float> m_Ages;
    static inline std::vector<ParticleSystem*> s_All;
};

}  // namespace engine
