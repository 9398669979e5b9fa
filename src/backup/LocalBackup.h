#pragma once

#include <string>

#include "backup/LocalBackupHome.h"
#include "backup/LocalBackupMain.h"
#include "backup/LocalBackupQuest.h"

// The on-device backup set: the main file (format version and seed), the home file and the quest
// snapshot. Callers change a file object, then call Save, which writes main, home and quest in
// that order.
class LocalBackup {
public:
    enum class ERROR : int {
        NO_ERROR = 0,
        ORGLOAD_ERROR = 1,
        BKLOAD_ERROR = 2,
        ORGSAVE_ERROR = 3,
        BKSAVE_ERROR = 4
    };

    static constexpr int version = 100;
    static constexpr int hash_version = 0;
    static constexpr int dbg_version = 1;
    static constexpr const char* mainFileName = "mmmmmm.dat";
    static constexpr const char* homeFileName = "aaaaaa.dat";
    static constexpr const char* questFileName = "rrrrrr.dat";

    // Fresh file objects; the stored files are untouched.
    static void Init();
    // Loads main, then home and quest with the version and seed the main file recorded; a file
    // that cannot be loaded clears the whole set in memory.
    static void Load();
    // Writes main, home and quest, stopping after the first that fails.
    static void Save();
    // Resets the set in memory: home to world 1 area 1, no quest to resume.
    static void DataClr();

    static std::string GetHashSeed();
    // Failed loads are repaired in place and not reported.
    static ERROR GetError() { return ERROR::NO_ERROR; }

    static inline LocalBackupMain MainFile{version, mainFileName};
    static inline LocalBackupHome HomeFile{version, homeFileName};
    static inline LocalBackupQuest QuestFile{version, questFileName};
};
