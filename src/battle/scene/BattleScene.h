#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "frame/ActMode.h"

// The battle test scene (scene Battle): checks the server, then plays test battles between the
// packed test parties one after another, reloading itself after each.
class BattleScene : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleScene)
public:
    enum class eMode : int { Load = 0, ServerCheck = 1, Battle = 2, End = 3 };

    // Template of the battle manager; empty makes it in code.
    std::string m_BattleMgrPref;

    eMode GetMode() const { return m_ActMode.GetMode(); }

    // The scene's objects: the 3D root, the 2D root with its canvas, the camera rig, the
    // background, the effect factory, the battle HUD and this controller. The run-long services
    // must exist already.
    static void Build();
    // The same without this controller, for a host that starts the battle manager itself.
    static void BuildStage();
    // The HUD's template; a bare HUD is made when it is missing.
    static constexpr const char* kHudTemplate = "Templates/Battle/BattleUICommandSelect";
    static constexpr const char* kContinueTemplate = "Templates/Battle/Continue";
    // The camera of the battle's interface: above the stage's camera, below the UI root's (100).
    static constexpr const char* kUICameraName = "BattleUICamera";
    static constexpr float kUICameraDepth = 50.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void ActExec(eMode mode, ActModeBase::eActID act);
    ActMode<eMode> m_ActMode;
    engine::Ref<engine::GameObject> m_BattleMgrObj;
    bool m_Started = false;
};
