#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"
#include "frame/ObjectInfo.h"

// Where a mission target counts.
enum class eMissionTargetRange : int {
    Any = -1,
    Quest = 0,
    ArenaEvent = 1,
    RaidBoss = 2,
};

enum class eMissionUnlockCondition : int {
    None = -1,
    ClearMission = 0,
    ClearQuest = 1,
};

// What a mission target counts.
enum class eMissionTargetValue : int {
    MaxDamage = 0,
    BattleWinCount = 1,
    ItemUseCount = 2,
    AttackDodgeCount = 3,
    AttackCriticalCount = 4,
    PoisonDamageCount = 5,
    BleedingDamageCount = 6,
    CounterAttackCount = 7,
    BarrierCount = 8,
    BarrierBreakCount = 9,
    PassiveSkillActionCount = 10,
    QuestClearCount = 11,
    QuestEggCount = 12,
    QuestTreasureBoxCount = 13,
    MakeMaxLevelMonsterCount = 14,
    MakeMinCostMonsterCount = 15,
    MonsterComposeCount = 16,
    MonsterLimitOverCount = 17,
    MonsterEvolveCount = 18,
    MissionClearCount = 19,
    LoginCount = 20,
    SkillBoostCount = 21,
    QuestSymbolBattleCount = 22,
    PlantHarvestCount = 23,
    QuestMonsterFeedCount = 24,
};

// A mission: the target whose progress it reads, the progress needed and its reward.
struct MissionMasterInfo {
    int missionID = 0;
    int missionTargetID = 0;
    int targetParam = 0;
    eObjectType rewardType = eObjectType::Item;
    int rewardID = 0;
    int rewardNum = 0;

    FIELDS(missionID, missionTargetID, targetParam, rewardType, rewardID, rewardNum)
};

// A counted value. startTime and endTime apply only to a limited-time target; targetRangeParam is
// a quest, arena event or raid boss id by targetRange; limitation picks the variant of the value
// and limitationParam its parameter.
struct MissionTargetMasterInfo {
    int missionTargetID = 0;
    bool enabled = false;
    bool isDailyMission = false;
    bool isLimitedTimeMission = false;
    engine::DateTime startTime;
    engine::DateTime endTime;
    eMissionTargetRange targetRange = eMissionTargetRange::Quest;
    int targetRangeParam = 0;
    eMissionTargetValue targetValue = eMissionTargetValue::MaxDamage;
    int limitation = 0;
    int limitationParam = 0;

    FIELDS(missionTargetID, enabled, isDailyMission, isLimitedTimeMission, startTime, endTime, targetRange,
           targetRangeParam, targetValue, limitation, limitationParam)
};

// The guide text of a range; its one argument is the name of the quest, arena event or boss.
struct MissionTargetRangeGuideMasterInfo {
    eMissionTargetRange targetRange = eMissionTargetRange::Quest;
    std::string guideFormat;

    FIELDS(targetRange, guideFormat)
};

// The guide text of a counted value: argument 0 the needed count, 1 the limitation.
struct MissionTargetValueGuideMasterInfo {
    eMissionTargetValue targetValue = eMissionTargetValue::MaxDamage;
    int limitation = 0;
    std::string guideFormat;

    FIELDS(targetValue, limitation, guideFormat)
};

// A condition that gates a mission: a mission id for ClearMission, a quest id for ClearQuest.
struct MissionUnlockConditionMasterInfo {
    int missionUnlockConditionID = 0;
    int missionID = 0;
    eMissionUnlockCondition conditionType = eMissionUnlockCondition::ClearMission;
    int conditionParam = 0;

    FIELDS(missionUnlockConditionID, missionID, conditionType, conditionParam)
};
