#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/DevServer.h"

namespace {

// The client program started in the battle test scene, headless on the virtual clock, with an
// input script that taps Go at every command view: the battle is played to its result (the
// development build logs its mission counters at each battle's end).
TEST(BattleSceneCliTest, AScriptedHeadlessRunPlaysABattleToItsResult) {
    DevServer server;
    ASSERT_TRUE(server.Start());
    namespace fs = std::filesystem;
    const fs::path home = server.DataDir() / "client-home";
    fs::create_directories(home);
    const std::string script = std::string(VANDREL_SOURCE_DIR) + "/tests/battle/scene/data/TapGo.txt";
    const std::string command =
        "HOME='" + home.string() + "' XDG_DATA_HOME='" + (home / "data").string() + "' XDG_CACHE_HOME='" +
        (home / "cache").string() + "' '" + VANDREL_CLIENT_PATH +
        "' --scene Battle --headless --fixed-dt --frames 6000 --seed 7" +
        " --server-type Localhost --server-url '" + server.BaseUrl() + "' --ca-file '" +
        server.CaFile().string() + "' --input-script '" + script + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << output.substr(0, 2000);
    EXPECT_NE(output.find("\"battleCount\":1"), std::string::npos) << output.substr(0, 2000);
}

}  // namespace
