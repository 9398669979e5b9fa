/*
 * Finds a path across the map's cells with A* and turns it into single-cell steps the object can
 * pay for. SeachRouteNode runs the search and hands back the goal's node; SeachRoute follows the
 * parent links from there to the start, reverses them and cuts the result at the move power. The
 * per-cell arrays are kept between searches and told apart by a stamp, so a returned node is good
 * only until the next search or Init on the same instance.
 */
#include "quest/runtime/QuestObjectAIAStar.h"

#include <cstdlib>

#include "engine/core/Random.h"

void QuestObjectAIAStar::Init() {
    m_OpenList.clear();
    m_Route.clear();
    m_Nodes.clear();
    m_Stamp.clear();
    m_State.clear();
    m_Search = 0;
}

void QuestObjectAIAStar::SeachRoute(std::vector<QuestVector2Int>& route, int move_pow,
                                    const QuestObjectAIWork& work, int ex, int ey) {
    // The centre is set by QuestObjectAIWork::Prepare, so that has to run for this turn before
    // this overload is used.
    const QuestVector2Int c = work.GetCenter();
    SeachRoute(route, move_pow, work, c.x, c.y, ex, ey);
}

void QuestObjectAIAStar::SeachRoute(std::vector<QuestVector2Int>& route, int move_pow,
                                    const QuestObjectAIWork& work, int bx, int by, int ex, int ey) {
    route.clear();
    if (move_pow < 1) return;
    const Node* node = SeachRouteNode(work, bx, by, ex, ey);
    if (!node) return;
    m_Route.clear();
    // Parent links run from goal to start, so each stored step points backwards. The loop below
    // pops from the back and negates, which gives the steps in walking order.
    while (node->parent >= 0) {
        const Node& parent = At(node->parent);
        m_Route.push_back({parent.x - node->x, parent.y - node->y});
        node = &parent;
    }
    QuestVector2Int p{bx, by};
    int r = move_pow;
    while (!m_Route.empty()) {
        const QuestVector2Int s = -m_Route.back();
        m_Route.pop_back();
        p = p + s;
        // Entering a cell is what costs; the start cell is free. With move_pow 30 and three cells
        // of cost 15, r goes 15, 0, -15, so two steps are kept.
        r -= work.GetCostData(p.x, p.y);
        if (r < 0) break;
        route.push_back(s);
    }
    m_Route.clear();
}

const QuestObjectAIAStar::Node* QuestObjectAIAStar::SeachRouteNode(const QuestObjectAIWork& work, int bx,
                                                                   int by, int ex, int ey) {
    m_Expansions = 0;
    if (bx == ex && by == ey) return nullptr;
    const int w = work.GetWidth();
    const int h = work.GetHeight();
    // An object standing off the map finds no path.
    if (bx < 0 || by < 0 || bx >= w || by >= h) return nullptr;
    const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // The width is compared too, because 4x6 and 6x4 maps have equally many cells but CreateNode
    // indexes by m_Width.
    if (m_Nodes.size() != cells || m_Width != w) {
        m_Width = w;
        m_Nodes.assign(cells, Node{});
        m_Stamp.assign(cells, 0);
        m_State.assign(cells, 0);
        m_Search = 0;
    }
    // Zero is the stamp of an untouched cell, so a search numbered 0 would take every such cell
    // for one already visited.
    if (++m_Search == 0) {  // the stamps wrapped: start them over
        std::fill(m_Stamp.begin(), m_Stamp.end(), 0);
        m_Search = 1;
    }
    m_OpenList.clear();
    const int start = bx + by * w;
    m_Stamp[static_cast<std::size_t>(start)] = m_Search;
    m_State[static_cast<std::size_t>(start)] = kOpen;
    At(start) = Node{bx, by, 0, std::abs(ex - bx) + std::abs(ey - by), -1};
    m_OpenList.push_back(start);
    const QuestVector2Int goal{ex, ey};
    for (;;) {
        const int pos = GetMinScoreNode();
        if (pos < 0) return nullptr;
        const int n = m_OpenList[static_cast<std::size_t>(pos)];
        const Node& node = At(n);
        if (node.x == ex && node.y == ey) return &node;
        m_State[static_cast<std::size_t>(n)] |= kClosed;
        ++m_Expansions;
        CreateNode(work, n, -1, 0, goal);
        CreateNode(work, n, 0, -1, goal);
        CreateNode(work, n, 1, 0, goal);
        CreateNode(work, n, 0, 1, goal);
        // Its place is unchanged: new nodes only ever go to the end.
        m_OpenList.erase(m_OpenList.begin() + pos);
        // Only the open bit goes. The closed bit stays, which lets CreateNode reopen the cell if a
        // cheaper way to it turns up.
        m_State[static_cast<std::size_t>(n)] &= static_cast<std::uint8_t>(~kOpen);
    }
}

int QuestObjectAIAStar::GetMinScoreNode() const {
    if (m_OpenList.empty()) return -1;
    int best = 0;
    int bestScore = m_Nodes[static_cast<std::size_t>(m_OpenList[0])].Score();
    for (std::size_t i = 1; i < m_OpenList.size(); ++i) {
        const int score = m_Nodes[static_cast<std::size_t>(m_OpenList[i])].Score();
        // Equal scores go on to the coin, so later entries are favoured: of three equal ones a
        // fair coin picks the first two with 1/4 each and the last with 1/2.
        if (score > bestScore) continue;
        const bool coin = engine::Random::Range(0, 100) < 50;
        if (score < bestScore || coin) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

void QuestObjectAIAStar::CreateNode(const QuestObjectAIWork& work, int parent, int x, int y,
                                    QuestVector2Int goal) {
    const Node& p = At(parent);
    const int cx = p.x + x;
    const int cy = p.y + y;
    const int c = work.GetCostData(cx, cy);
    // This must stay ahead of the indexing below: a cell off the map costs COST_MAX and returns
    // here, so the index is always within the arrays.
    if (c > QuestMoveCostData::COST_MAX - 1) return;  // impassable, and every cell off the map
    const int cost = p.cost + c;
    const int dist = std::abs(goal.x - cx) + std::abs(goal.y - cy);
    const int cell = cx + cy * m_Width;
    const std::size_t i = static_cast<std::size_t>(cell);
    if (m_Stamp[i] != m_Search) {
        m_Stamp[i] = m_Search;
        m_State[i] = kOpen;
        At(cell) = Node{cx, cy, cost, dist, parent};
        m_OpenList.push_back(cell);
        return;
    }
    Node& node = At(cell);
    // Tested before the closed bit, since a reopened cell carries both. It is updated in place, so
    // no cell is listed twice.
    if (m_State[i] & kOpen) {
        if (cost + dist < node.Score()) node.UpdateParam(cost, dist, parent);
        return;
    }
    if (m_State[i] & kClosed) {
        if (cost + dist >= node.Score()) return;
        node.UpdateParam(cost, dist, parent);
        m_State[i] |= kOpen;
        m_OpenList.push_back(cell);
    }
}
