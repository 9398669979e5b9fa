#pragma once

#include <string>

#include "backup/LocalBackupBase.h"
#include "quest/runtime/QuestEnums.h"

// The home backup: the difficulty, world and area last shown on the home map. Values set here
// stay in memory until the next LocalBackup::Save.
class LocalBackupHome : public LocalBackupBase {
public:
    LocalBackupHome(int version, std::string file) : LocalBackupBase(version, std::move(file)) {}

    eQuestDifficulty Difficulty = eQuestDifficulty::Normal;
    int WorldID = 1;
    int AreaID = 1;

    void DataClr() override;

protected:
    bool SaveLocal(const std::string& fname, const std::string& hashseed) override;
    bool LoadLocal(const std::string& fname, const std::string& hashseed) override;
    // A world or area of 0 cannot be shown: reset.
    bool LoadVerify() override { return WorldID == 0 || AreaID == 0; }
};
