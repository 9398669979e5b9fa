#pragma once

#include "quest/runtime/QuestEnums.h"

// The home backup: the difficulty, world and area last shown on the home map. Kept in memory
// until the backup files are written with the rest of the backup.
class LocalBackupHome {
public:
    eQuestDifficulty Difficulty = eQuestDifficulty::Normal;
    int WorldID = 0;
    int AreaID = 0;
};
