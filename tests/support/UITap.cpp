#include "support/UITap.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace {
// The outermost enabled canvas above `go`, the one the event system walks.
engine::Canvas* RootCanvasOf(engine::GameObject* go) {
    engine::Canvas* root = nullptr;
    for (; go; go = go->GetParent())
        if (auto* c = go->GetComponent<engine::Canvas>(); c && c->IsActiveAndEnabled()) root = c;
    return root;
}

// Whether a press at `screen` now goes to `handler`, as the event system would choose it.
bool Reaches(engine::Vector2 screen, engine::GameObject* handler) {
    engine::GameObject* hit = engine::UISystem::Raycast(screen);
    engine::GameObject* down = engine::FindHandler<engine::IPointerDownHandler>(hit);
    engine::GameObject* press = down ? down : engine::FindHandler<engine::IPointerClickHandler>(hit);
    return press == handler;
}

std::string Describe(const engine::GameObject* go) {
    return go ? "\"" + UITap::PathOf(go) + "\"" : std::string("nothing");
}
}  // namespace

UITap::UITap(engine::Presentation& presentation) : m_Input(&presentation.Input()) {}

UITap::UITap(engine::InputSystem& input) : m_Input(&input) {}

UITap::UITap(engine::Application& app)
    : m_OwnApp(&app),
      m_OwnInput(std::make_unique<engine::InputSystem>(app)),
      m_OwnUI(std::make_unique<engine::UISystem>()) {
    m_Input = m_OwnInput.get();
    app.AddSystem(m_OwnInput.get());
    app.AddSystem(m_OwnUI.get());
}

UITap::~UITap() {
    // The application may have gone first, in a fixture's tear-down.
    if (m_OwnApp && engine::Application::Current() == m_OwnApp) {
        m_OwnApp->RemoveSystem(m_OwnUI.get());
        m_OwnApp->RemoveSystem(m_OwnInput.get());
    }
}

std::string UITap::PathOf(const engine::GameObject* go) {
    std::string path;
    for (; go; go = go->GetParent()) path = path.empty() ? go->GetName() : go->GetName() + "/" + path;
    return path;
}

