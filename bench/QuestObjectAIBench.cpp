// Quest object AI on the largest demo map (64 x 64): A* chase queries (goal within 12 cells,
// move power 30 to 45), the worst case (an unreachable goal: every reachable cell is searched),
// and one quest turn of AI for 20 chasers and 10 patrollers (reach maps and routes).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchData.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterMoveMasterInfo.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "quest/runtime/QuestMainInfo.h"
#include "quest/runtime/QuestObjectAIAStar.h"
#include "quest/runtime/QuestObjectAIWork.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMover.h"
#include "quest/runtime/TiledMapData.h"

namespace {

// Relative to bench::SourceRoot(). The unreachable-goal benchmark takes (32, 32) as the middle and
// the labels say 64x64, so a map of another size needs those changed too.
const char* const kLargestMap = "devdata/maps/Tmx/0048_quest.tmx";

// Road, plain, grass, forest, sand, swamp, shallows, cave; rock and the rest impassable.
void InstallCosts() {
    // Installs a list holding a single cost row. Its ID of 1 is the one MakeWork asks for, so the
    // two must change together.
    auto m = std::make_shared<MonsterMoveCostMasterInfo>();
    m->moveCostID = 1;
    // Pointers to the separately named fields let one loop fill them by index: f[3] is moveCost04
    // and gets 20, f[8] is moveCost09 and gets COST_MAX.
    int* f[] = {&m->moveCost01, &m->moveCost02, &m->moveCost03, &m->moveCost04, &m->moveCost05,
                &m->moveCost06, &m->moveCost07, &m->moveCost08, &m->moveCost09, &m->moveCost10,
                &m->moveCost11, &m->moveCost12, &m->moveCost13, &m->moveCost14, &m->moveCost15,
                &m->moveCost16, &m->moveCost17, &m->moveCost18};
    const int costs[] = {10, 15, 15, 20, 15, 25, 30, 15};
    // The test on i also guards the array, since costs has entries for the first eight fields
    // only.
    for (int i = 0; i < 18; ++i) *f[i] = i < 8 ? costs[i] : MonsterMoveCostMasterInfo::COST_MAX;
    auto list = std::make_shared<std::vector<std::shared_ptr<MonsterMoveCostMasterInfo>>>();
    list->push_back(m);
    MonsterDataManager::Instance()->SetMonsterMoveCostMasterInfoList(list);
}

// Everything a benchmark here needs before it can search: a running headless application, the cost
// masters and the loaded map. The collide pointer is obtained from map and owns nothing, so use it
// only while this World is alive.
struct World {
    std::unique_ptr<engine::Application> app;
    TiledMapData map;
    const TiledMapData::Layer* collide = nullptr;
    int firstGID = 0;

