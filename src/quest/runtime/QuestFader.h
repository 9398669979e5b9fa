#pragma once

#include "engine/data/Fields.h"
#include "engine/ui/Graphic.h"
#include "ui/UIBehaviour.h"

// The full-screen cover that fades a scene in (opaque to clear) or out (clear to opaque). It is
// advanced by its owner, not by itself, so the owner decides when the fade counts.
class QuestFader : public UIBehaviour {
    ENGINE_COMPONENT(QuestFader)
public:
    enum class eState : int { Idle = 0, In = 1, Out = 2 };

    QuestFader() = default;
    QuestFader(const QuestFader&) = default;

    FIELDS()

    void In(float sec);
    void Out(float sec);
    // Advances the running fade; true while idle (the call after a fade has ended included).
    bool Exec(float dt);
    bool IsIdle() const { return m_State == eState::Idle; }
    float Alpha() const { return m_Alpha; }

protected:
    void Awake() override;

private:
    void Apply();

    engine::Ref<engine::Image> m_Image;
    eState m_State = eState::Idle;
    float m_Sec = 1.0f;
    float m_Time = 0.0f;
    float m_Alpha = 0.0f;
};
