#pragma once

#include <memory>

#include "engine/render/ImageEffect.h"

namespace engine {
class RenderTexture;
struct Material;
}  // namespace engine

// The radar's scan-line look on the quest camera: lines that run down the picture, a flicker and
// a circle that closes in as the camera zooms out.
class QuestRadarEffect : public engine::ImageEffect {
    ENGINE_COMPONENT_NOCOPY(QuestRadarEffect)
public:
    // The material template; none takes the built-in radar shader.
    std::shared_ptr<engine::Material> mat;

    void SetCircleLimit(float t);
    void OnRenderImage(engine::Material& material) override;
    bool Pixelwise() const override;

    // Off: the lines still move with every drawn frame, but nothing is shaded, for frames that
    // something opaque covers whole.
    void SetShading(bool on) { m_Shading = on; }
    bool IsShading() const { return m_Shading; }

    int Line() const { return m_Line; }
    int Noise() const { return m_Noise; }
    float CircleLimit() const { return m_CircleLimit; }
    float WrapRate() const { return m_WrapRate; }
    const std::shared_ptr<engine::RenderTexture>& RenderTex() const { return m_RenderTex; }

    // The shader: scan lines, flicker and the circle, over RGBA rows.
    static void Shade(std::vector<std::uint8_t>& rgba, int width, int height,
                      const engine::Material& material);

protected:
    void Awake() override;
    void Start() override;

private:
    int m_Line = 0;
    int m_Noise = 0;
    float m_CircleLimit = 1.0f;
    float m_WrapRate = 0.0f;
    bool m_Shading = true;
    std::shared_ptr<engine::Material> m_Material;
    decltype(engine::Material::shader) m_Shader;
    std::shared_ptr<engine::RenderTexture> m_RenderTex;
};
