#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

// Keeps a sprite's animation across hiding and showing: a sprite shown again continues where it was.
class QuestObjectSymbolSpriteAnimSave : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestObjectSymbolSpriteAnimSave)
public:
    void Play(int id);
    int AnimID() const { return m_AnimID; }
    float Time() const { return m_Time; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Animator* Anim() const;

    engine::Ref<engine::Animator> m_Animator;
    int m_AnimID = -1;
    float m_Time = 0.0f;
};
