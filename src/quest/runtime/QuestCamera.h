/*
 * Holds the goals for position and zoom apart from the camera's actual state, which catches up
 * with them in UpdatePosition. Init must run first, since it sets the offset and looks up the
 * image effect.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class ImageEffect;
}  // namespace engine

// The map view's camera: looks straight down from a fixed height, eases after its target at a
// frame-rate-independent rate and zooms between two sizes for the radar.
class QuestCamera : public engine::Behaviour {
    ENGINE_COMPONENT(QuestCamera)
public:
    static constexpr float OFFSET_ORTHO_MIN = 5.0f;
    static constexpr float OFFSET_ORTHO_MAX = 10.0f;
    // Rates are fractions of the remaining distance covered per frame at this frame rate.
    static constexpr float TARGET_FPS = 60.0f;
    static constexpr float RECT_MAX = 0.6f;

    QuestCamera() = default;
    QuestCamera(const QuestCamera&) = default;

    void Init(engine::Vector3 target, float rate);
    // Stores the goal without moving the camera; GetPosition likewise returns the goal, not where
    // the camera is now.
    void SetPosition(engine::Vector3 target) { m_Target = target; }
    engine::Vector3 GetPosition() const { return m_Target; }
    engine::Vector3 GetOffset() const { return m_Offset; }
    // Takes effect at once, unlike the rate passed to UpdatePosition, which is approached in small
    // steps.
    void SetUpdateRate(float rate) { m_Rate = rate; }
    // While paused, UpdatePosition returns immediately, so movement, zoom and rate all stand
    // still.
    void Pause(bool flag) { m_IsPause = flag; }
    void SetOffsetY(float t);
    float GetCameraOrthoSizeRate() const;
    void SetRadarPostEffect(bool f);
    void UpdatePosition(float rate, float dt);
    float GetAspectRatio() const;
    engine::Vector2 GetRadarRange() const;
    bool IsInRadarRange(engine::Vector2 radarPosition) const;
    engine::Vector2 GetRadarBoundaryPositionOfDirection(engine::Vector2 radarDirection) const;

    float GetRate() const { return m_Rate; }
    float GetWantedOrthoSize() const { return m_OrthoSize; }

private:
    engine::Camera* Cam() const;

    // The wanted size; the current one lives in the camera.
    float m_OrthoSize = OFFSET_ORTHO_MIN;
    engine::Vector3 m_Offset{0.0f, 0.0f, 0.0f};
    engine::Vector3 m_Target{0.0f, 0.0f, 0.0f};
    bool m_IsPause = false;
    float m_Rate = 1.0f;
    engine::Ref<engine::ImageEffect> m_PostEffect;
};
