/*
 * Builds the quest scene's objects in code and hands them to QuestMain. Build first installs the
 * services and registers two component types, then makes the map camera with its sea, the two UI
 * cameras and three canvases, one for each camera. QuestMain receives pointers to these.
 */
#include "quest/scene/QuestScene.h"

#include <string>

#include "app/CommonServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/QuestFader.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestSea.h"
#include "quest/screens/QuestRadarEffect.h"
#include "ui/QuestRT.h"

namespace {

engine::Camera* MakeUICamera(const std::string& name, float depth, engine::Transform* parent) {
    auto* camera = engine::GameObject::Create(name, parent)->AddComponent<engine::Camera>();
    camera->depth = depth;
    // Clears depth only, so what lower cameras drew stays visible; the empty mask keeps scene
    // objects out, leaving the canvas tied to this camera.
    camera->clearFlags = engine::Camera::eClearFlags::Depth;
    camera->cullingMask = 0;
    return camera;
}

engine::GameObject* MakeCanvas(const std::string& name, engine::Camera* camera, int order,
                               engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::eRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->sortingOrder = order;
    go->AddComponent<engine::CanvasScaler>();
    return go;
}

}  // namespace

void QuestScene::Build() {
    InstallCommonServices();
    engine::ComponentRegistry::Register<QuestFader>();
    engine::ComponentRegistry::Register<QuestRT>();

    // The map view: looked at straight down by the bottom camera, the sea travelling with it.
    engine::GameObject* bottomObj = engine::GameObject::Create("CameraBottom");
    auto* bottom = bottomObj->AddComponent<engine::Camera>();
    bottom->depth = kCameraDepthBottom;
    // Without perspective, map layers stacked at different heights stay aligned on screen and
    // cells keep one size.
    bottom->orthographic = true;
    bottom->backgroundColor = {0.05f, 0.08f, 0.12f, 1.0f};
    // Before the quest camera, which takes the radar effect it finds at its Init.
    bottomObj->AddComponent<QuestRadarEffect>();
    bottomObj->AddComponent<QuestCamera>();
    QuestSea* sea = QuestSea::CreateDefault(bottomObj);

    // Parent of the UI cameras and all three canvases; CanvasBottom is here too, although it draws
    // through the map camera.
    engine::GameObject* ui = engine::GameObject::Create("2D");
    engine::Camera* top = MakeUICamera("CameraTop", kCameraDepthTop, ui->GetTransform());
    engine::Camera* full = MakeUICamera("CameraFull", kCameraDepthFull, ui->GetTransform());

    // The fields are filled after AddComponent returns, so QuestMain can't rely on them while it
    // is being added.
    auto* main = engine::GameObject::Create("QuestMain")->AddComponent<QuestMain>();
    main->cameraBottom = bottom;
    main->cameraTop = top;
    main->cameraFull = full;
    main->canvasBottom = MakeCanvas("CanvasBottom", bottom, 0, ui->GetTransform());
    main->canvasTop = MakeCanvas("CanvasTop", top, 1, ui->GetTransform());
    main->canvasFull = MakeCanvas("CanvasFull", full, 2, ui->GetTransform());
    // A null sea is passed on as null instead of being dereferenced.
    main->objSea = sea ? sea->gameObject() : nullptr;
}
