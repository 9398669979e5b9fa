#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

// A full-screen fade: the picture of `child` keeps its colour while its alpha runs from opaque to
// clear (In) or from clear to opaque (Out). The progress is the square of the elapsed time times
// 1 / the fade length, so a fade started with 0.25 lasts 0.5 s. The owner advances it with Exec.
class QuestFader : public engine::Behaviour {
    ENGINE_COMPONENT(QuestFader)
public:
    enum class State { None = -1, In = 0, Out = 1 };

    QuestFader() = default;
    QuestFader(const QuestFader&) = default;

    FIELDS()

    // The object that shows the colour: a UI picture or a mesh. Unset, the fader's own object.
    engine::Ref<engine::GameObject> child;

    void Awake() override;
    void SetColor(engine::Color col);
    void In(float sec);
    void Out(float sec);
    // One step of the fade; true only when no fade runs (from the call after one completed).
    bool Exec(float dt);
    bool IsEnd() const { return m_State == State::None; }

    bool IsRunning() const { return !IsEnd(); }
    float GetAlpha() const { return GetColor().a; }
    engine::Color GetColor() const;

private:
    engine::GameObject* Child() const;
    void Begin(State state, float sec, float alpha);
    void SetAlpha(float a);

    float m_Cnt = 1.0f;
    float m_InvMax = 1.0f;
    State m_State = State::None;
};
