/*
 * Checks how map objects that act on their own find their way, from the reach map and the routes
 * read off it up to whole turns on a built map. The lower tests feed hand-drawn maps to
 * QuestObjectAIWork and QuestObjectAIAStar and compare costs, steps and end cells. The A* search
 * takes its costs from a work object, so that one has to be prepared on the same map first. The
 * turn tests build a generator and play prepare, decide and walk in that order. Routes are lists
 * of single-cell steps, and equal choices are drawn from engine::Random, so tests that need
 * repeatable routes set its seed or state.
 */
#include <gtest/gtest.h>

#include <climits>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "quest/runtime/QuestMainInfo.h"
#include "quest/runtime/QuestObjectAI.h"
#include "quest/runtime/QuestObjectAIAStar.h"
#include "quest/runtime/QuestObjectAICalc_Patrol.h"
#include "quest/runtime/QuestObjectAIWork.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectFixture.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMover.h"

namespace {

using questfixture::Collision;
using questfixture::D;
using questfixture::kCollideFirstGID;
using questfixture::L;
using questfixture::MakeMap;
using questfixture::Obj;
using questfixture::R;
using questfixture::Route;
using questfixture::U;

class QuestObjectAITest : public QuestObjectTest {
protected:
    // A reach map of table `costID` over `rows`, prepared from (x, y) with power pow.
    QuestObjectAIWork Work(const TiledMapData& map, int pow, int x, int y, int costID = 1) {
        QuestObjectAIWork work;
        // Under cost table 1 a '.' cell costs 15 to enter and a ',' cell costs 10; the expected
        // numbers in the tests below rest on these two prices.
        work.Init(Collision(map), kCollideFirstGID, *QuestMoveCostData::Create(costID));
        work.Prepare(pow, x, y);
        return work;
    }
    // Runs whole turns: Prepare on all, the player's destination set by hand, Calc on the others,
    // then every route walked.
    void Turn(QuestObjectGenerator& gen, QuestVector2Int playerGoal) {
        // The player's goal is put in place before any Calc, because the chasers aim at it. All
        // Calc calls finish before the first Move, so nobody decides on a cell that another has
        // reached by walking in this same turn.
        for (auto* e : gen.All()) e->Prepare();
        gen.Player()->Mover().SetPosition(playerGoal.x, playerGoal.y);
        QuestMainInfo info;
        info.questObj = &gen;
        for (auto* e : gen.Other()) e->Calc(info);
        // Move is called until it returns false, which means the object's route is used up;
        // stopping earlier would leave it between its start and its destination.
        for (auto* e : gen.Other())
            while (e->Move()) {
            }
    }
    QuestObjectGenerator* Build(TiledMapData& map) {
        auto* gen = engine::GameObject::Create("Gen")->AddComponent<QuestObjectGenerator>();
        auto r = gen->Create(map, nullptr);
        EXPECT_TRUE(r) << r.Error();
        // Entry hands each object the collision layer and its first GID, so it has to come before
        // the first turn, where routes are worked out over that layer.
        for (auto* e : gen->All()) e->Entry(Collision(map), kCollideFirstGID);
        return gen;
    }
};

// Adds up the cost of every cell stepped into. The position moves before the cost is read, so the
// starting cell is never charged, which matches how the reach map and the A* search spend power.
int RouteCost(const QuestObjectAIWork& work, QuestVector2Int from, const Route& route) {
    int cost = 0;
    for (auto s : route) {
        from = from + s;
        cost += work.GetCostData(from.x, from.y);
    }
    return cost;
}

}  // namespace

TEST_F(QuestObjectAITest, ReachMapHoldsThePowerLeft) {
    TiledMapData map = MakeMap(std::vector<std::string>(7, "......."));
    QuestObjectAIWork work = Work(map, 30, 3, 3);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            // With power 30 and 15 a step, the start holds 30, its neighbours 15 and cells two
            // steps away 0. Zero still counts as reached; only -1 means out of reach, so a test
            // for reachability must not treat 0 as a failure.
            const int d = std::abs(x - 3) + std::abs(y - 3);
            EXPECT_EQ(work.GetData(x, y), d <= 2 ? 30 - 15 * d : -1) << x << "," << y;
        }
    // The reached cells run from 1 to 5 on both axes. Width and height are the difference between
    // the outer cells, 5 - 1 = 4, and not the number of cells, which is 5.
    EXPECT_EQ(work.GetMoveRange().x, 1.0f);
    EXPECT_EQ(work.GetMoveRange().y, 1.0f);
    EXPECT_EQ(work.GetMoveRange().width, 4.0f);
    EXPECT_EQ(work.GetMoveRange().height, 4.0f);
    EXPECT_EQ(work.GetData(-1, 0), -1);
    EXPECT_EQ(work.GetData(7, 0), -1);
    // Walls are walked around; cheaper terrain reaches farther; the start's own cost is not paid.
    TiledMapData walled = MakeMap({"#####", "#,,,#", "#.#.#", "#...#", "#####"});
    // The last string of the map is row y = 0, so the ',' cells lie at y = 3. Going up from (1, 1)
    // leaves 25, then 15, then 5 at (2, 3), too little for another 10.
    QuestObjectAIWork w2 = Work(walled, 40, 1, 1);  // bottom-left inner corner
    EXPECT_EQ(w2.GetData(1, 1), 40);
    EXPECT_EQ(w2.GetData(1, 3), 40 - 15 - 10);
    EXPECT_EQ(w2.GetData(2, 3), 5);
    EXPECT_EQ(w2.GetData(2, 2), -1);  // the wall
    EXPECT_EQ(w2.GetData(3, 3), -1);  // 15 + 10 + 10 + 10 round, or 15 + 15 + 15 below
}