std::optional<engine::Vector2> UITap::ScreenPoint(engine::GameObject* widget) {
    auto* rt = widget ? dynamic_cast<engine::RectTransform*>(widget->transform()) : nullptr;
    engine::Canvas* canvas = RootCanvasOf(widget);
    if (!rt || !canvas || canvas->renderMode == engine::Canvas::eRenderMode::WorldSpace) return std::nullopt;
    engine::UISystem::UpdateLayout();
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    engine::Vector2 p((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    if (canvas->renderMode == engine::Canvas::eRenderMode::ScreenSpaceCamera && canvas->worldCamera) {
        const engine::Camera* camera = canvas->worldCamera.Get();
        if (camera->targetTexture) return std::nullopt;  // drawn into a picture, not on the screen
        // A camera canvas's space is pixels inside the camera's viewport.
        engine::Rect pr = camera->pixelRect();
        p = engine::Vector2(p.x + pr.x, p.y + pr.y);
    }
    return p;
}

void UITap::Queue(void (*event)(int, engine::Vector2), engine::Vector2 screen) {
    m_Input->Queue([event, screen] { event(0, screen); });
}

void UITap::Step() {
    if (engine::Application* app = m_OwnApp ? m_OwnApp : engine::Application::Current()) app->Step();
}

void UITap::TapAt(engine::Vector2 screen) {
    Queue(&engine::Input::PointerDown, screen);
    Step();
    Queue(&engine::Input::PointerUp, screen);
    Step();
}

::testing::AssertionResult UITap::Tap(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    if (!t) return ::testing::AssertionFailure() << "no widget \"" << path << "\" below " << Describe(root);
    return Tap(t->gameObject());
}

::testing::AssertionResult UITap::Tap(engine::GameObject* widget) {
    return Hold(widget, 1);
}

::testing::AssertionResult UITap::Hold(engine::GameObject* widget, int frames) {
    if (!widget) return ::testing::AssertionFailure() << "no widget to tap";
    const std::string name = Describe(widget);
    if (!widget->activeInHierarchy()) return ::testing::AssertionFailure() << name << " is not shown";
    if (!ScreenPoint(widget)) return ::testing::AssertionFailure() << name << " is not on a screen canvas";
    // A bare scene has none; with a presentation or without, the first tap brings one.
    if (!engine::EventSystem::current())
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Ref<engine::EventSystem> events(engine::EventSystem::current());
    if (!events || !events->IsActiveAndEnabled()) return ::testing::AssertionFailure() << "no event system";

    // What the event system presses when its ray hits the widget itself.
    engine::GameObject* down = engine::FindHandler<engine::IPointerDownHandler>(widget);
    engine::GameObject* click = engine::FindHandler<engine::IPointerClickHandler>(widget);
    engine::GameObject* handler = down ? down : click;
    if (!handler) return ::testing::AssertionFailure() << name << " takes no taps";

    // A player waits for a window to finish opening, or for a passing cover to go: so does the
    // tap, for a second at most.
    engine::Ref<engine::GameObject> target(widget), handlerRef(handler), clickRef(click);
    std::optional<engine::Vector2> point = ScreenPoint(widget);
    for (int i = 0; i < kSettleFrames && point && !Reaches(*point, handler); ++i) {
        Step();
        point = target && target->activeInHierarchy() ? ScreenPoint(target.Get()) : std::nullopt;
    }
    if (!point || !handlerRef || (click && !clickRef))
        return ::testing::AssertionFailure() << name << " went while the tap waited for it";
    engine::GameObject* answering = click ? click : handler;
    auto* selectable = answering->GetComponent<engine::Selectable>();
    const bool interactable = !selectable || selectable->IsInteractable();

    // Shared: an input step that is not in the frame keeps the event queued. A run made anew
    // where the last one stood (a fixture's tear-down and set-up) has lost its own steps: they
    // join it again, and the stale event is dropped.
    enum { kQueued, kFed, kDropped };
    auto pressFor = [p = *point](std::shared_ptr<int> state) {
        return [state, p] {
            if (*state != kQueued) return;
            *state = kFed;
            engine::Input::PointerDown(0, p);
        };
    };
    auto state = std::make_shared<int>(kQueued);
    m_Input->Queue(pressFor(state));
    Step();
    if (*state != kFed && m_OwnApp && engine::Application::Current() == m_OwnApp) {
        *state = kDropped;
        m_OwnApp->RemoveSystem(m_OwnUI.get());
        m_OwnApp->RemoveSystem(m_OwnInput.get());
        m_OwnApp->AddSystem(m_OwnInput.get());
        m_OwnApp->AddSystem(m_OwnUI.get());
        state = std::make_shared<int>(kQueued);
        m_Input->Queue(pressFor(state));
        Step();
    }
    if (*state != kFed) return ::testing::AssertionFailure() << "the tap's input step is not in the frame";
    // Read at once: the frames after may destroy any of these.
    engine::EventSystem* after = events.Get();
    engine::GameObject* pressed = after ? after->currentSelectedGameObject() : nullptr;
    const std::string pressedName = Describe(pressed);
    for (int i = 1; i < frames; ++i) Step();
    // The release is hit-tested again: it must land on what took the press for a click.
    engine::UISystem::UpdateLayout();
    engine::GameObject* releasedOver = engine::UISystem::Raycast(*point);
    const std::string releasedName = Describe(releasedOver);
    const bool clickLands =
        !click || engine::FindHandler<engine::IPointerClickHandler>(releasedOver) == click;
    Queue(&engine::Input::PointerUp, *point);
    Step();

    if (pressed != handler)
        return ::testing::AssertionFailure()
               << "the tap on " << name << " at (" << point->x << ", " << point->y << ") went to "
               << pressedName << ", over " << releasedName;
    if (!clickLands)
        return ::testing::AssertionFailure() << "the release over " << name << " landed on " << releasedName;
    if (!interactable) return ::testing::AssertionFailure() << name << " is not interactable";
    return ::testing::AssertionSuccess();
}
