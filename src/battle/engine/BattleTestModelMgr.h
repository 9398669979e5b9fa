#pragma once

#include <string>
#include <vector>

#include "ui/MonsterModelIDMasterInfo.h"

// Measurements of a model kind for battles, from the model master of its category and
// generation (the model number plays no part); 0 when there is no such master.
class BattleTestModelMgr {
public:
    static float GetModelScale(const MonsterModelIDMasterInfo& mdl_id);
    static float GetModelWidth(const MonsterModelIDMasterInfo& mdl_id);
    static float GetModelHeight(const MonsterModelIDMasterInfo& mdl_id);
    static float GetModelHPGaugeHeight(const MonsterModelIDMasterInfo& mdl_id);
    static float GetModelShortAttackZ(const MonsterModelIDMasterInfo& mdl_id);

    // For tests: one of a fixed list of 60 model names, drawn at random.
    static const std::vector<std::string>& ModelNames();
    static MonsterModelIDMasterInfo GetRandomModelID();
};