TEST_F(QuestObjectAITest, TrimRouteCutsLoops) {
    TiledMapData map = MakeMap(std::vector<std::string>(7, "......."));
    QuestObjectAIWork work = Work(map, 60, 3, 3);
    struct Case {
        Route in, out;
        bool result;
    };
    // A repeated cell cuts out the steps between its two visits: R, R, L comes back to the cell
    // after the first R, so only that R is left. The result is true only when the whole route ends
    // where it began; an empty route gives false.
    const std::vector<Case> cases = {
        {{}, {}, false},
        {{R, U, D, L, U}, {R, L, U}, false},  // the detour through the start stays
        {{R, R, L}, {R}, false},
        {{R, U, L, D}, {}, true},  // back at the start
        {{U, R, D, L, U, U}, {U, U}, false},
    };
    for (const Case& c : cases) {
        Route r = c.in;
        EXPECT_EQ(work.TrimRoute(r, 0, 0), c.result);
        EXPECT_EQ(r, c.out);
    }
}

TEST_F(QuestObjectAITest, SeachRouteReadsACheapestRouteOffTheMap) {
    TiledMapData map = MakeMap({".....", ".###.", ".....", "....."});
    QuestObjectAIWork work = Work(map, 90, 0, 0);
    Route route{R};
    EXPECT_FALSE(work.SeachRoute(route, 9, 9));  // off the map: untouched
    EXPECT_EQ(route, (Route{R}));
    EXPECT_FALSE(work.SeachRoute(route, 2, 2));  // a wall
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        engine::Random::InitState(seed);
        // The only gap on the near side of the wall is at x = 0, so the cheapest route takes five
        // steps and costs 75. The map holds 90 - 75 = 15 at the goal, and the route has to agree
        // with that for each seed.
        ASSERT_TRUE(work.SeachRoute(route, 2, 3));
        EXPECT_EQ(work.CalcTargetPosition(route), (QuestVector2Int{2, 3}));
        EXPECT_EQ(work.CalcRouteCost(route), 90 - work.GetData(2, 3));
    }
    // The start as goal is a success with an empty route, so callers can tell it from a failure by
    // the return value alone. The steps left from the previous search must be cleared.
    ASSERT_TRUE(work.SeachRoute(route, 0, 0));
    EXPECT_TRUE(route.empty());
}

TEST_F(QuestObjectAITest, AStarCases) {
    TiledMapData map = MakeMap({"......", "......", "...#..", "......"});
    struct Case {
        const char* what;
        int pow;
        QuestVector2Int from, to;
        int steps;
    };
    // Each step costs 15 here. Power 44 pays two steps and leaves 14 unused, while 45 pays exactly
    // three. A goal that cannot be entered gives no steps at all, not a walk to the nearest cell.
    // The way round the wall from (2, 1) to (4, 1) takes four steps.
    const std::vector<Case> cases = {
        {"start is goal", 45, {0, 0}, {0, 0}, 0},
        {"no power", 0, {0, 0}, {3, 0}, 0},
        {"power 30 pays two of three", 30, {0, 0}, {3, 0}, 2},
        {"power 44 pays two", 44, {0, 0}, {3, 0}, 2},
        {"power 45 pays all three", 45, {0, 0}, {3, 0}, 3},
        {"goal on a wall", 900, {0, 1}, {3, 1}, 0},
        {"goal off the map", 900, {0, 0}, {9, 0}, 0},
        {"around the wall", 900, {2, 1}, {4, 1}, 4},
    };
    // Power 0 is enough, since the A* search gets its own power as an argument and this object is
    // used for its cell costs.
    QuestObjectAIWork work = Work(map, 0, 0, 0);
    QuestObjectAIAStar astar;
    astar.Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The route starts with two stale steps, so a search that finds nothing must empty it to
        // pass the cases that expect zero steps.
        Route route{U, U};
        astar.SeachRoute(route, c.pow, work, c.from.x, c.from.y, c.to.x, c.to.y);
        EXPECT_EQ(static_cast<int>(route.size()), c.steps);
        QuestVector2Int p = c.from;
        for (auto s : route) {
            p = p + s;
            EXPECT_LT(work.GetCostData(p.x, p.y), QuestMoveCostData::COST_MAX);
        }
        EXPECT_LE(RouteCost(work, c.from, route), std::max(c.pow, 0));
    }
}

