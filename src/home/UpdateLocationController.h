#pragma once

#include <functional>

#include "ui/UIBehaviour.h"

// Reads the device location when the home scene starts (and on every return to the foreground)
// and sends it to the server, reporting through the top bar's location status callbacks.
class UpdateLocationController : public UIBehaviour {
    ENGINE_COMPONENT(UpdateLocationController)
public:
    enum class eState : int { Wait = 0, Upload = 1, End = 2, None = -1 };

    UpdateLocationController() = default;
    UpdateLocationController(const UpdateLocationController&) : UIBehaviour() {}

    void Initialize(std::function<void()> done, std::function<void()> error, std::function<void()> disable,
                    std::function<void()> waiting);
    void UpdateStart();
    bool isEnd() const { return m_State == eState::End; }
    eState GetState() const { return m_State; }

protected:
    void Update() override;
    void OnApplicationPause(bool pause) override;

private:
    eState m_State = eState::None;
    std::function<void()> m_ActDone, m_ActError, m_ActDisable;
};
