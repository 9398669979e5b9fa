/*
 * Builds the input, UI, animation, render and audio systems around one Graphics and hooks them
 * into an Application's frame. The constructor only wires them together; Open then opens the
 * graphics and applies the options. The Application is handed raw pointers while this object keeps
 * ownership, so the destructor unhooks each system before the members are freed.
 */
#include "engine/render/Presentation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#if VANDREL_DEBUG_GUI
#include "engine/debug/DebugOverlay.h"
#endif
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

Presentation::Presentation(Application& app) : m_App(app) {
    // Registers the engine's component types, and with them the copy fix-up of Instantiate.
    ComponentRegistry::Find("Transform");
    Input::Reset();
    m_Input = std::make_unique<InputSystem>(app, &m_Graphics);
    m_UI = std::make_unique<UISystem>();
    m_Animation = std::make_unique<AnimationSystem>();
    m_Render = std::make_unique<RenderSystem>(m_Graphics);
    // m_UI is declared before m_Render, so the overlay passed here is destroyed after the render
    // system.
    m_Render->SetOverlay(m_UI.get());
    m_Audio = std::make_unique<AudioSystem>();
    app.AddSystem(m_Input.get());
    app.AddSystem(m_UI.get());
    app.AddSystem(m_Animation.get());
#if VANDREL_DEBUG_GUI
    // Its widgets are built before the frame is drawn, so a redrawn frame shows them once.
    auto debug = std::make_unique<DebugOverlay>(m_Graphics);
    // Taken before the move empties debug; m_DebugGuiSystem holds it only as a FrameSystem.
    m_DebugGui = debug.get();
    m_Render->SetTopOverlay(m_DebugGui);
    m_DebugGuiSystem = std::move(debug);
    app.AddSystem(m_DebugGuiSystem.get());
#endif
    app.AddSystem(m_Render.get());
    app.AddSystem(m_Audio.get());
}

Presentation::~Presentation() {
    m_App.RemoveSystem(m_Audio.get());
    m_App.RemoveSystem(m_Render.get());
    // Null in a build without the debug GUI.
    if (m_DebugGuiSystem) m_App.RemoveSystem(m_DebugGuiSystem.get());
    m_App.RemoveSystem(m_Animation.get());
    m_App.RemoveSystem(m_UI.get());
    m_App.RemoveSystem(m_Input.get());
}

Result<> Presentation::Open(const PresentationOptions& options) {
    Result<> r = m_Graphics.Open(options.backend, options.width, options.height);
    if (!r) return r;
    if (!options.inputScript.empty()) {
        auto script = std::make_unique<InputScript>();
        // A script that fails to load ends Open with the graphics already open but no screenshot
        // requested or audio opened.
        if (Result<> loaded = script->LoadFile(options.inputScript); !loaded) return loaded;
        m_Input->SetScript(std::move(script));
    }
    if (!options.screenshotPath.empty())
        m_Render->RequestScreenshot(options.screenshotPath, options.screenshotFrame);
    m_Audio->Open(options.audio);
    return Result<>::Ok();
}

}  // namespace engine