// Ties are tossed: equally cheap paths do not always come out the same, yet a seed repeats them.
TEST_F(QuestObjectAITest, AStarTossesBetweenEqualPathsDeterministically) {
    TiledMapData map = MakeMap(std::vector<std::string>(6, "......"));
    QuestObjectAIWork work = Work(map, 0, 0, 0);
    QuestObjectAIAStar astar;
    astar.Init();
    std::set<std::vector<std::pair<int, int>>> seen;
    // The goal lies four cells right and four up, so every shortest path has 8 steps and there are
    // 70 of them to choose from. One search object serves all runs, so the equal results for seed
    // 7 also show that earlier searches leave no trace.
    auto run = [&](std::uint32_t seed) {
        engine::Random::InitState(seed);
        Route route;
        astar.SeachRoute(route, 1000, work, 0, 0, 4, 4);
        EXPECT_EQ(route.size(), 8u);
        std::vector<std::pair<int, int>> key;
        for (auto s : route) key.push_back({s.x, s.y});
        return key;
    };
    for (std::uint32_t seed = 1; seed <= 20; ++seed) seen.insert(run(seed));
    EXPECT_GT(seen.size(), 1u);
    EXPECT_EQ(run(7), run(7));
}

// On random maps every route is walkable, within power, and no dearer than the cheapest route a
// plain uniform-cost search finds cut to the same power.
TEST_F(QuestObjectAITest, AStarRoutesAreWalkableAffordableAndCheapest) {
    engine::Random::InitState(2024);
    const char kinds[] = {'.', '.', '.', ',', ',', '#', 'z'};
    QuestObjectAIAStar astar;
    astar.Init();
    for (int trial = 0; trial < 200; ++trial) {
        const int w = engine::Random::Range(3, 16), h = engine::Random::Range(3, 16);
        std::vector<std::string> rows(static_cast<std::size_t>(h),
                                      std::string(static_cast<std::size_t>(w), '.'));
        // Repeated entries act as weights: of seven draws on average three give '.', two ',', one
        // '#' and one 'z'.
        for (auto& row : rows)
            for (auto& ch : row) ch = kinds[engine::Random::Range(0, 7)];
        TiledMapData map = MakeMap(rows);
        QuestObjectAIWork work = Work(map, 0, 0, 0, engine::Random::Range(0, 4) == 0 ? 7 : 1);
        // Start and goal may coincide or fall on a cell that cannot be entered; the check for an
        // empty route further down covers such trials.
        const QuestVector2Int from{engine::Random::Range(0, w), engine::Random::Range(0, h)};
        const QuestVector2Int to{engine::Random::Range(0, w), engine::Random::Range(0, h)};
        const int pow = engine::Random::Range(0, 120);
        SCOPED_TRACE(trial);
        // The power only cuts the path: the same draws give the whole path with power to spare.
        const engine::Random::State state = engine::Random::GetState();
        Route route, whole;
        astar.SeachRoute(route, pow, work, from.x, from.y, to.x, to.y);
        // The first search may use up random draws. Putting the state back makes the second toss
        // its ties alike, so the two routes can be compared step by step and not only by cost.
        engine::Random::SetState(state);
        astar.SeachRoute(whole, 1 << 30, work, from.x, from.y, to.x, to.y);

        // Dijkstra from the start over the same costs.
        std::vector<int> dist(static_cast<std::size_t>(w * h), INT_MAX);
        using Item = std::pair<int, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        dist[static_cast<std::size_t>(from.x + from.y * w)] = 0;
        open.push({0, from.x + from.y * w});
        while (!open.empty()) {
            auto [d, i] = open.top();
            open.pop();
            // A cell is pushed again whenever a cheaper way to it turns up, so older, dearer
            // entries stay in the queue and are skipped here.
            if (d > dist[static_cast<std::size_t>(i)]) continue;
            const int x = i % w, y = i / w;
            for (auto s : {L, D, R, U}) {
                const int c = work.GetCostData(x + s.x, y + s.y);
                // This has to stand before the index is worked out: a neighbour off the map must
                // read as COST_MAX or more, or x = -1 would turn into the last cell of the row
                // below.
                if (c >= QuestMoveCostData::COST_MAX) continue;
                const int j = x + s.x + (y + s.y) * w;
                if (d + c < dist[static_cast<std::size_t>(j)]) {
                    dist[static_cast<std::size_t>(j)] = d + c;
                    open.push({d + c, j});
                }
            }
        }
        const int best = dist[static_cast<std::size_t>(to.x + to.y * w)];
        // No steps are due when start and goal are the same, when the search above never reached
        // the goal, or when there is no power.
        if (from == to || best == INT_MAX || pow < 1) {
            EXPECT_TRUE(route.empty());
            continue;
        }
        QuestVector2Int p = from;
        int spent = 0;
        for (auto s : whole) {
            ASSERT_EQ(std::abs(s.x) + std::abs(s.y), 1);
            p = p + s;
            ASSERT_LT(work.GetCostData(p.x, p.y), QuestMoveCostData::COST_MAX);
            spent += work.GetCostData(p.x, p.y);
        }
        EXPECT_EQ(p, to);
        EXPECT_EQ(spent, best);
        // The cut: the longest beginning of the path that the power pays.
        std::size_t n = 0;
        int paid = 0;
        // Counting stops at the first step that cannot be paid, even if a later one is cheaper.
        // With step costs 15, 10, 15 and power 30, two steps are paid for 25 and the third would
        // make 40.
        for (p = from; n < whole.size(); ++n) {
            const QuestVector2Int q = p + whole[n];
            if (paid + work.GetCostData(q.x, q.y) > pow) break;
            paid += work.GetCostData(q.x, q.y);
            p = q;
        }
        EXPECT_EQ(route, Route(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n)));
        EXPECT_LE(RouteCost(work, from, route), pow);
    }
}

