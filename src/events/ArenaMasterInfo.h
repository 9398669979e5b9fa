#pragma once

#include <string>

#include "data/MonsterEnums.h"
#include "engine/data/Fields.h"

// The ornament of an arena. Its order is not that of eMonsterCategory; the two never convert.
enum class eArenaOrnamentType : int {
    Wolf = 0,
    Cat = 1,
    Bird = 2,
    Buffalo = 3,
    Horse = 4,
    DemiHuman = 5,
    Serpent = 6,
    Dragon = 7,
    Max = 8,
};

// One record for the whole arena; the points of a battle arrive computed, so these are carried.
struct ArenaCommonMasterInfo {
    int baseArenaPoint = 0;
    float arenaPointGradeParam = 0.0f;
    float arenaPointBoostFinishBonusRate = 0.0f;

    FIELDS(baseArenaPoint, arenaPointGradeParam, arenaPointBoostFinishBonusRate)
};

// An arena, that is a stage look.
struct ArenaMasterInfo {
    int arenaID = 0;
    eArenaOrnamentType arenaOrnamentType = eArenaOrnamentType::Wolf;
    std::string name;

    FIELDS(arenaID, arenaOrnamentType, name)
};

// The arena settings of one arena event; arenaEventID is the eventID of its event master.
struct ArenaEventMasterInfo {
    int arenaEventID = 0;
    std::string name;
    std::string description;
    int arenaID = 0;
    std::string ruleURL;
    std::string bannerURL;
    int maxPartyCost = 0;
    // Max stands for any category.
    eMonsterCategory leaderMonsterCategory = eMonsterCategory::Wolf;
    int bpCost = 0;

    FIELDS(arenaEventID, name, description, arenaID, ruleURL, bannerURL, maxPartyCost, leaderMonsterCategory,
           bpCost)
};

// The bonus of one monster in one arena event.
struct ArenaEventMonsterBonusMasterInfo {
    int eventID = 0;
    int monsterID = 0;
    float damageBonusRate = 0.0f;
    float pointBonusRate = 0.0f;

    FIELDS(eventID, monsterID, damageBonusRate, pointBonusRate)
};
