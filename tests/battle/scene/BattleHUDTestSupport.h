#pragma once

#include <functional>
#include <vector>

#include "battle/scene/BattleUICommandSelect.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace hudtest {

// Runs a callable in its Update, so a test can act where control events and the director do.
class FrameProbe : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FrameProbe)
public:
    std::function<void(int)> onUpdate;
    int frame = 0;

protected:
    void Update() override {
        if (onUpdate) onUpdate(frame);
        ++frame;
    }
};

// The battle HUD under a 1080 x 1920 canvas scaled to the screen.
inline BattleUICommandSelect* MakeHUD() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvas = engine::GameObject::Create("BattleCanvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    return BattleUICommandSelect::Create(canvas->transform());
}

}  // namespace hudtest
