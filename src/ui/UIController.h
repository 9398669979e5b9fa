#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// The UI root that lives for the whole run; it carries the shared message window.
class UIController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(UIController)
public:
    static UIController* GetInstance() { return instance.Get(); }
    // The object that carries the common message window, or none without a controller.
    static engine::GameObject* GetMsgWinObject();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<UIController> instance;
    engine::Ref<engine::GameObject> m_MsgWin;
};