TEST_F(QuestObjectAITest, ChaserHeadsForThePlayersDestinationWithinRange) {
    for (auto [range, gap, moves] : std::vector<std::tuple<int, int, bool>>{
             {12, 13, false}, {12, 12, true}, {5, 6, false}, {5, 5, true}}) {
        SCOPED_TRACE(std::to_string(range) + "/" + std::to_string(gap));
        TiledMapData map = MakeMap(
            std::vector<std::string>(3, std::string(20, '.')),
            {{"Player", 0, 0, 0, {}}, {"E", 1, 0, 1, {{"Move", "2"}, {"AI", range == 12 ? "0" : "3,5"}}}});
        QuestObjectGenerator* gen = Build(map);
        // The player starts at (0, 0), right beside the chaser at (0, 1), and its goal lies
        // exactly gap cells along the chaser's row. The rows that expect no move therefore hold
        // only if the range is measured to the goal, and a distance equal to the range still
        // counts as inside.
        Turn(*gen, {gap, 1});
        EXPECT_EQ(gen->Find("E")->Mover().Position(),
                  (moves ? QuestVector2Int{2, 1} : QuestVector2Int{0, 1}));
        engine::Object::DestroyImmediate(gen->gameObject());
    }
}

TEST_F(QuestObjectAITest, PatrolVisitsItsTargetsAndStopsWhereNoneIsFound) {
    TiledMapData map = MakeMap(std::vector<std::string>(1, std::string(8, '.')),
                               {{"Player", 0, 7, 0, {}},
                                {"Loop", 4, 0, 0, {{"Move", "1"}, {"AI", "1,A,B"}}},
                                {"Once", 4, 0, 0, {{"Move", "1"}, {"AI", "2,B"}}},
                                {"Empty", 4, 2, 0, {{"Move", "1"}, {"AI", "1"}}},
                                {"A", 4, 1, 0, {}},
                                {"B", 4, 3, 0, {}}});
    QuestObjectGenerator* gen = Build(map);
    auto at = [&](const char* n) { return gen->Find(n)->Mover().Position().x; };
    std::vector<int> loop, once;
    for (int t = 0; t < 6; ++t) {
        Turn(*gen, {7, 0});
        loop.push_back(at("Loop"));
        once.push_back(at("Once"));
        EXPECT_EQ(at("Empty"), 2);
    }
    // Loop walks one cell a turn to A at 1, on to B at 3 and back again, while Once stays when it
    // reaches B. Loop also ends turns on cell 2, where Empty stands, so these objects do not block
    // each other.
    EXPECT_EQ(loop, (std::vector<int>{1, 2, 3, 2, 1, 2}));
    EXPECT_EQ(once, (std::vector<int>{1, 2, 3, 3, 3, 3}));
    // A target taken off the turn list stops its patroller.
    auto& other = gen->Other();
    // Other() gives the list itself and not a copy, so erasing here changes what the generator
    // uses in later turns.
    other.erase(std::find(other.begin(), other.end(), gen->Find("A")));
    Turn(*gen, {7, 0});
    // The position is taken after one turn without the target, so only the turn after that has to
    // leave the patroller in place.
    const int stopped = at("Loop");
    Turn(*gen, {7, 0});
    EXPECT_EQ(at("Loop"), stopped);
}
