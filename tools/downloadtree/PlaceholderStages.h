#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Placeholder stages: a ground, a sky and props in the look of a quest motif, with the stage's
// light and render setting (fog and ambient light). Each is an object template.
namespace placeholder {

enum class eStageKind { Field, Battle, Village, Town, Farm, Home };

// The sorting order of a battle stage's scenery: after the sky and ground, before every unit.
constexpr int kBattleSceneryOrder = -20;

struct StageFiles {
    nlohmann::json model;
    nlohmann::json light;
    nlohmann::json renderSetting;
};

// `motif` is the quest motif (0 Grass to 8 Arena) of field, battle, village and town stages, the
// farm number of a farm and the home stage type (0 Smithy to 3 MonsterDescription) of a home.
StageFiles Stage(const std::string& prefix, eStageKind kind, int motif);

// An option model of a stage (the arena's decoration of a world): banners on poles around the
// middle that turn to the camera, coloured by the option number.
nlohmann::json StageOption(const std::string& prefix, int option);

}  // namespace placeholder
