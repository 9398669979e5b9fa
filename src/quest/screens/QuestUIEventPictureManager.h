#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Shows the event pictures of a quest scene, at most five, one after another: each stays for its
// loop time, then the next may open. Shown pictures stay until closed.
class QuestUIEventPictureManager : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIEventPictureManager)
public:
    static constexpr int PIC_NUM = 5;
    enum class eState : int { Wait = 0, Load = 1, LoadWait = 2, Disp = 3 };

    // Does nothing when a manager exists.
    static void Initialize(engine::GameObject* rootCanvas);
    static QuestUIEventPictureManager* instance();

    void SetInfo(int id, float loopSec);
    void Open();
    bool isLoopEnd() const { return m_State == eState::Wait; }
    void Close(int picId);
    void CloseAll();

    eState State() const { return m_State; }
    int Idx() const { return m_Idx; }
    // The picture shown in a slot, none when the slot has none.
    engine::GameObject* Picture(int slot) const;

    void Update() override;
    void OnDestroy() override;

private:
    struct Slot {
        engine::Ref<engine::GameObject> pic;
        int picId = -1;
        float loopSec = 0.0f;
        float cnt = 0.0f;
    };

    static engine::Ref<QuestUIEventPictureManager> s_Inst;
    eState m_State = eState::Wait;
    std::array<Slot, PIC_NUM> m_Slots;
    int m_Idx = 0;
};
