/*
 * Looks up the battle measurements of a monster model and draws random models for tests. The
 * measuring calls share one lookup in the model master and differ in the field they read from it.
 * The random draw picks from a name list built on first use, then has BattleTestParamLoader turn
 * the name into a model id.
 */
#include "battle/engine/BattleTestModelMgr.h"

#include <random>

#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterDataManager.h"
#include "engine/text/Format.h"

namespace {
// Runs field only on a master that was found, so the lambdas need no null check and the 0 fallback
// lives in one place.
template <class F>
float Read(const MonsterModelIDMasterInfo& id, F field) {
    auto m =
        MonsterDataManager::Instance()->GetMonsterModelMasterInfo(id.monsterModelCategory, id.generation);
    return m ? field(*m) : 0.0f;
}
}  // namespace

float BattleTestModelMgr::GetModelScale(const MonsterModelIDMasterInfo& id) {
    return Read(id, [](const MonsterModelMasterInfo& m) { return m.battleScale; });
}
float BattleTestModelMgr::GetModelWidth(const MonsterModelIDMasterInfo& id) {
    return Read(id, [](const MonsterModelMasterInfo& m) { return m.width; });
}
float BattleTestModelMgr::GetModelHeight(const MonsterModelIDMasterInfo& id) {
    return Read(id, [](const MonsterModelMasterInfo& m) { return m.height; });
}
float BattleTestModelMgr::GetModelHPGaugeHeight(const MonsterModelIDMasterInfo& id) {
    return Read(id, [](const MonsterModelMasterInfo& m) { return m.hpGaugeHeight; });
}
float BattleTestModelMgr::GetModelShortAttackZ(const MonsterModelIDMasterInfo& id) {
    return Read(id, [](const MonsterModelMasterInfo& m) { return m.shortAttackRange; });
}

const std::vector<std::string>& BattleTestModelMgr::ModelNames() {
    static const std::vector<std::string> names = [] {
        struct Run {
            const char* label;
            int adults;
            int children;
        };
        // Each count is a run from 0: {"bf", 23, 3} gives bf_ad0000 to bf_ad0022 and bf_ch0000 to
        // bf_ch0002.
        const Run runs[] = {{"bd", 1, 1}, {"bf", 23, 3}, {"dr", 1, 1},
                            {"hr", 1, 4}, {"wo", 1, 3},  {"wv", 20, 1}};
        std::vector<std::string> out;
        for (const Run& r : runs) {
            for (int i = 0; i < r.adults; ++i) out.push_back(engine::Format("{0}_ad{1:D4}", r.label, i));
            for (int i = 0; i < r.children; ++i) out.push_back(engine::Format("{0}_ch{1:D4}", r.label, i));
        }
        return out;
    }();
    return names;
}

MonsterModelIDMasterInfo BattleTestModelMgr::GetRandomModelID() {
    // Seeded once; later calls continue the same sequence.
    static std::mt19937 random{std::random_device{}()};
    const auto& names = ModelNames();
    // Both ends are included, hence size() - 1. An empty list would make it wrap around.
    std::uniform_int_distribution<size_t> pick(0, names.size() - 1);
    return BattleTestParamLoader::DecodeModelName(names[pick(random)]);
}
