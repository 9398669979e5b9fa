#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"

// The first scene: a full-screen warning, then the title after waitSec, or earlier on a tap once
// forceWaitSec have passed.
class BootScene : public engine::Behaviour {
    ENGINE_COMPONENT(BootScene)
public:
    BootScene() = default;
    BootScene(const BootScene& other)
        : Behaviour(other),
          waitSec(other.waitSec),
          forceWaitSec(other.forceWaitSec),
          fontSize(other.fontSize) {}

    float waitSec = 4.0f;
    float forceWaitSec = 0.5f;
    int fontSize = 20;

    FIELDS(waitSec, forceWaitSec, fontSize)

    float GetCount() const { return m_Cntf; }
    engine::Text* GetText() const { return m_Text.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Text> m_Text;
    float m_Cntf = 0.0f;
    bool m_Changed = false;
};
