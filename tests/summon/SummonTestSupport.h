/*
 * Prepares tests of the summon screens: one function builds a throwaway devserver data folder with
 * a chosen stone count, the other loads the master tables into the test process itself. Both draw
 * on the repository's devdata, so the folder and the loaded tables hold the same masters.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/text/Format.h"
#include "net/master/MasterSets.h"
#include "support/DevData.h"
#include "support/LogCapture.h"

// A devserver folder over the repository's masters and replies whose new player holds `stones`.
namespace summon_test {

inline std::filesystem::path WriteDevData(const std::string& tag, int stones) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side apart; a second call with the same
    // tag in one process wipes the first folder.
    const fs::path dir =
        fs::temp_directory_path() / engine::Format("vandrel-{0}-{1}", tag, static_cast<int>(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "player");
    const fs::path repo = fs::path(VANDREL_SOURCE_DIR) / "devdata";
    // Links, not copies: a write below them would land in the repository.
    fs::create_directory_symlink(repo / "master", dir / "master");
    fs::create_directory_symlink(repo / "replies", dir / "replies");
    if (fs::exists(repo / "version.json")) fs::copy_file(repo / "version.json", dir / "version.json");
    nlohmann::json player = nlohmann::json::parse(ReadDevData("player/NewPlayer.json"));
    player["rm"] = stones;
    std::ofstream(dir / "player" / "NewPlayer.json") << player.dump(1);
    return dir;
}

// The masters the summon screens read, from the repository's devdata.
inline void LoadMasters() {
    LogCapture quiet;
    using Set = bool (*)(std::string_view);
    const std::pair<const char*, Set> sets[] = {{"Monster", SetMastMonsterInfo},
                                                {"Item", SetMastItemInfo},
                                                {"Player", SetMastPlayerInfo},
                                                {"Event", SetMastEventInfo},
                                                {"Summon", SetMastSummonInfo}};
    // ASSERT_TRUE leaves only this function, so after a failure the caller runs on unless it
    // checks HasFatalFailure().
    for (auto [name, set] : sets)
        ASSERT_TRUE(set(ReadDevData(std::string("master/") + name + ".json"))) << name;
}

}  // namespace summon_test
