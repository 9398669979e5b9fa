#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"

// The fog and ambient light of a stage (or a scene). The newest live setting is the one in force:
// it applies itself before its first frame, and when it goes the newest remaining active one is
// applied again.
class RenderSetting : public engine::Behaviour {
    ENGINE_COMPONENT(RenderSetting)
public:
    using eFogMode = engine::RenderSettings::eFogMode;

    RenderSetting() = default;
    RenderSetting(const RenderSetting& other);

    bool m_Fog = false;
    engine::Color m_FogColor{0.5f, 0.5f, 0.5f, 1.0f};
    eFogMode m_FogMode = eFogMode::ExponentialSquared;
    float m_FogDensity = 0.01f;
    float m_LinearFogStart = 0.0f;
    float m_LinearFogEnd = 300.0f;
    engine::Color m_AmbientLight{0.5f, 0.5f, 0.5f, 1.0f};

    FIELDS(m_Fog, m_FogColor, m_FogMode, m_FogDensity, m_LinearFogStart, m_LinearFogEnd, m_AmbientLight)

    void Set() const;

    static void AddRenderSetting(RenderSetting* setting);
    static void RemoveRenderSetting(RenderSetting* setting);
    static const std::vector<engine::Ref<RenderSetting>>& GetRenderSettingList() {
        return s_RenderSettingList;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline std::vector<engine::Ref<RenderSetting>> s_RenderSettingList;
};
