#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "quest/runtime/QuestEventSources.h"

namespace engine {
class GameObject;
}
class QuestObjectSpriteManager;

// A quest object's mark on the radar, with a balloon pointing at it from the radar's edge.
class QuestObjectRadarMarker : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestObjectRadarMarker)
public:
    enum class MarkerType { Player = 0, Target = 1, Item = 2, Enemy = 3, Max = 4 };

    void Init(const QuestObjectSpriteManager& sprite_mgr, const std::string& pref_balloon, std::string key,
              int type);
    bool ShowMarker(const IQuestFlagSource& script);
    void ShowBalloon(bool enable, engine::Vector2 dir);
    void HideMarker();
    float GetBalloonRadius() const { return 1.0f; }
    engine::GameObject* Marker() const { return m_MarkerObj.Get(); }
    engine::GameObject* Balloon() const { return m_BalloonObj.Get(); }
    const std::string& FlagKey() const { return m_FlagKey; }
    // The sprite type the marker was made with.
    int SpriteType() const { return m_SpriteType; }

private:
    std::string m_FlagKey;
    engine::Ref<engine::GameObject> m_MarkerObj;
    engine::Ref<engine::GameObject> m_BalloonObj;
    int m_SpriteType = 0;
};
