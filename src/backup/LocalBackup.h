#pragma once

#include <string>

#include "backup/LocalBackupQuest.h"

// The on-device backup of main, home and quest state. This is the part that user creation needs:
// a new user starts with no backup left from an earlier one.
class LocalBackup {
public:
    static constexpr const char* mainFileName = "mmmmmm.dat";
    static constexpr const char* homeFileName = "aaaaaa.dat";
    static constexpr const char* questFileName = "rrrrrr.dat";

    static void Init();
    static void Load();
    static void DataClr();
    // Writes the three backups; while their data are clear, no backup file remains.
    static void Save();

    static bool IsCleared() { return s_Cleared; }

    // The quest backup.
    static inline LocalBackupQuest QuestFile;

private:
    static inline bool s_Initialized = false;
    static inline bool s_Cleared = true;
};
