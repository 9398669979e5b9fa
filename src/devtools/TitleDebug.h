#pragma once

#include "devtools/DebugGUI.h"

// The title's debug overlay: resets or reloads the stored player record, wipes the stores, chooses
// the server type and sets the sound volumes before the title flow runs.
class TitleDebug : public DebugGUI {
    ENGINE_COMPONENT_NOCOPY(TitleDebug)
public:
    static constexpr int kEntryCount = 24;

protected:
    void Awake() override;
};
