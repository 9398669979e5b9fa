#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// The root of a UI tree. Its RectTransform covers the screen (overlay) or the camera's viewport
// (screen space camera); children draw in sibling order, later siblings on top.
class Canvas : public Behaviour {
    ENGINE_COMPONENT(Canvas)
public:
    enum class eRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    Canvas() = default;
    Canvas(const Canvas&) = default;

    eRenderMode renderMode = eRenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    float planeDistance = 100.0f;

    FIELDS(renderMode, worldCamera, sortingOrder, planeDistance)

    // Layout units to pixels, as the scaler set it.
    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float s) { m_ScaleFactor = s > 0 ? s : 1.0f; }

    // Root canvases on active objects, in the order they became live.
    static const std::vector<Canvas*>& All() { return s_All; }
    // Lays out every canvas now (root size, scalers, layout groups), as happens before drawing.
    static void ForceUpdateCanvases();

    // Places the root rect over its screen area and applies the scaler.
    void UpdateRoot();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_ScaleFactor = 1.0f;
    static inline std::vector<Canvas*> s_All;
};

// Scales a canvas: a constant factor, or the screen measured against a reference resolution
// (the 1080 x 1920 layout), matching width, height or a blend of the two.
class CanvasScaler : public Behaviour {
    ENGINE_COMPONENT(CanvasScaler)
public:
    enum class eScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class eScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    eScaleMode uiScaleMode = eScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    eScreenMatchMode screenMatchMode = eScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;

    FIELDS(uiScaleMode, referenceResolution, screenMatchMode, matchWidthOrHeight, scaleFactor)

    float ComputeScale(Vector2 screen) const;
};

// Fades a subtree and sets whether it catches pointer rays and takes input.
class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    CanvasGroup() { AddRole(kRoleCanvasGroup); }
    CanvasGroup(const CanvasGroup&) = default;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups)
};

// Clips its children to its rect (pointer rays too); its own graphic shows when asked.
class Mask : public Behaviour {
    ENGINE_COMPONENT(Mask)
public:
    Mask() { AddRole(kRoleMask); }
    Mask(const Mask&) = default;

    bool showMaskGraphic = true;

    FIELDS(showMaskGraphic)
};

}  // namespace engine
