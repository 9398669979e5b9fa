#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

// Small look-ups the home windows share: nodes by path or by name below a window and their texts.
class HomeWindowUtil {
public:
    // The node at `path` below `root` (none when either is missing).
    static engine::GameObject* Child(engine::GameObject* root, std::string_view path);
    // The first node named `name` in a depth-first search from `root` itself.
    static engine::GameObject* FindDeep(engine::GameObject* root, std::string_view name);
    // Writes the text of the node at `path`; false when there is no text there.
    static bool SetText(engine::GameObject* root, std::string_view path, const std::string& text);
    static std::string GetText(engine::GameObject* root, std::string_view path);
    static void SetActive(engine::GameObject* root, std::string_view path, bool active);
};
