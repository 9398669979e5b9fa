#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"

namespace engine {

// Templates: JSON files under the content root ("Templates/UI/Dialog" reads
// "Templates/UI/Dialog.json") describing a tree of objects:
//
//   { "name": "Dialog", "active": true, "layer": 5, "tag": "Untagged",
//     "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//     "components": [ { "component": "RectTransform", "sizeDelta": [600, 400] },
//                     { "component": "Image", "sprite": "UI/frame", "color": "#ffffffff" } ],
//     "children": [ { ... }, { "template": "Templates/UI/Button", "name": "btn_ok" } ] }
//
// A child with "template" copies that template, then applies its own keys over it (name,
// activity, placement, and components: a type the copy has gets its fields set, another type is
// added). Reference fields name objects by path from the root of the file they are written in.
class Template {
public:
    // The loaded form of a template (a prefab: it never wakes and lives outside every scene),
    // cached per path. None, with the reasons logged, when the file is missing or malformed;
    // unknown component types or fields are logged and skipped.
    static GameObject* Load(std::string_view path);
    // Builds a prefab from a JSON tree (tests, tools); the caller owns the result.
    static GameObject* FromJson(const JsonNode& node, std::string_view source = "json");

    // Copies the template under `parent` (none: a root of the active scene). The copy is named
    // after the template's root + "(Clone)"; Awake of the whole copy has run when this returns.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr,
                                   bool worldPositionStays = false);

    static void ClearCache();
};

}  // namespace engine
