#pragma once

#include <cstdint>
#include <vector>

#include "quest/runtime/QuestObjectAIWork.h"
#include "quest/runtime/QuestVector2Int.h"

// A cheapest 4-connected path under one object's cell costs, cut to what its move power pays.
// Manhattan estimate, an open list kept in insertion order, closed cells that can reopen, and a
// coin toss between open cells of equal score. Nodes live in per-cell arrays, so finding a cell's
// node costs nothing; the order of the open list, and so every draw, is that of a plain list.
class QuestObjectAIAStar {
public:
    struct Node {
        int x = 0;
        int y = 0;
        int cost = 0;
        int dist = 0;
        int parent = -1;  // cell index of the node it was reached from; -1 for the start
        int Score() const { return cost + dist; }
        void UpdateParam(int cost_, int dist_, int parent_) {
            cost = cost_;
            dist = dist_;
            parent = parent_;
        }
    };

    void Init();
    void SeachRoute(std::vector<QuestVector2Int>& route, int move_pow, const QuestObjectAIWork& work, int ex,
                    int ey);
    void SeachRoute(std::vector<QuestVector2Int>& route, int move_pow, const QuestObjectAIWork& work, int bx,
                    int by, int ex, int ey);
    // The goal's node, or none.
    const Node* SeachRouteNode(const QuestObjectAIWork& work, int bx, int by, int ex, int ey);

    // Cells expanded by the last search (benches read it).
    int LastExpansions() const { return m_Expansions; }

private:
    static constexpr std::uint8_t kOpen = 1;
    static constexpr std::uint8_t kClosed = 2;

    int GetMinScoreNode() const;  // position in the open list, or -1
    void CreateNode(const QuestObjectAIWork& work, int parent, int x, int y, QuestVector2Int goal);
    Node& At(int cell) { return m_Nodes[static_cast<std::size_t>(cell)]; }

    int m_Width = 0;
    std::vector<Node> m_Nodes;
    std::vector<std::uint32_t> m_Stamp;  // a node is of this search when its stamp is m_Search
    std::vector<std::uint8_t> m_State;
    std::uint32_t m_Search = 0;
    std::vector<int> m_OpenList;  // cell indexes, in the order a plain list would hold them
    std::vector<QuestVector2Int> m_Route;
    int m_Expansions = 0;
};
