#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"

// Kinds of timed events; the kinds ending in Bonus raise a rate while they run.
enum class eEventType : int {
    Common = -1,
    RaidBoss = 0,
    Arena = 1,
    LimitedMonster = 2,
    MonsterCompositionBonus = 3,
    ItemSellPriceBonus = 4,
    FarmHarvestBonus = 5,
    BuddyExpBonus = 6,
    MonsterExpBonus = 7,
    Summon = 8,
};

// A timed event: open from startTime included to endTime excluded.
struct EventMasterInfo {
    int eventID = 0;
    bool enabled = false;
    std::string name;
    eEventType eventType = eEventType::Common;
    engine::DateTime startTime;
    engine::DateTime endTime;
    std::string rankingURL;
    std::string achievementRewardURL;
    std::string rankingRewardURL;

    FIELDS(eventID, enabled, name, eventType, startTime, endTime, rankingURL, achievementRewardURL,
           rankingRewardURL)
};

// The factor a bonus event applies while it is open (1.5 raises by half).
struct BonusEventMasterInfo {
    int eventID = 0;
    float bonusRate = 0.0f;

    FIELDS(eventID, bonusRate)
};

// A monster tied to an event.
struct EventLimitedMonsterMasterInfo {
    int eventLimitedMonsterID = 0;
    int eventID = 0;
    int monsterID = 0;

    FIELDS(eventLimitedMonsterID, eventID, monsterID)
};
