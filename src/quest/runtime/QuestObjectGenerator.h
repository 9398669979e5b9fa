#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Result.h"
#include "engine/data/Fields.h"
#include "quest/runtime/QuestObjectRadarMarker.h"
#include "quest/runtime/TiledMapData.h"

class QuestObjectEntity;
class QuestObjectSpriteManager;
class QuestObjectSymbolSprite;
class QuestPartyData;

// Builds every quest object from the map's object groups and their settings, and holds the lists
// through which the quest scene reaches them.
class QuestObjectGenerator : public engine::Behaviour {
    ENGINE_COMPONENT(QuestObjectGenerator)
public:
    static constexpr int kOrderMissing = 10000;
    static constexpr const char* kDeadEnd = "DeadEnd_ObjectName";

    QuestObjectGenerator() = default;
    QuestObjectGenerator(const QuestObjectGenerator& other)
        : engine::Behaviour(other),
          prefSpriteManager(other.prefSpriteManager),
          prefSpriteMarkerBalloon(other.prefSpriteMarkerBalloon) {}

    std::string prefSpriteManager;  // template holding the sprite manager; none: the default templates
    std::string prefSpriteMarkerBalloon = "Templates/Quest/Object/MarkerBalloon";
    FIELDS(prefSpriteManager, prefSpriteMarkerBalloon)

    // Builds every object of `data` (whose object lists it sorts in place). A malformed setting
    // fails with a message naming the map, the object and the setting; the objects made so far are
    // destroyed and the lists left empty. Without party data (map viewers) the player gets power 1
    // and move-cost table 1.
    engine::Result<void> Create(TiledMapData& data, const QuestPartyData* party_data,
                                std::string_view mapName = "map");

    QuestObjectEntity* Player() const { return m_Player; }
    std::vector<QuestObjectEntity*>& Other() { return m_Other; }
    const std::vector<QuestObjectEntity*>& All() const { return m_All; }
    const std::vector<QuestObjectRadarMarker*>& Marker() const { return m_Marker; }
    const std::vector<QuestObjectSymbolSprite*>& Symbol() const { return m_Symbol; }
    QuestObjectSpriteManager* SpriteManager() const { return m_SpriteManager; }
    // The first entity of All with that name.
    QuestObjectEntity* Find(std::string_view name) const;

    void CreateRadarMarker(QuestObjectEntity& entity, std::string key,
                           QuestObjectRadarMarker::MarkerType type);
    void CreateSymbolSprite(QuestObjectEntity& entity, int id, int anim_id);

    // The sort key of an object: its first "Order" as a number, 0 when that is no number, 10000
    // without one.
    static int OrderKey(const TiledMapData::ObjectElement& object);
    // A setting value split at every ',' and ' ', empty parts dropped.
    static std::vector<std::string> SplitValue(std::string_view value);

protected:
    void Awake() override;

private:
    engine::Result<void> CreateObjects(TiledMapData& data, const QuestPartyData* party_data,
                                       std::string_view mapName);
    void Clear();

    QuestObjectSpriteManager* m_SpriteManager = nullptr;
    QuestObjectEntity* m_Player = nullptr;
    std::vector<QuestObjectEntity*> m_Other;
    std::vector<QuestObjectEntity*> m_All;
    std::vector<QuestObjectRadarMarker*> m_Marker;
    std::vector<QuestObjectSymbolSprite*> m_Symbol;
    std::vector<engine::GameObject*> m_Groups;
};
