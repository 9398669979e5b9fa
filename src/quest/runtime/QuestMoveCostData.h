#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Result.h"

// The cost of entering a cell, per terrain index of the collision layer. Indexes past the table
// are impassable.
class QuestMoveCostData {
public:
    static constexpr int kTerrainNum = 18;
    static constexpr int COST_MAX = 65535;

    QuestMoveCostData() = default;
    QuestMoveCostData(int moveCostID, const std::array<int, kTerrainNum>& costs)
        : moveCostList(costs), m_moveCostID(moveCostID) {}

    // The table of the monster move-cost master `moveCostID`; a failure names the id when there
    // is no such master.
    static engine::Result<std::shared_ptr<QuestMoveCostData>> Create(int moveCostID);

    int GetMoveCost(std::uint32_t gid) const {
        return gid < static_cast<std::uint32_t>(kTerrainNum) ? moveCostList[gid] : COST_MAX;
    }
    // Lowers one terrain's cost; a higher cost or an index past the table changes nothing.
    void UpdateMinMoveCost(std::uint32_t gid, int moveCost) {
        if (gid < static_cast<std::uint32_t>(kTerrainNum) && moveCost < moveCostList[gid])
            moveCostList[gid] = moveCost;
    }

    int moveCostID() const { return m_moveCostID; }
    void moveCostID(int id) { m_moveCostID = id; }

    std::array<int, kTerrainNum> moveCostList{};

private:
    int m_moveCostID = 0;
};
