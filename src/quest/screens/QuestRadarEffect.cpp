/*
 * Gives the camera picture a green radar look. Awake prepares the material, and each OnRenderImage
 * advances the line and noise counters and writes them, with the circle values, into the material
 * it is given. Shade reads those four values back by name, so the names must match on both sides.
 */
#include "quest/screens/QuestRadarEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "quest/runtime/QuestCamera.h"

namespace {

constexpr int kLineStep = 2;
constexpr int kLineWrap = 1024;
constexpr int kNoiseWrap = 3;
constexpr int kLinePeriod = 48;
constexpr int kLineWidth = 4;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// Works on a copy of the template, so the values written for each frame do not reach mat. The
// shader is also kept in m_Shader because OnRenderImage empties the material's own while shading
// is off and needs it to switch back.
void QuestRadarEffect::Awake() {
    m_Material = std::make_shared<engine::Material>(mat ? *mat : engine::Material{});
    m_Material->name = "QuestRadar";
    if (!m_Material->shader) m_Material->shader = &QuestRadarEffect::Shade;
    m_Shader = m_Material->shader;
    material = m_Material;
}

void QuestRadarEffect::Start() {
    const engine::Camera* cam = GetComponent<engine::Camera>();
    const int w = cam ? std::max(cam->pixelWidth(), 1) : 1;
    const int h = cam ? std::max(cam->pixelHeight(), 1) : 1;
    m_RenderTex = std::make_shared<engine::RenderTexture>(w, h);
}

// At t = 0 the limit is 8 and the wrap rate 0; at t = 1 they are 1 and 0.5; halfway, 4.5 and 0.25.
void QuestRadarEffect::SetCircleLimit(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    m_CircleLimit = Lerp(8.0f, 1.0f, t);
    m_WrapRate = Lerp(0.0f, 0.5f, t);
}

void QuestRadarEffect::OnRenderImage(engine::Material& material) {
    // The camera's own zoom decides the circle, whatever it wrote into the material.
    if (const QuestCamera* cam = GetComponent<QuestCamera>()) SetCircleLimit(cam->GetCameraOrthoSizeRate());
    m_Line = (m_Line + kLineStep) % kLineWrap;
    m_Noise = (m_Noise + 1) % kNoiseWrap;
    material.SetInt("_Line", m_Line);
    material.SetInt("_Noise", m_Noise);
    material.SetFloat("_CircleLimit", m_CircleLimit);
    material.SetFloat("_WrapRate", m_WrapRate);
    // Without a shader the picture is not even read back.
    material.shader = m_Shading ? m_Shader : nullptr;
}

// True only while the material holds exactly Shade, which computes a pixel from its own colour and
// position. Another shader, or none while shading is off, gives false.
bool QuestRadarEffect::Pixelwise() const {
    using ShadeFn = void (*)(std::vector<std::uint8_t>&, int, int, const engine::Material&);
    const ShadeFn* fn = material ? material->shader.target<ShadeFn>() : nullptr;
    return fn && *fn == &QuestRadarEffect::Shade;
}

void QuestRadarEffect::Shade(std::vector<std::uint8_t>& rgba, int width, int height,
                             const engine::Material& material) {
    if (width <= 0 || height <= 0) return;
    const int line = material.GetInt("_Line");
    const int noise = material.GetInt("_Noise");
    const float limit = std::max(material.GetFloat("_CircleLimit"), 1.0f);
    const float wrap = std::clamp(material.GetFloat("_WrapRate"), 0.0f, 1.0f);
    const float cx = static_cast<float>(width) * 0.5f;
    const float cy = static_cast<float>(height) * 0.5f;
    // Half the shorter side is the unit on both axes, which keeps the circle round in a wide
    // picture.
    const float radius = std::min(cx, cy);
    for (int y = 0; y < height; ++y) {
        // With line at 0 rows 0 to 3 and 48 to 51 are lit; at 2 the second band has moved to rows
        // 46 to 49.
        const bool scan = ((y + line) % kLinePeriod) < kLineWidth;
        const float flicker = (y % kNoiseWrap) == noise ? 0.85f : 1.0f;
        const float dy = (static_cast<float>(y) - cy) / radius;
        std::uint8_t* row = rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4u;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = row + static_cast<std::size_t>(x) * 4u;
            const float dx = (static_cast<float>(x) - cx) / radius;
            // Inside the circle full strength, fading out over a short edge.
            const float r = std::sqrt(dx * dx + dy * dy) * limit;
            // Full strength up to r = 0.6, gone at 1.6. With a limit of 8 the picture ends at 0.2
            // of the radius, with a limit of 1 at 1.6 times the radius.
            const float inside = std::clamp(1.6f - r, 0.0f, 1.0f);
            const float lum = (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) / 255.0f;
            float g[3] = {0.1f * lum, 0.35f + 0.65f * lum, 0.25f + 0.35f * lum};
            if (scan) g[1] = std::min(1.0f, g[1] + 0.25f);
            for (int c = 0; c < 3; ++c) {
                const float src = static_cast<float>(p[c]) / 255.0f;
                // Markers keep some of their own colour over the green.
                const float tinted = Lerp(src, g[c], 0.3f + 0.6f * wrap);
                // Outside the circle a grey of 0.02 remains, stored as 5 of 255. Alpha is left as
                // it was.
                const float v = tinted * flicker * inside + 0.02f * (1.0f - inside);
                p[c] = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
        }
    }
}
