#pragma once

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
};
