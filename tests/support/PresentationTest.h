#pragma once

#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"
#include "support/OffscreenPresentation.h"

// An application on the virtual clock with the presentation layer drawing offscreen.
class PresentationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        engine::Tween::Clear();
        presentation = OpenOffscreenPresentation(*app, width, height);
        ASSERT_TRUE(presentation);
    }
    void TearDown() override {
        presentation.reset();
        EngineTest::TearDown();
        engine::Tween::Clear();
    }

    // A screen-sized overlay canvas with an event system, in screen pixels (no scaling).
    engine::GameObject* MakeCanvas() {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::Canvas>();
        return go;
    }
    // A child with a rect at (x, y) from the parent's bottom-left, of size (w, h).
    static engine::RectTransform* Place(engine::GameObject* go, float x, float y, float w, float h) {
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return rt;
    }
    // A button with its picture, placed as Place does.
    static engine::Button* MakeButton(engine::GameObject* parent, const char* name, float x, float y,
                                      float w = 40, float h = 40) {
        auto* go = engine::GameObject::Create(name, parent->transform());
        Place(go, x, y, w, h);
        go->AddComponent<engine::Image>();
        return go->AddComponent<engine::Button>();
    }
    void Down(engine::Vector2 p, int id = 0) {
        presentation->Input().Queue([p, id] { engine::Input::PointerDown(id, p); });
    }
    void Move(engine::Vector2 p, int id = 0) {
        presentation->Input().Queue([p, id] { engine::Input::PointerMove(id, p); });
    }
    void Up(engine::Vector2 p, int id = 0) {
        presentation->Input().Queue([p, id] { engine::Input::PointerUp(id, p); });
    }
    // Press and release over two frames.
    void Tap(engine::Vector2 p) {
        Down(p);
        Frames(1);
        Up(p);
        Frames(1);
    }

    int width = 200;
    int height = 200;
    std::unique_ptr<engine::Presentation> presentation;
};
