/*
 * Sets up the shared UI root and answers static lookups for its canvases, camera and message
 * window. Awake claims the single instance, settles the canvas list, puts the message window on
 * the first canvas and subscribes to scene loads. From then on each loaded scene triggers a sweep
 * that destroys the canvas children missing from the scene-independent list. The static methods go
 * through the instance and give null or do nothing while there is none.
 */
#include "ui/UIController.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UISetupObject.h"

void UIController::Awake() {
    // A second controller removes itself before it has subscribed or registered anything, so the
    // first one stays in charge.
    if (instance) {
        engine::Object::Destroy(gameObject());
        return;
    }
    RegisterUIComponents();
    instance = this;
    if (!gameObject()->GetParent()) engine::GameObject::DontDestroyOnLoad(gameObject());
    if (auto* cam = gameObject()->GetComponentInChildren<engine::Camera>(true))
        m_CameraObject = cam->gameObject();

    // The canvases the root template names, else those among the children; a bare controller
    // makes its UIBase canvas.
    std::erase_if(UICanvasList, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    if (UICanvasList.empty()) {
        // Only direct children count, and their sibling order gives the index: the first canvas
        // becomes UIBase, which is 0.
        for (int i = 0; i < transform()->childCount(); ++i) {
            engine::GameObject* child = transform()->GetChild(i)->gameObject();
            if (child->GetComponent<engine::Canvas>()) UICanvasList.emplace_back(child);
        }
    }
    if (UICanvasList.empty()) {
        engine::GameObject* canvas = engine::GameObject::Create("UIBase", transform());
        canvas->ReplaceTransform(std::make_unique<engine::RectTransform>());
        canvas->SetLayer(5);
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = {1080.0f, 1920.0f};
        scaler->matchWidthOrHeight = 0.5f;
        UICanvasList.emplace_back(canvas);
    }

    // Made here rather than at start: request objects look the window up in their first frame.
    engine::Transform* canvas = UICanvasList.front().Get()->transform();
    engine::GameObject* win = engine::Template::Instantiate(MsgWindowUI, canvas);
    if (!win) {
        win = engine::GameObject::Create("MsgWindowUI", canvas);
        auto rect = std::make_unique<engine::RectTransform>();
        // Anchors at opposite corners with a zero size delta make the window's rect fill the
        // canvas.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        win->ReplaceTransform(std::move(rect));
        win->AddComponent<UICommonMessageWindow>();
    }
    m_MsgWindowUI = win;
    // The window is a canvas child, so without this entry the first scene load would destroy it.
    m_SceneIndependentObjectList.emplace_back(win);

    if (engine::Application* app = engine::Application::Current()) {
        m_SceneLoadedListener = app->Scenes().AddSceneLoaded(
            engine::IfAlive(this, [](UIController& s, engine::Scene&) { s.DestroySceneDependentObject(); }));
    }
}

void UIController::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here and must not clear the instance that
    // belongs to the first controller.
    if (instance.Get() != this) return;
    instance = nullptr;
    if (engine::Application* app = engine::Application::Current(); app && m_SceneLoadedListener)
        app->Scenes().RemoveSceneLoaded(m_SceneLoadedListener);
}

engine::GameObject* UIController::GetUI(EUICanvasName canvas) {
    UIController* self = instance.Get();
    const size_t i = static_cast<size_t>(canvas);
    // A negative canvas value turns into a huge size_t and fails this range check as well.
    if (!self || i >= self->UICanvasList.size()) return nullptr;
    return self->UICanvasList[i].Get();
}

engine::GameObject* UIController::GetUICamera() {
    UIController* self = instance.Get();
    return self ? self->m_CameraObject.Get() : nullptr;
}

engine::GameObject* UIController::GetMsgWinObject() {
    UIController* self = instance.Get();
    return self ? self->m_MsgWindowUI.Get() : nullptr;
}

void UIController::RegisterSceneIndependentObject(engine::GameObject* obj) {
    UIController* self = instance.Get();
    if (!self || !obj) return;
    self->m_SceneIndependentObjectList.emplace_back(obj);
}

void UIController::UnregisterSceneIndependentObject(engine::GameObject* obj) {
    UIController* self = instance.Get();
    if (!self) return;
    // Removes every entry for the object, so one call undoes repeated registrations, and drops
    // references to dead objects on the way.
    std::erase_if(self->m_SceneIndependentObjectList,
                  [obj](const engine::Ref<engine::GameObject>& r) { return !r || r.Get() == obj; });
}

void UIController::DestroySceneDependentObject() {
    for (auto& ref : UICanvasList) {
        engine::GameObject* canvas = ref.Get();
        if (!canvas) continue;
        // Counts down so that a child leaving the list does not shift the ones still to be
        // visited.
        for (int i = canvas->transform()->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = canvas->transform()->GetChild(i)->gameObject();
            // Only the canvas's direct children are compared. A registered object nested under an
            // unregistered child goes away with that child.
            const bool keep =
                std::any_of(m_SceneIndependentObjectList.begin(), m_SceneIndependentObjectList.end(),
                            [child](const engine::Ref<engine::GameObject>& r) { return r.Get() == child; });
            if (!keep) engine::Object::Destroy(child);
        }
    }
}
