/*
 * Moves and zooms the overhead map camera and does the geometry of the radar ellipse. Init puts
 * the camera in place at once; afterwards SetPosition and SetOffsetY merely store goals, and
 * UpdatePosition, called with the frame time, eases position and view size towards them. The radar
 * functions derive the ellipse's half axes from the visible aspect ratio.
 */
#include "quest/runtime/QuestCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"

engine::Camera* QuestCamera::Cam() const {
    return GetComponent<engine::Camera>();
}

void QuestCamera::Init(engine::Vector3 target, float rate) {
    m_Offset = {0.0f, 64.0f, 0.0f};
    m_Rate = rate;
    m_Target = target + m_Offset;
    transform()->SetPosition(target + m_Offset);
    // Straight down, world +z toward the top of the view.
    transform()->SetRotation(engine::Quaternion::LookRotation(m_Offset * -1.0f, {0.0f, 0.0f, 1.0f}));
    if (engine::Camera* cam = Cam()) {
        const float aspect = static_cast<float>(engine::Screen::width()) /
                             static_cast<float>(std::max(engine::Screen::height(), 1));
        // The viewport height follows the screen's width/height ratio up to a cap: 1080 by 1920
        // gives 0.5625, while 1920 by 1080 is held at 0.6.
        cam->rect.height = std::min(aspect, RECT_MAX);
        cam->orthographicSize = m_OrthoSize;
    }
    m_PostEffect = GetComponent<engine::ImageEffect>();
    if (engine::ImageEffect* effect = m_PostEffect.Get()) effect->SetEnabled(false);
}

// Despite its name this sets the zoom goal and no offset: t = 0.5 asks for a size of 7.5. Values
// outside 0..1 are clamped.
void QuestCamera::SetOffsetY(float t) {
    m_OrthoSize = OFFSET_ORTHO_MIN + (OFFSET_ORTHO_MAX - OFFSET_ORTHO_MIN) * std::clamp(t, 0.0f, 1.0f);
}

// Inverse of SetOffsetY, but based on the camera's current size, so it passes through the values
// between while a zoom is under way.
float QuestCamera::GetCameraOrthoSizeRate() const {
    const engine::Camera* cam = Cam();
    const float size = cam ? cam->orthographicSize : m_OrthoSize;
    return (size - OFFSET_ORTHO_MIN) / (OFFSET_ORTHO_MAX - OFFSET_ORTHO_MIN);
}

void QuestCamera::SetRadarPostEffect(bool f) {
    if (engine::ImageEffect* effect = m_PostEffect.Get()) effect->SetEnabled(f);
}

void QuestCamera::UpdatePosition(float rate, float dt) {
    if (m_IsPause) return;
    // The easing rate itself changes by at most 0.01 per call, which avoids a jerk when a very
    // different rate is requested.
    m_Rate += std::clamp(rate - m_Rate, -0.01f, 0.01f);
    // Makes the easing independent of frame length. With m_Rate 0.1, a 1/60 s frame covers 0.1 of
    // the way and a 1/30 s frame 1 - 0.9 * 0.9 = 0.19, the same as two short ones. m_Rate has to
    // stay within 0..1.
    const float k = 1.0f - std::pow(1.0f - m_Rate, dt * TARGET_FPS);
    if (engine::Camera* cam = Cam()) cam->orthographicSize += k * (m_OrthoSize - cam->orthographicSize);
    const engine::Vector3 p = transform()->position();
    transform()->SetPosition(p + ((m_Target + m_Offset) - p) * k);
    if (engine::ImageEffect* effect = m_PostEffect.Get(); effect && effect->IsEnabled() && effect->material)
        effect->material->SetFloat("_CircleLimit", GetCameraOrthoSizeRate());
}

float QuestCamera::GetAspectRatio() const {
    const engine::Camera* cam = Cam();
    const engine::Rect r = cam ? cam->rect : engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
    return (static_cast<float>(engine::Screen::width()) * r.width) /
           (static_cast<float>(engine::Screen::height()) * r.height);
}

engine::Vector2 QuestCamera::GetRadarRange() const {
    return {GetAspectRatio() * 10.0f, 10.0f};
}

// The limit applies to the squared distance, where 1 is the ellipse itself, so points count as
// inside up to about 95 percent of the range.
bool QuestCamera::IsInRadarRange(engine::Vector2 p) const {
    const engine::Vector2 r = GetRadarRange();
    return p.x * p.x / (r.x * r.x) + p.y * p.y / (r.y * r.y) < 0.9f;
}

// Finds where the ray from the centre along d meets the ellipse, by putting x = q * y into its
// equation. With a = b = 10 and d = (3, 4), q is 0.75, y is 8 and x is 6. The two axis cases avoid
// dividing by zero but scale with d, so they need a d of length 1 to land on the edge.
engine::Vector2 QuestCamera::GetRadarBoundaryPositionOfDirection(engine::Vector2 d) const {
    const engine::Vector2 r = GetRadarRange();
    const float a = r.x, b = r.y;
    if (d.x == 0.0f) return {0.0f, d.y * b};
    if (d.y == 0.0f) return {d.x * a, 0.0f};
    const float q = d.x / d.y;
    const float s = d.y < 0.0f ? -1.0f : 1.0f;
    const float y = s * std::sqrt(a * a * b * b / (a * a + b * b * q * q));
    return {q * y, y};
}
