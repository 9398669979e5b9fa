#pragma once

#include <cstdint>

#include "engine/data/Fields.h"

// A map cell or a unit step: x is the column from the left, y the row from the bottom.
struct QuestVector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    FIELDS(x, y)

    friend bool operator==(const QuestVector2Int&, const QuestVector2Int&) = default;
};
