#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class QuestUIEventPicture;

// Shows the event pictures of a quest scene, at most five, one after another: each is loaded from
// its bundle and stays for its loop time, then the next may open. Shown pictures stay until closed;
// one without master, with a refused name or whose bundle fails is passed over.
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
    QuestUIEventPicture* Picture(int slot) const;

    void Update() override;
    void OnDestroy() override;

private:
    // Passes over the current slot.
    void Skip();

    struct Slot {
        engine::Ref<QuestUIEventPicture> pic;
        int picId = -1;
        int loadId = -1;
        float loopSec = 0.0f;
    };

    static engine::Ref<QuestUIEventPictureManager> s_Inst;
    eState m_State = eState::Wait;
    std::array<Slot, PIC_NUM> m_Slots;
    int m_Idx = 0;
};
