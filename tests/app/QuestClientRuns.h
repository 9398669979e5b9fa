#pragma once

// The client program run against the devserver on a device folder, its input scripts and the
// quest snapshot it leaves there.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "backup/LocalBackup.h"
#include "backup/LocalBackupQuestMap.h"
#include "backup/LocalBackupQuestPlayer.h"
#include "engine/io/Paths.h"
#include "quest/runtime/QuestVector2Int.h"
#include "support/DevServer.h"

namespace quest_client_runs {

namespace fs = std::filesystem;

struct ClientRun {
    int exitCode = -1;
    bool killed = false;
    std::string output;
};

// The client on the device folder `home`, with `args`.
inline ClientRun RunClient(const DevServer& server, const fs::path& home, const std::string& args,
                           int frames) {
    fs::create_directories(home);
    const std::string command = "HOME='" + home.string() + "' XDG_DATA_HOME='" + (home / "data").string() +
                                "' XDG_CACHE_HOME='" + (home / "cache").string() + "' '" +
                                VANDREL_CLIENT_PATH + "' " + args +
                                " --headless --fixed-dt --seed 7 --frames " + std::to_string(frames) +
                                " --server-type Localhost --server-url '" + server.BaseUrl() +
                                "' --ca-file '" + server.CaFile().string() + "' 2>&1";
    ClientRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // The shell reports a killed child as 128 + its signal.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL) run.killed = true;
    return run;
}

inline std::string Tail(const std::string& s) {
    return s.substr(s.size() - std::min<size_t>(s.size(), 3000));
}

// The script as a file in the server's folder, as the client's option.
inline std::string WriteScript(const DevServer& server, const std::string& text,
                               const std::string& name = "play") {
    const fs::path path = server.DataDir() / (name + ".txt");
    std::ofstream(path) << text;
    return "--input-script '" + path.string() + "'";
}

inline size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The quest snapshot on a device folder, as the next start reads it.
struct Snapshot {
    bool resumable = false;
    int turn = 0;
    QuestVector2Int tile;
    std::vector<std::pair<int, int>> hp;  // player monster id, hit points
};
inline Snapshot ReadSnapshot(const fs::path& home) {
    engine::Paths::SetOverride(engine::Paths::eFolder::Data, home / "data");
    LocalBackup::Init();
    LocalBackup::Load();
    Snapshot s;
    s.resumable = LocalBackup::QuestFile.GetResumeFlg();
    s.turn = LocalBackup::QuestFile.QuestMainBk().turn;
    if (const auto& map = quest_map_bk::Record()) s.tile = {map->player.mover.x, map->player.mover.y};
    if (const auto& player = quest_player_bk::Record())
        for (const auto& m : player->monsterList)
            if (m) s.hp.emplace_back(m->playerMonsterID, m->hp);
    engine::Paths::ClearOverrides();
    return s;
}

}  // namespace quest_client_runs
