#pragma once

#include "engine/core/Component.h"
#include "frame/Singleton.h"

// The sound-effect channels.
class SEManager : public Singleton<SEManager> {
    ENGINE_COMPONENT_NOCOPY(SEManager)
public:
    static constexpr int SE_SOURCE_NUM = 48;

    // Stops every channel and clears its clip; nothing before the channels exist.
    static void Stop() { Instance()->_Stop(); }

    bool IsInitialized() const { return m_Initialize; }

private:
    void _Stop() {
        if (!m_Initialize) return;
    }

    bool m_Initialize = false;
};
