/*
 * Builds quest maps and move-cost tables in memory, so that a test can state its map in place.
 * QuestObjectTest::SetUp puts the cost tables into the MonsterDataManager singleton, and creating
 * move costs by id depends on that having run. MakeMap packs character rows into a collision layer
 * and Obj entries into an object group, and Collision fetches that layer again by name. Cells use
 * a grid whose y grows upward.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/MonsterDataManager.h"
#include "data/MonsterMoveMasterInfo.h"
#include "quest/runtime/QuestMoveCostData.h"
#include "quest/runtime/QuestVector2Int.h"
#include "quest/runtime/TiledMapData.h"
#include "support/EngineTest.h"

// Quest maps built in memory: terrain from rows of characters, objects from (name, type, cell,
// settings). Terrain '.' costs 15, ',' costs 10, '#' is impassable under table 1; table 7 walks
// everything at 1.
namespace questfixture {

// Type 3 becomes gid 4 and '#' becomes gid 102. Object types must stay below 99 to keep clear of
// the terrain range, and gid 0 is left for empty cells.
constexpr int kObjectFirstGID = 1;
constexpr int kCollideFirstGID = 100;

// A route as unit steps, and the four steps.
using Route = std::vector<QuestVector2Int>;
inline const QuestVector2Int L{-1, 0}, R{1, 0}, U{0, 1}, D{0, -1};

inline std::shared_ptr<MonsterMoveCostMasterInfo> CostMaster(int id, std::array<int, 18> c) {
    auto m = std::make_shared<MonsterMoveCostMasterInfo>();
    m->moveCostID = id;
    // The master has eighteen separate fields, so pointers in field order let the loop fill them:
    // c[0] goes to moveCost01, c[17] to moveCost18.
    int* f[] = {&m->moveCost01, &m->moveCost02, &m->moveCost03, &m->moveCost04, &m->moveCost05,
                &m->moveCost06, &m->moveCost07, &m->moveCost08, &m->moveCost09, &m->moveCost10,
                &m->moveCost11, &m->moveCost12, &m->moveCost13, &m->moveCost14, &m->moveCost15,
                &m->moveCost16, &m->moveCost17, &m->moveCost18};
    for (int i = 0; i < 18; ++i) *f[i] = c[static_cast<std::size_t>(i)];
    return m;
}

// Terrain indexes: 0 '.', 1 ',', 2 '#'.
inline void InstallCostMasters() {
    std::array<int, 18> one{};
    one.fill(15);
    one[1] = 10;
    one[2] = QuestMoveCostData::COST_MAX;
    one[17] = 99;
    std::array<int, 18> seven{};
    seven.fill(1);
    auto list = std::make_shared<std::vector<std::shared_ptr<MonsterMoveCostMasterInfo>>>();
    list->push_back(CostMaster(1, one));
    list->push_back(CostMaster(2, one));
    list->push_back(CostMaster(7, seven));
    // Ids other than 1, 2 and 7 have no master, which the failure tests use with 9 and 404.
    MonsterDataManager::Instance()->SetMonsterMoveCostMasterInfoList(list);
}

struct Obj {
    std::string name;
    int type = 0;
    int x = 0;
    int y = 0;
    std::vector<std::pair<std::string, std::string>> props;
};

// rows[0] is the top row, as a map file writes it.
inline TiledMapData MakeMap(const std::vector<std::string>& rows, const std::vector<Obj>& objects = {},
                            int tile = 32) {
    TiledMapData map;
    const int h = static_cast<int>(rows.size());
    // The first row sets the width, so the other rows need at least as many characters. No rows
    // give a 0 by 0 map with an empty layer.
    const int w = h ? static_cast<int>(rows[0].size()) : 0;
    map.m_Map.width = w;
    map.m_Map.height = h;
    map.m_Map.tileWidth = tile;
    map.m_Map.tileHeight = tile;
    TiledMapData::TileSet objectSet;
    objectSet.firstGID = kObjectFirstGID;
    objectSet.name = "object";
    TiledMapData::TileSet collide;
    collide.firstGID = kCollideFirstGID;
    collide.name = "collide";
    map.m_Map.tileSet = {objectSet, collide};
    TiledMapData::Layer layer;
    layer.name = "__Collision";
    layer.width = w;
    layer.height = h;
    layer.dataBin.assign(static_cast<std::size_t>(w * h), 0);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            const char ch = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)];
            // An unlisted character yields -1 and thus gid 0, an empty cell; 'z' selects the last
            // cost entry, 17.
            const int terrain = ch == '.' ? 0 : ch == ',' ? 1 : ch == '#' ? 2 : ch == 'z' ? 17 : -1;
            // Cells are stored bottom row first: with six rows, the top row lands at y 5.
            const int y = h - 1 - row;
            layer.dataBin[static_cast<std::size_t>(x + y * w)] =
                terrain < 0 ? 0u : static_cast<std::uint32_t>(kCollideFirstGID + terrain);
        }
    map.m_Map.layer = {layer};
    TiledMapData::ObjectGroup group;
    group.name = "Object";
    for (const Obj& o : objects) {
        TiledMapData::ObjectElement e;
        e.name = o.name;
        e.gid = static_cast<std::uint32_t>(kObjectFirstGID + o.type);
        // A tile object's corner is its bottom-left, measured from the top of the map.
        e.x = static_cast<float>(o.x * tile);
        // On six rows of 32 pixels, cell y 3 gives (6 - 3) * 32 = 96.
        e.y = static_cast<float>((h - o.y) * tile);
        for (const auto& [k, v] : o.props) e.properties.property.push_back({k, v});
        group.objElement.push_back(e);
    }
    map.m_Map.objGroup = {group};
    return map;
}

inline const TiledMapData::Layer* Collision(const TiledMapData& map) {
    const TiledMapData::Layer* layer = nullptr;
    return map.GetLayer("__Collision", layer) >= 0 ? layer : nullptr;
}

}  // namespace questfixture

class QuestObjectTest : public EngineTest {
protected:
    // A derived fixture that overrides SetUp must call this one before it creates move costs.
    void SetUp() override {
        EngineTest::SetUp();
        questfixture::InstallCostMasters();
    }
};
