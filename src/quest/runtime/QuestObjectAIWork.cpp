/*
 * Floods the map from an object's cell with its move power and answers questions about the result.
 * Init reads the cell costs, Prepare fills the reach map around a centre, and SeachRoute climbs
 * that map from a target back to the centre. Routes are lists of single-cell steps relative to the
 * centre, so the route methods make sense only for the centre of the latest Prepare.
 */
#include "quest/runtime/QuestObjectAIWork.h"

#include <algorithm>
#include <climits>

#include "engine/core/Random.h"

void QuestObjectAIWork::Init(const TiledMapData::Layer* layer, int first_gid,
                             std::shared_ptr<QuestMoveCostData> move_cost_data) {
    // The layer is kept as a plain pointer and read again by RefreshCosts, so it must outlive this
    // object or be replaced by another Init. A null layer gives a 0x0 map on which every lookup is
    // off the map.
    m_Layer = layer;
    m_FirstGID = first_gid;
    m_MoveCostData = std::move(move_cost_data);
    m_Width = layer ? layer->width : 0;
    m_Height = layer ? layer->height : 0;
    m_Work.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), -1);
    m_Route.clear();
    m_Touched.clear();
    RefreshCosts();
}

void QuestObjectAIWork::RefreshCosts() {
    m_Cost.assign(m_Work.size(), QuestMoveCostData::COST_MAX);
    if (!m_Layer) return;
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            m_Cost[static_cast<std::size_t>(x + y * m_Width)] =
                CalcRouteCost(m_Layer->GetGID(x, y) - static_cast<std::uint32_t>(m_FirstGID));
}

int QuestObjectAIWork::CalcRouteCost(std::uint32_t gid) const {
    return m_MoveCostData ? m_MoveCostData->GetMoveCost(gid) : QuestMoveCostData::COST_MAX;
}

void QuestObjectAIWork::Prepare(int pow, int x, int y) {
    // Only the cells the last fill reached hold a value: clearing those is clearing the map.
    for (int i : m_Touched) m_Work[static_cast<std::size_t>(i)] = -1;
    m_Touched.clear();
    // The centre cell itself receives the full pow, as standing on it costs nothing.
    PrepareWork(pow, x, y);
    m_Center = {x, y};
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (int i : m_Touched) {
        const int cx = i % m_Width, cy = i / m_Width;
        minX = std::min(minX, cx);
        maxX = std::max(maxX, cx);
        minY = std::min(minY, cy);
        maxY = std::max(maxY, cy);
    }
    if (minX > maxX)
        m_MoveRange = {};  // nothing reachable: the object stands off the map
    else
        m_MoveRange = {static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX),
                       static_cast<float>(maxY - minY)};
}

void QuestObjectAIWork::PrepareWork(int n, int x, int y) {
    // Depth first; the last neighbour continues in this frame instead of recursing.
    for (;;) {
        if (n < 0) return;
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
        int& cell = m_Work[static_cast<std::size_t>(x + y * m_Width)];
        // Goes on only where this way leaves more power than an earlier one. That keeps the best
        // value per cell and also ends the fill on terrain of cost 0, where n would never fall.
        // With n 30 and costs of 15, the cells outwards get 30, 15, 0.
        if (cell >= n) return;
        // A cell may be raised several times but is below zero only at the first visit, so it is
        // listed once.
        if (cell < 0) m_Touched.push_back(x + y * m_Width);
        cell = n;
        PrepareWork(n - GetCostData(x - 1, y), x - 1, y);
        PrepareWork(n - GetCostData(x, y - 1), x, y - 1);
        PrepareWork(n - GetCostData(x + 1, y), x + 1, y);
        n -= GetCostData(x, y + 1);
        y += 1;
    }
}

// Sums the cost of each cell entered, without the centre. A step that leaves the map adds
// COST_MAX.
int QuestObjectAIWork::CalcRouteCost(const std::vector<QuestVector2Int>& route) const {
    QuestVector2Int p = m_Center;
    int cost = 0;
    for (const auto& s : route) {
        p = p + s;
        cost += GetCostData(p.x, p.y);
    }
    return cost;
}

QuestVector2Int QuestObjectAIWork::CalcTargetPosition(const std::vector<QuestVector2Int>& route) const {
    QuestVector2Int p = m_Center;
    for (const auto& s : route) p = p + s;
    return p;
}

bool QuestObjectAIWork::TrimRoute(std::vector<QuestVector2Int>& route, int, int) const {
    if (route.empty()) return false;
    std::vector<QuestVector2Int> cells;
    cells.reserve(route.size());
    QuestVector2Int p = m_Center;
    for (const auto& s : route) {
        p = p + s;
        cells.push_back(p);
    }
    // Ending where it began means no move at all. This is the one case that returns true; cutting
    // loops below still returns false.
    if (cells.back() == m_Center) {
        route.clear();
        return true;
    }
    // Cuts loops by jumping from each cell to its last visit. Steps right, up, down, right pass
    // (1,0), (1,1), (1,0), (2,0) from a centre at (0,0); the middle two are removed and the route
    // still ends at (2,0). Steps and cells are erased together to keep their indexes matched.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::size_t j = cells.size() - 1;
        while (j > i && cells[j] != cells[i]) --j;
        if (j == i) continue;
        route.erase(route.begin() + static_cast<std::ptrdiff_t>(i + 1),
                    route.begin() + static_cast<std::ptrdiff_t>(j + 1));
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i + 1),
                    cells.begin() + static_cast<std::ptrdiff_t>(j + 1));
    }
    return false;
}

bool QuestObjectAIWork::SeachRoute(std::vector<QuestVector2Int>& route, int nx, int ny) {
    // An unreachable target leaves the caller's route as it was, and so does giving up below. A
    // target on the centre succeeds with an empty route.
    if (GetData(nx, ny) < 0) return false;
    m_Route.clear();
    QuestVector2Int d{-1, 0};
    QuestVector2Int n{nx, ny};
    // Every step climbs while costs are positive; terrain of cost 0 could make a plateau to
    // wander on, so the walk gives up after as many steps as the map has cells.
    std::size_t steps = 0;
    while (n != m_Center) {
        if (++steps > m_Work.size()) {
            m_Route.clear();
            return false;
        }
        // The neighbour with the most power left is the one the cheapest way came through, since
        // entering the current cell costs the same from any side. The previous direction is tried
        // first.
        int best = GetData(n.x + d.x, n.y + d.y);
        QuestVector2Int c = d;
        for (int k = 0; k < 3; ++k) {
            // A quarter turn: from (-1,0) it gives (0,-1), (1,0) and (0,1), so the three remaining
            // neighbours are covered.
            c = {-c.y, c.x};
            const int v = GetData(n.x + c.x, n.y + c.y);
            if (v < best) continue;
            const bool coin = engine::Random::Range(0, 100) < 50;  // drawn on a rise as well
            if (v > best || coin) {
                d = c;
                best = v;
            }
        }
        m_Route.push_back(d);
        n = n + d;
    }
    route.clear();
    while (!m_Route.empty()) {
        // The walk went from target to centre, so the steps are taken last to first and negated.
        route.push_back(-m_Route.back());
        m_Route.pop_back();
    }
    return true;
}
