#pragma once

#include "engine/data/Fields.h"

// One evolution path. Key: monsterEvolutionID.
struct MonsterEvolutionMasterInfo {
    int monsterEvolutionID = 0;
    int beforeMonsterID = 0;
    int afterMonsterID = 0;
    // Gold charged.
    int price = 0;

    FIELDS(monsterEvolutionID, beforeMonsterID, afterMonsterID, price)
};

// One material of an evolution path. Key: monsterEvolutionMaterialID; a path's materials are all
// rows with its monsterEvolutionID.
struct MonsterEvolutionMaterialMasterInfo {
    int monsterEvolutionMaterialID = 0;
    int monsterEvolutionID = 0;
    // Item id and the count consumed.
    int materialID = 0;
    int materialNum = 0;

    FIELDS(monsterEvolutionMaterialID, monsterEvolutionID, materialID, materialNum)
};

// A bare material reference; no master set carries it.
struct EvolutionMaterialMasterInfo {
    int itemID = 0;

    FIELDS(itemID)
};
