#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vector2.h"

namespace engine {
class Presentation;
class UISystem;
}  // namespace engine

// Taps as a player makes them: the pointer goes down over the middle of a widget and comes up
// in the next frame, fed through the engine's input step, and the frame's event system decides
// what it hits. A widget that is covered, clipped by a mask, inactive or not interactable is not
// pressed, and the tap says so.
class UITap {
public:
    static constexpr int kSettleFrames = 30;

    // Taps through a presentation's input step.
    explicit UITap(engine::Presentation& presentation);
    explicit UITap(engine::InputSystem& input);
    // Without a presentation: an input step and a UI event step of its own join `app`'s frame
    // until this goes (no drawing, no animation). Scenes without an event system get one at
    // the first tap.
    explicit UITap(engine::Application& app);
    ~UITap();
    UITap(const UITap&) = delete;
    UITap& operator=(const UITap&) = delete;

    // The screen point a tap on `widget` aims at: the middle of its rect, through its canvas.
    // None when the widget has no rect or is not on a canvas shown on the screen.
    static std::optional<engine::Vector2> ScreenPoint(engine::GameObject* widget);

    // Presses and releases over `widget`, running the two frames (after up to kSettleFrames
    // while the widget is not yet reachable, as during a window's opening). Succeeds when the
    // event system gave the press to the widget's own handler and that handler is interactable;
    // otherwise the failure names what took the tap (the tap is still made when the widget is
    // shown, as a player's would land on whatever covers it).
    ::testing::AssertionResult Tap(engine::GameObject* widget);
    ::testing::AssertionResult Tap(const engine::Component* widget) {
        return Tap(widget ? widget->gameObject() : nullptr);
    }
    // A press held over `widget` for `frames` frames, then released: a long press.
    ::testing::AssertionResult Hold(engine::GameObject* widget, int frames);
    ::testing::AssertionResult Hold(const engine::Component* widget, int frames) {
        return Hold(widget ? widget->gameObject() : nullptr, frames);
    }
    // The widget at `path` below `root`.
    ::testing::AssertionResult Tap(engine::GameObject* root, std::string_view path);

    // A press at a screen point (pixels from the bottom-left), released in the next frame.
    void TapAt(engine::Vector2 screen);

    // The input step the taps go through, for keys and text of the same test.
    engine::InputSystem& Input() { return *m_Input; }

    // The object path from its root, for messages.
    static std::string PathOf(const engine::GameObject* go);

private:
    void Queue(void (*event)(int, engine::Vector2), engine::Vector2 screen);
    void Step();

    engine::InputSystem* m_Input = nullptr;
    engine::Application* m_OwnApp = nullptr;
    std::unique_ptr<engine::InputSystem> m_OwnInput;
    std::unique_ptr<engine::UISystem> m_OwnUI;
};
