#pragma once

#include <string>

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

// The animator controller of a monster race (AssetBundleMgr::eRace 0 to 17).
nlohmann::json MonsterController(int race);

}  // namespace placeholder
