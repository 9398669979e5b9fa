#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
struct Material;
}  // namespace engine
struct QuestMainInfo;

// The radar view: the camera zooms out over the map's collision layer drawn as radar, everything
// else on the map hidden, with markers for the player and the places the script points at.
class QuestUIMainMenu_Radar : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIMainMenu_Radar)
public:
    static constexpr const char* kRadarLayer = "Layer/__Collision";

    std::string prefRadarCover = "Templates/Quest/Hud/HudRadarCover";
    // How the collision layer is drawn as radar; none tints the layer's own material.
    std::shared_ptr<engine::Material> matRader;

    void Init(QuestMainInfo& main_info);
    void Open();
    void Close();
    bool IsOpen() const;

    engine::GameObject* RadarLayer() const { return m_Radar.Get(); }
    engine::GameObject* Cover() const { return m_RaderCover.Get(); }

protected:
    void Update() override;

private:
    void SetMapMeshes(bool shown, bool include_inactive);
    engine::Vector3 PlayerPosition() const;

    QuestMainInfo* m_MainInfo = nullptr;
    engine::Ref<engine::GameObject> m_Radar;
    engine::Ref<engine::GameObject> m_RaderCover;
};
