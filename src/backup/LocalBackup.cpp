#include "backup/LocalBackup.h"

#include <filesystem>
#include <system_error>

#include "engine/io/Paths.h"

void LocalBackup::Init() {
    s_Initialized = true;
}

void LocalBackup::Load() {
    if (!s_Initialized) Init();
}

void LocalBackup::DataClr() {
    s_Cleared = true;
}

void LocalBackup::Save() {
    if (!s_Cleared) return;
    namespace fs = std::filesystem;
    fs::path folder = engine::Paths::UserDataFolder();
    for (const char* name : {mainFileName, homeFileName, questFileName}) {
        std::error_code ec;
        fs::remove(folder / name, ec);
        fs::remove(folder / (std::string(name) + ".b"), ec);
    }
}
