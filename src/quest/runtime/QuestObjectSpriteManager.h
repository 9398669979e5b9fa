#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"

namespace engine {
class GameObject;
}

// Makes the flat sprite objects of quest objects and radar markers from a table of templates
// indexed by sprite type.
class QuestObjectSpriteManager : public engine::Behaviour {
    ENGINE_COMPONENT(QuestObjectSpriteManager)
public:
    enum class SpriteType {
        Dummy = 0,
        Boss,
        CheckPoint,
        Door,
        Enemy,
        NPC,
        Player,
        Recovery,
        Rock,
        Switch,
        Treasure,
        Twinkle,
        Marker_Player,
        Marker_Enemy,
        Marker_Target,
        Marker_Item,
        TreasureSV,
        TreasureGD,
        EggWH,
        EggSV,
        EggGD,
        Tsubo,
        dosha,
        Max
    };
    static constexpr float kHeight = 8.0f;

    QuestObjectSpriteManager() = default;
    QuestObjectSpriteManager(const QuestObjectSpriteManager&) = default;

    // Template paths in sprite-type order.
    std::vector<std::string> prefSprite;
    FIELDS(prefSprite)

    // A new object named "Sprite", 8 units up and lying flat, holding a copy of template spr_idx
    // (clamped to the table) with its animation keeper. Callers attach it keeping local values.
    engine::GameObject* CreateSpriteObject(int spr_idx) const;
    // spr_idx clamped to the template table.
    int ClampIndex(int spr_idx) const;
    // The template paths the generator tool writes: one per sprite type, in type order.
    static std::vector<std::string> DefaultTemplatePaths();
    static const char* SpriteTypeName(int type);
};
