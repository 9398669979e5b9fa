/*
 * Turns a colour name from an event script into an engine colour by scanning a small fixed table.
 */
#include "quest/runtime/QuestEventColor.h"

#include <array>
#include <utility>

namespace quest_event {

engine::Color NameToColor(std::string_view color_name) {
    using engine::Color;
    static constexpr std::array<std::pair<std::string_view, Color>, 10> c_names = {{
        {"white", Color::white},
        {"red", Color::red},
        {"black", Color::black},
        {"gray", Color::gray},
        {"green", Color::green},
        {"brue", Color::blue},
        {"cyan", Color::cyan},
        {"yellow", Color::yellow},
        {"magenta", Color::magenta},
        {"clear", Color::clear},
    }};
    // The match is exact and case-sensitive: "Red" does not match "red" and falls through to
    // white.
    for (const auto& [name, colour] : c_names)
        if (name == color_name) return colour;
    return Color::white;
}

}  // namespace quest_event
