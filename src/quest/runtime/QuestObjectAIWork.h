#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "quest/runtime/QuestMoveCostData.h"
#include "quest/runtime/QuestVector2Int.h"
#include "quest/runtime/TiledMapData.h"

// The reach map of one object for one turn: for every cell the move power left on arriving there
// the cheapest way, or -1 when it cannot be reached this turn.
class QuestObjectAIWork {
public:
    void Init(const TiledMapData::Layer* layer, int first_gid,
              std::shared_ptr<QuestMoveCostData> move_cost_data);
    void Prepare(int pow, int x, int y);

    int GetData(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return -1;
        return m_Work[static_cast<std::size_t>(x + y * m_Width)];
    }
    const std::vector<int>& GetData() const { return m_Work; }
    // The cost of entering (x, y) under the object's table; COST_MAX off the map.
    int GetCostData(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return QuestMoveCostData::COST_MAX;
        return m_Cost[static_cast<std::size_t>(x + y * m_Width)];
    }
    int CalcRouteCost(std::uint32_t gid) const;
    int CalcRouteCost(const std::vector<QuestVector2Int>& route) const;
    QuestVector2Int CalcTargetPosition(const std::vector<QuestVector2Int>& route) const;
    bool TrimRoute(std::vector<QuestVector2Int>& route, int nx, int ny) const;
    bool SeachRoute(std::vector<QuestVector2Int>& route, int nx, int ny);

    QuestVector2Int GetCenter() const { return m_Center; }
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    engine::Rect GetMoveRange() const { return m_MoveRange; }
    const std::shared_ptr<QuestMoveCostData>& GetMoveCostData() const { return m_MoveCostData; }
    // Rereads every cell's cost from the layer and the table: Init does, and whoever changes
    // either afterwards.
    void RefreshCosts();

private:
    void PrepareWork(int n, int x, int y);

    const TiledMapData::Layer* m_Layer = nullptr;
    int m_FirstGID = 0;
    int m_Width = 0;
    int m_Height = 0;
    std::vector<int> m_Work;
    std::vector<int> m_Cost;     // cell costs, read once: the fill and the search ask for them often
    std::vector<int> m_Touched;  // the cells the last fill reached
    std::vector<QuestVector2Int> m_Route;
    QuestVector2Int m_Center;
    std::shared_ptr<QuestMoveCostData> m_MoveCostData;
    engine::Rect m_MoveRange;
};
