#include "backup/LocalBackup.h"

#include <filesystem>
#include <system_error>

#include "data/PlayerInfo.h"
#include "engine/io/Paths.h"

void LocalBackup::Init() {
    s_Initialized = true;
}

void LocalBackup::Load() {
    if (!s_Initialized) Init();
}

void LocalBackup::DataClr() {
    s_Cleared = true;
    QuestFile.DataClr();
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

void LocalBackupQuest::ResumeTitle(PlayerInfo& info) const {
    if (m_ResumeFlg) info.questID = m_QuestID;
}
