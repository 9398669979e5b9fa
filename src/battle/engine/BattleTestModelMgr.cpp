#include "battle/engine/BattleTestModelMgr.h"

#include "data/MonsterDataManager.h"

namespace {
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
