#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/render/Mesh.h"

// Placeholder 3D content for the download tree: monster bodies built from simple solids with the
// nodes the game looks up, animator controllers with a state per motion, and stages per motif.
// Everything is data the engine reads (object templates with meshes in place, controller JSON);
// the same arguments always give the same JSON.
namespace placeholder {

// A mesh as a template field value.
nlohmann::json MeshJson(const engine::Mesh& mesh);

// The model of a monster, a template named `modelName`. The body's build comes from the name's
// race ("wo_ad0001": a grown wolf), its colours from the element and the model number.
nlohmann::json MonsterModel(const std::string& modelName, int element);

// The body and accent colours of that model, for pictures of it.
std::pair<engine::Color, engine::Color> MonsterColors(const std::string& modelName, int element);

// The animator controller of a monster race (AssetBundleMgr::eRace 0 to 17).
nlohmann::json MonsterController(int race);

// A food of the feeding screens: a small shape whose colour and form follow its name.
nlohmann::json FoodModel(const std::string& modelName);

// The camera paths of the quest inset view: 3 idle views (looping) and 6 travelling shots (played
// once), chosen by the trigger "Idle" or "Move" and the integer "Random", on the camera rig.
// `framing`: 0 close (children and walkers), 1 high (fliers), 2 wide (large grown buddies), 3 town
// streets, 4 the farm.
nlohmann::json InsetCameraController(int framing);
// The path of the buddy or of the walking avatar (`side` across the way): standing, or travelling
// along the same way as the travelling shots.
nlohmann::json InsetPathController(float side);

}  // namespace placeholder
