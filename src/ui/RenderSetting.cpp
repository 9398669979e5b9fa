/*
 * Copies a stage's fog and ambient light into the engine's global settings and keeps a list of
 * live settings, newest last. Awake enters the list, Start applies the values, and OnDestroy hands
 * over to an older setting.
 */
#include "ui/RenderSetting.h"

#include <algorithm>

#include "engine/core/GameObject.h"

RenderSetting::RenderSetting(const RenderSetting& other)
    : engine::Behaviour(other),
      m_Fog(other.m_Fog),
      m_FogColor(other.m_FogColor),
      m_FogMode(other.m_FogMode),
      m_FogDensity(other.m_FogDensity),
      m_LinearFogStart(other.m_LinearFogStart),
      m_LinearFogEnd(other.m_LinearFogEnd),
      m_AmbientLight(other.m_AmbientLight) {}

void RenderSetting::Set() const {
    engine::RenderSettings::fog = m_Fog;
    engine::RenderSettings::fogColor = m_FogColor;
    engine::RenderSettings::fogMode = m_FogMode;
    engine::RenderSettings::fogDensity = m_FogDensity;
    engine::RenderSettings::fogStartDistance = m_LinearFogStart;
    engine::RenderSettings::fogEndDistance = m_LinearFogEnd;
    engine::RenderSettings::ambientLight = m_AmbientLight;
}

void RenderSetting::AddRenderSetting(RenderSetting* setting) {
    if (!setting) return;
    // Removing first keeps one entry per setting and moves one added again to the newest place.
    RemoveRenderSetting(setting);
    s_RenderSettingList.emplace_back(setting);
}

void RenderSetting::RemoveRenderSetting(RenderSetting* setting) {
    // Entries of settings already gone go as well.
    std::erase_if(s_RenderSettingList,
                  [setting](const engine::Ref<RenderSetting>& r) { return !r || r.Get() == setting; });
}

void RenderSetting::Awake() {
    AddRenderSetting(this);
}

void RenderSetting::Start() {
    Set();
}

void RenderSetting::OnDestroy() {
    // Leaves the list before the search, so it cannot choose itself.
    RemoveRenderSetting(this);
    for (auto it = s_RenderSettingList.rbegin(); it != s_RenderSettingList.rend(); ++it) {
        RenderSetting* s = it->Get();
        // Settings about to be destroyed or inactive are passed over. If none qualifies, the
        // global values stay as they are.
        if (s && !s->IsDestroyRequested() && s->gameObject()->activeInHierarchy()) {
            s->Set();
            return;
        }
    }
}