    World() {
        engine::ApplicationOptions options;
        options.fixedDt = true;
        options.headless = true;
        app = std::make_unique<engine::Application>(options);
        // The scene has to be registered before Start can name it. It has no builder, as the
        // benchmarks create what they need themselves.
        app->Scenes().Register("Empty", nullptr);
        app->Start("Empty");
        InstallCosts();
        map.LoadXml(bench::ReadFile(bench::SourceRoot() / kLargestMap), kLargestMap);
        map.GetLayer("__Collision", collide);
        const TiledMapData::TileSet* set = nullptr;
        // A negative result means the tile set was not found. set is then left unread and firstGID
        // keeps its 0.
        if (map.GetTileSet("collide", set) >= 0) firstGID = set->firstGID;
    }
};

struct Query {
    QuestVector2Int from, to;
    int pow;
};

// Start and goal on walkable cells, the goal within 12 cells of the start.
std::vector<Query> ChaseQueries(const QuestObjectAIWork& work, int n) {
    // A fixed seed gives the same queries on every run, so timings can be compared between builds.
    engine::Random::InitState(48);
    std::vector<Query> out;
    const int w = work.GetWidth(), h = work.GetHeight();
    // Draws pairs and throws away the unsuitable ones until n are kept. The map must have walkable
    // cells close to each other, or the loop would not end.
    while (static_cast<int>(out.size()) < n) {
        QuestVector2Int a{engine::Random::Range(0, w), engine::Random::Range(0, h)};
        QuestVector2Int b{a.x + engine::Random::Range(-12, 13), a.y + engine::Random::Range(-12, 13)};
        // The offsets cover a square of -12 to 12 each way, and this cuts it to a diamond: (7, 5)
        // makes 12 and is kept, (7, 6) makes 13 and is dropped. A goal equal to the start is
        // dropped as well.
        if (std::abs(b.x - a.x) + std::abs(b.y - a.y) > 12 || a == b) continue;
        // The goal is not clamped to the map, so a start at x = 2 with an offset of -5 asks for x
        // = -3. This test counts on GetCostData reporting COST_MAX or more for such cells.
        if (work.GetCostData(a.x, a.y) >= QuestMoveCostData::COST_MAX ||
            work.GetCostData(b.x, b.y) >= QuestMoveCostData::COST_MAX)
            continue;
        out.push_back({a, b, engine::Random::Range(30, 46)});
    }
    return out;
}

QuestObjectAIWork MakeWork(const World& world) {
    QuestObjectAIWork work;
    // The result of Create(1) is dereferenced unchecked, so the cost list must be installed
    // already. Taking a World ensures that, as its constructor installs it.
    work.Init(world.collide, world.firstGID, *QuestMoveCostData::Create(1));
    return work;
}

void BM_AStarChaseQuery(benchmark::State& state) {
    World world;
    QuestObjectAIWork work = MakeWork(world);
    const std::vector<Query> queries = ChaseQueries(work, 256);
    QuestObjectAIAStar astar;
    astar.Init();
    std::vector<QuestVector2Int> route;
    std::vector<double> us;
    std::size_t i = 0;
    long expansions = 0;
    for (auto _ : state) {
        // Cycles through the 256 prepared queries, the 257th iteration repeating the first.
        // Drawing them beforehand keeps the random numbers out of the measurement.
        const Query& q = queries[i++ % queries.size()];
        // Each search is timed on its own because the library reports only an average over the
        // loop, and a median needs the single samples.
        const auto t0 = std::chrono::steady_clock::now();
        astar.SeachRoute(route, q.pow, work, q.from.x, q.from.y, q.to.x, q.to.y);
        const auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        expansions += astar.LastExpansions();
        benchmark::DoNotOptimize(route.data());
    }
    // Only the middle sample has to be in its sorted place, so a full sort is not needed. With an
    // even count this is the upper of the two middle ones: of 4 samples, the third smallest. With
    // no samples the call does nothing and the counter below becomes 0.
    std::nth_element(us.begin(), us.begin() + static_cast<std::ptrdiff_t>(us.size() / 2), us.end());
    state.counters["median_us"] = us.empty() ? 0.0 : us[us.size() / 2];
    // The expansions were summed over all searches, and kAvgIterations divides by the iterations,
    // giving the mean per query.
    state.counters["expanded"] =
        benchmark::Counter(static_cast<double>(expansions), benchmark::Counter::kAvgIterations);
    state.SetLabel("64x64, goal within 12 cells, power 30-45");
}
BENCHMARK(BM_AStarChaseQuery);

void BM_AStarUnreachableGoal(benchmark::State& state) {
    World world;
    QuestObjectAIWork work = MakeWork(world);
    // From the walkable cell nearest the middle to an impassable cell far from it.
    QuestVector2Int from{-1, -1}, to{-1, -1};
    // Starting values that any cell beats: best lies above every distance on the map, and far lies
    // below 0.
    int best = 1 << 30, far = -1;
    for (int y = 0; y < work.GetHeight(); ++y)
        for (int x = 0; x < work.GetWidth(); ++x) {
            // Steps from (32, 32), so corner (0, 0) is farthest at 64. Both comparisons below are
            // strict, so the first cell scanned wins a tie: (32, 31) is preferred to (31, 32),
            // because row 31 is scanned first.
            const int d = std::abs(x - 32) + std::abs(y - 32);
            if (work.GetCostData(x, y) < QuestMoveCostData::COST_MAX && d < best) {
                best = d;
                from = {x, y};
            }
            if (work.GetCostData(x, y) >= QuestMoveCostData::COST_MAX && d > far) {
                far = d;
                to = {x, y};
            }
        }
    QuestObjectAIAStar astar;
    astar.Init();
    std::vector<QuestVector2Int> route;
    for (auto _ : state) {
        astar.SeachRoute(route, 45, work, from.x, from.y, to.x, to.y);
        benchmark::DoNotOptimize(route.data());
    }
    // Every iteration repeats the same search, so the figure from the last one stands for all and
    // needs no averaging.
    state.counters["expanded"] = astar.LastExpansions();
    state.SetLabel("goal impassable: every reachable cell searched");
}
BENCHMARK(BM_AStarUnreachableGoal)->Unit(benchmark::kMicrosecond);

void BM_AITurn20Chasers10Patrollers(benchmark::State& state) {
    World world;
    // Used only to find walkable cells for placing the crowd. The objects get the collision layer
    // themselves through Entry.
    QuestObjectAIWork probe = MakeWork(world);
    // The demo objects are replaced by a crowd near the player: 20 chasers, 10 patrollers.
    auto& group = world.map.GetObjectGroups().front();
    // Object types are offsets from the first GID of the "object" tile set: with a first GID of
    // 101, the player is 101, chasers and patrollers 102, and way points 105. Without that tile
    // set, counting starts at 1.
    const std::uint32_t objectGID = [&] {
        const TiledMapData::TileSet* set = nullptr;
        return world.map.GetTileSet("object", set) >= 0 ? static_cast<std::uint32_t>(set->firstGID) : 1u;
    }();
    std::vector<QuestVector2Int> cells;
    for (int y = 0; y < probe.GetHeight(); ++y)
        for (int x = 0; x < probe.GetWidth(); ++x)
            if (probe.GetCostData(x, y) < QuestMoveCostData::COST_MAX) cells.push_back({x, y});
    // Fixes the crowd from run to run. The positions also depend on the order of the draws below,
    // so adding or moving a near() call changes the layout.
    engine::Random::InitState(7);
    auto object = [&](std::string name, int type, QuestVector2Int c,
                      std::vector<TiledMapData::Property> props) {
        TiledMapData::ObjectElement e;
        e.name = std::move(name);
        e.gid = objectGID + static_cast<std::uint32_t>(type);
        e.x = static_cast<float>(c.x * world.map.TileWidth());
        // Rows in QuestVector2Int count upwards, while Tiled measures y downwards and anchors a
        // tile object at its bottom edge. On a map 64 high, row 0 becomes 64 tile heights and row
        // 63 becomes 1.
        e.y = static_cast<float>((world.map.Height() - c.y) * world.map.TileHeight());
        e.properties.property = std::move(props);
        return e;
    };
    const QuestVector2Int player = cells[cells.size() / 2];
    // Picks random walkable cells until one is close enough. The centre must itself be in cells,
    // as it is in each call here; then at least that cell qualifies and the search can end. It may
    // return the centre, and objects may share a cell.
    auto near = [&](QuestVector2Int to, int within) {
        for (;;) {
            const QuestVector2Int c =
                cells[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cells.size())))];
            if (std::abs(c.x - to.x) + std::abs(c.y - to.y) <= within) return c;
        }
    };
    group.objElement.clear();
    group.objElement.push_back(object("Player", 0, player, {}));
    for (int i = 0; i < 20; ++i)
        group.objElement.push_back(object("Chaser" + std::to_string(i), 1, near(player, 12),
                                          {{"Move", std::to_string(2 + i % 2)}, {"AI", "0"}}));
    // Each patroller walks between two way points within 12 cells of it.
    for (int i = 0; i < 10; ++i) {
        // The number ties a patroller to its way points by name: for i = 3 the AI property reads
        // "1,WayA3,WayB3", so the names given to the way points must match it exactly.
        const std::string n = std::to_string(i);
        const QuestVector2Int at = near(player, 20);
        group.objElement.push_back(object("WayA" + n, 4, near(at, 12), {}));
        group.objElement.push_back(object("WayB" + n, 4, near(at, 12), {}));
        group.objElement.push_back(
            object("Patrol" + n, 1, at, {{"Move", "3"}, {"AI", "1,WayA" + n + ",WayB" + n}}));
    }
    auto* gen = engine::GameObject::Create("Gen")->AddComponent<QuestObjectGenerator>();
    // Builds from the map as changed above, so the object group has to be complete by now.
    if (!gen->Create(world.map, nullptr)) {
        state.SkipWithError("objects did not build");
        return;
    }
    for (auto* e : gen->All()) e->Entry(world.collide, world.firstGID);
    // Start cells are matched to objects by index, which relies on All() keeping its order and
    // size during the run.
    std::vector<QuestVector2Int> start;
    for (auto* e : gen->All()) start.push_back(e->Mover().Position());
    QuestMainInfo info;
    info.questObj = gen;
    for (auto _ : state) {
        // Every object is prepared before the first one calculates, so no Calc runs beside an
        // object still waiting for its Prepare.
        for (auto* e : gen->All()) e->Prepare();
        for (auto* e : gen->Other()) e->Calc(info);
        // Puts everyone back with the clock stopped, so each iteration measures a turn from the
        // same positions and not from wherever the last one led.
        state.PauseTiming();
        for (std::size_t k = 0; k < gen->All().size(); ++k)
            gen->All()[k]->Mover().SetPosition(start[k].x, start[k].y);
        state.ResumeTiming();
    }
    state.SetLabel("20 chasers (power 30-45), 10 patrollers, 64x64");
}
BENCHMARK(BM_AITurn20Chasers10Patrollers)->Unit(benchmark::kMicrosecond);

}  // namespace
