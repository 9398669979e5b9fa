#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The one full-screen black fade of event scripts. Its image is made on demand as the canvas's
// last child, so it covers what the canvas shows; a fade in removes it at its end.
class QuestUIEventFader : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIEventFader)
public:
    enum class eState : int { Init = 0, Exec = 1, End = 2, None = -1 };
    enum class eType : int { In = 0, Out = 1 };

    // Does nothing when a fader exists.
    static void Initialize(engine::GameObject* canvas);
    static QuestUIEventFader* instance();

    void In(float sec);
    void Out(float sec);
    bool IsEnd() const { return m_State == eState::End; }
    void SetImg_Start();
    void SetImg_Finish();
    void SetAlpha(float alpha);

    float Alpha() const { return m_Alpha; }
    engine::Image* Img() const { return m_Img.Get(); }

    void Update() override;
    void OnDestroy() override;

private:
    void Begin(eType type, float sec);
    void SetupImg();

    static engine::Ref<QuestUIEventFader> s_Inst;
    engine::Ref<engine::GameObject> m_TransCanvas;
    engine::Ref<engine::Image> m_Img;
    float m_SecTgt = 0.0f;
    float m_InvMax = 1.0f;
    float m_CntF = 0.0f;
    float m_Alpha = 0.0f;
    eState m_State = eState::None;
    eType m_Type = eType::In;
};
