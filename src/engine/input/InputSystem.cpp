/*
 * Fills Input once per frame from three sources in a fixed order: window events, then the script,
 * then queued actions. BeginFrame has to come first, because it clears the presses and releases
 * that these sources set. A script that quits or fails ends the run through m_App, with exit code
 * 1 for a failure.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <csignal>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
// Window pixels (y down) to screen points (y up).
Vector2 ToScreen(int x, int y) {
    // At a screen height of 1920, window y 100 becomes 1820.
    return Vector2(static_cast<float>(x), static_cast<float>(Screen::height() - y));
}
// On a 1080 x 1920 screen, (200, 500) mirrors to (880, 1420).
Vector2 Mirror(Vector2 p) {
    return Vector2(static_cast<float>(Screen::width()) - p.x, static_cast<float>(Screen::height()) - p.y);
}
}  // namespace

void InputSystem::OnInput() {
    Input::BeginFrame();
    if (m_Graphics && m_Graphics->Window()) PollWindow();
    // Killed is tested first: SIGKILL cannot be caught, so the process ends there without reaching
    // Quit.
    if (m_Script && m_Script->Apply(Time::frameCount())) {
        // A failed script ends the run as failed, saying where.
        if (m_Script->Killed()) std::raise(SIGKILL);
        if (m_Script->Failed()) Log::Error(m_Script->Error());
        m_App.Quit(m_Script->Failed() ? 1 : 0);
    }
    // The queue is emptied before its actions run, so one that queues another adds it for the next
    // frame and does not disturb this loop.
    auto queued = std::move(m_Queued);
    m_Queued.clear();
    for (auto& e : queued) e();
}

void InputSystem::PollWindow() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                m_App.Quit(0);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    Vector2 p = ToScreen(e.button.x, e.button.y);
                    Input::PointerDown(0, p);
                    // Ctrl adds a second touch mirrored through the centre, for pinches.
                    if (SDL_GetModState() & KMOD_CTRL) Input::PointerDown(1, Mirror(p));
                }
                break;
            case SDL_MOUSEMOTION: {
                Vector2 p = ToScreen(e.motion.x, e.motion.y);
                Input::PointerMove(0, p);
                // Follows the second touch while it is down, not the Ctrl key, so letting go of
                // Ctrl during a pinch does not strand it.
                if (Input::GetPointer(1).down) Input::PointerMove(1, Mirror(p));
                break;
            }
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    Vector2 p = ToScreen(e.button.x, e.button.y);
                    Input::PointerUp(0, p);
                    if (Input::GetPointer(1).down) Input::PointerUp(1, Mirror(p));
                }
                break;
            case SDL_KEYDOWN:
                // SDL sends repeated key-down events while a key is held; only the first counts as
                // a press.
                if (!e.key.repeat) Input::KeyDown(e.key.keysym.sym);
                break;
            case SDL_KEYUP:
                Input::KeyUp(e.key.keysym.sym);
                break;
            case SDL_MOUSEWHEEL:
                Input::Scroll(Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
                break;
            case SDL_TEXTINPUT:
                Input::TypeText(e.text.text);
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
