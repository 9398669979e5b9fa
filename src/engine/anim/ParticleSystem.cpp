/*
 * Simulates particle effects as a list of ages, with no positions or drawing. Enabled systems
 * register in a shared list that UpdateAll steps through Simulate, which ages particles, waits out
 * the start delay, emits, and finally decides whether the system is still playing. Play, Stop,
 * Pause and Clear only change the state that the next Simulate works from. Stopping emission and
 * finishing are separate: a system keeps playing until its last particle dies.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// Copies the settings only. Ages, clock and play flags start fresh, so a copy of a running effect
// is idle until played.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      duration(other.duration),
      loop(other.loop),
      startDelay(other.startDelay),
      startLifetime(other.startLifetime),
      rateOverTime(other.rateOverTime),
      burstCount(other.burstCount),
      maxParticles(other.maxParticles),
      playOnAwake(other.playOnAwake),
      emissionEnabled(other.emissionEnabled),
      simulationSpeed(other.simulationSpeed) {}

template <class Fn>
void ParticleSystem::ForTree(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    std::vector<ParticleSystem*> all;
    gameObject()->GetComponentsInChildren(all, true);
    for (ParticleSystem* p : all) fn(*p);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnEnable() {
    s_All.push_back(this);
}

void ParticleSystem::OnDisable() {
    std::erase(s_All, this);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // A paused system resumes where it was, with clock, delay and particles kept; the restart
        // below doesn't apply to it.
        if (p.m_Paused) {
            p.m_Paused = false;
            return;
        }
        // One that has stopped emitting but still has particles does restart, and the old
        // particles live on beside the new ones.
        if (p.m_Playing && !p.m_StoppedEmitting) return;
        p.m_Playing = true;
        p.m_StoppedEmitting = false;
        p.m_Time = 0;
        p.m_DelayLeft = p.startDelay;
        p.m_EmitDebt = 0;
        p.m_BurstDone = false;
    });
}

void ParticleSystem::Stop(bool withChildren, eStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& p) {
        p.m_StoppedEmitting = true;
        // Simulate does nothing while paused, so the pause is lifted to let the remaining
        // particles age out.
        p.m_Paused = false;
        if (behavior == eStopBehavior::StopEmittingAndClear) p.m_Ages.clear();
        if (p.m_Ages.empty()) p.m_Playing = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (p.m_Playing) p.m_Paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.m_Ages.clear(); });
}

bool ParticleSystem::isEmitting() const {
    return m_Playing && !m_Paused && !m_StoppedEmitting && m_DelayLeft <= 0 && emissionEnabled &&
           (loop || m_Time < duration);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& p) { return p.m_Playing || !p.m_Ages.empty(); };
    if (!withChildren) return alive(*this);
    std::vector<ParticleSystem*> all;
    gameObject()->GetComponentsInChildren(all, true);
    return std::any_of(all.begin(), all.end(), [&](ParticleSystem* p) { return alive(*p); });
}

void ParticleSystem::Simulate(float dt) {
    if (!m_Playing || m_Paused) return;
    dt *= simulationSpeed;
    // Ageing comes before emission, so particles born in this step start at age 0.
    for (float& a : m_Ages) a += dt;
    std::erase_if(m_Ages, [this](float a) { return a >= startLifetime; });
    if (!m_StoppedEmitting) {
        if (m_DelayLeft > 0) {
            m_DelayLeft -= dt;
            if (m_DelayLeft > 0) return;
            // Time left over after the delay goes to emission: with 0.3 s left and a step of 0.5
            // s, 0.2 s remain.
            dt = -m_DelayLeft;
            m_DelayLeft = 0;
        }
        // Particles beyond maxParticles are dropped, not queued. With emission disabled the clock
        // and the burst flag still advance, so enabling it later doesn't catch up.
        auto emit = [this](int n) {
            if (!emissionEnabled) return;
            for (int i = 0; i < n && static_cast<int>(m_Ages.size()) < maxParticles; ++i) m_Ages.push_back(0);
        };
        if (!m_BurstDone) {
            emit(burstCount);
            m_BurstDone = true;
        }
        float remaining = dt;
        while (remaining > 0) {
            // A one-shot system emits only up to its duration: at 0.75 of 1 s, a step of 0.5 s
            // emits for 0.25 s.
            float step = loop ? remaining : std::min(remaining, std::max(0.0f, duration - m_Time));
            if (step <= 0) break;
            m_EmitDebt += rateOverTime * step;
            // The fraction is carried over so that low rates survive short steps: at 10 per
            // second, a 0.25 s step makes 2.5, emits 2 and keeps 0.5, and the next one emits 3.
            int n = static_cast<int>(m_EmitDebt);
            m_EmitDebt -= static_cast<float>(n);
            emit(n);
            m_Time += step;
            remaining -= step;
            if (loop && m_Time >= duration && duration > 0) {
                m_Time -= duration;
                emit(burstCount);
            }
            if (loop) break;
        }
        if (!loop && m_Time >= duration) m_StoppedEmitting = true;
    }
    if (m_StoppedEmitting && m_Ages.empty()) m_Playing = false;
}

void ParticleSystem::UpdateAll(float deltaTime) {
    for (ParticleSystem* p : std::vector<ParticleSystem*>(s_All)) p->Simulate(deltaTime);
}

// Can only shorten a wait in progress: with 5 s left, a delay of 2 cuts it to 2, but with 1 s left
// nothing changes. The next restart uses the full new delay.
void ParticleSystem::SetStartDelay(float delay) {
    startDelay = delay;
    if (m_DelayLeft > delay) m_DelayLeft = delay;
}

}  // namespace engine
