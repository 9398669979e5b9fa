#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"

// The UI root that lives for the whole run: the canvases, the UI camera, the shared message window,
// and the rule that canvas children not registered as scene-independent go with their scene.
class UIController : public engine::Behaviour {
    ENGINE_COMPONENT(UIController)
public:
    enum class EUICanvasName : int { UIBase = 0 };

    UIController() = default;
    UIController(const UIController& other)
        : engine::Behaviour(other), MsgWindowUI(other.MsgWindowUI), UICanvasList(other.UICanvasList) {}

    // Template of the shared message window.
    std::string MsgWindowUI = "Templates/UI/MsgWindowUI";
    // The canvases by EUICanvasName; empty: the canvases among the controller's children.
    std::vector<engine::Ref<engine::GameObject>> UICanvasList;

    FIELDS(MsgWindowUI, UICanvasList)

    static UIController* GetInstance() { return instance.Get(); }
    static engine::GameObject* GetUICanvas() { return GetUI(EUICanvasName::UIBase); }
    static engine::GameObject* GetUI(EUICanvasName canvas);
    static engine::GameObject* GetUICamera();
    // The object that carries the common message window, or none without a controller.
    static engine::GameObject* GetMsgWinObject();
    static void RegisterSceneIndependentObject(engine::GameObject* obj);
    static void UnregisterSceneIndependentObject(engine::GameObject* obj);

    void DestroySceneDependentObject();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<UIController> instance;
    engine::Ref<engine::GameObject> m_CameraObject;
    engine::Ref<engine::GameObject> m_MsgWindowUI;
    std::vector<engine::Ref<engine::GameObject>> m_SceneIndependentObjectList;
    int m_SceneLoadedListener = 0;
};
