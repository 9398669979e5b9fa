#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"

// A full-screen fade over the object's picture: In goes from opaque to clear, Out from clear to
// opaque. The owner advances it with Exec from its own update.
class QuestFader : public engine::Behaviour {
    ENGINE_COMPONENT(QuestFader)
public:
    QuestFader() = default;
    QuestFader(const QuestFader&) = default;

    FIELDS()

    void In(float sec);
    void Out(float sec);
    // Advances a running fade; false while one runs, true only when none runs (from the call
    // after a fade completed).
    bool Exec(float dt);
    bool IsRunning() const { return m_Running; }
    float GetAlpha() const { return m_Alpha; }

private:
    void Start(float from, float to, float sec);
    void Apply();

    bool m_Running = false;
    float m_From = 0.0f;
    float m_To = 0.0f;
    float m_Sec = 1.0f;
    float m_Elapsed = 0.0f;
    float m_Alpha = 0.0f;
    bool m_HideAtEnd = false;
};
