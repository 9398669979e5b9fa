#pragma once

#include <cstdint>
#include <string>

#include "engine/data/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// A map cell or a unit step: x is the column from the left, y the row from the bottom.
struct QuestVector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    FIELDS(x, y)

    constexpr QuestVector2Int() = default;
    constexpr QuestVector2Int(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    constexpr bool Equals(QuestVector2Int v) const { return x == v.x && y == v.y; }
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
    // The cell's world point on the ground: the map row runs along world z.
    engine::Vector3 ToVector3() const { return {static_cast<float>(x), 0.0f, static_cast<float>(y)}; }
    engine::Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    friend constexpr QuestVector2Int operator+(QuestVector2Int a, QuestVector2Int b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr QuestVector2Int operator-(QuestVector2Int a, QuestVector2Int b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr QuestVector2Int operator-(QuestVector2Int a) { return {-a.x, -a.y}; }
    friend bool operator==(const QuestVector2Int&, const QuestVector2Int&) = default;
};
