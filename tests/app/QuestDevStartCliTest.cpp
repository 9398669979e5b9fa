// `vandrel --quest ID` against the devserver, from a fresh device: the real login, a character of
// the default look, the quest start and the change to the Quest scene.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "server/Database.h"
#include "support/DevServer.h"

namespace {

namespace fs = std::filesystem;

struct ClientRun {
    int exitCode = -1;
    std::string output;
};

ClientRun RunQuest(const DevServer& server, const std::string& quest, int frames = 600) {
    const fs::path home = server.DataDir() / "device";
    fs::create_directories(home);
    const std::string command = "HOME='" + home.string() + "' XDG_DATA_HOME='" + (home / "data").string() +
                                "' XDG_CACHE_HOME='" + (home / "cache").string() + "' '" +
                                VANDREL_CLIENT_PATH + "' --quest " + quest +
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
    return run;
}

std::string Tail(const std::string& s) {
    return s.substr(s.size() - std::min<size_t>(s.size(), 3000));
}

TEST(QuestDevStartCliTest, AFreshDeviceMakesItsCharacterAndStartsTheQuest) {
    DevServer server;
    ASSERT_TRUE(server.Start({"--seed", "7"}));
    const ClientRun run = RunQuest(server, "1001");
    EXPECT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_NE(run.output.find("quest-dev: quest 1001 started in scene 5"), std::string::npos)
        << Tail(run.output);
    const std::string log = server.Log();
    EXPECT_NE(log.find("MakePlayer.php 200"), std::string::npos) << log;
    EXPECT_NE(log.find("StartQuest.php 200"), std::string::npos) << log;
    server.Stop();
    // The server holds the one user's character and the quest it started.
    Database db(server.DataDir() / "devserver.db");
    const auto users = db.RecentUserIDs(0, 5);
    ASSERT_EQ(users.size(), 1u);
    const auto player = db.LoadPlayer(users[0]);
    ASSERT_TRUE(player);
    EXPECT_FALSE((*player)["name"].get<std::string>().empty());
    EXPECT_EQ((*player)["questID"], 1001);
}

TEST(QuestDevStartCliTest, AQuestThatCannotStartEndsTheRunWithAReason) {
    DevServer server;
    ASSERT_TRUE(server.Start({"--seed", "7"}));
    struct Case {
        const char* quest;
        const char* reason;
    };
    for (const Case& c : {Case{"999999", "no such quest"},
                          Case{"1002", "the server refused to start the quest (result 3)"}}) {
        if (std::string(c.quest) == "1002")
            server.SetFaults({{"Game/Quest/StartQuest.php", "text={\"Error\":0,\"result\":3,\"bp\":100}"}});
        const ClientRun run = RunQuest(server, c.quest, 3000);
        EXPECT_EQ(run.exitCode, 1) << c.quest << "\n" << Tail(run.output);
        EXPECT_NE(run.output.find(std::string("vandrel: --quest ") + c.quest + ": " + c.reason),
                  std::string::npos)
            << Tail(run.output);
        EXPECT_EQ(run.output.find("quest-dev: quest"), std::string::npos);
    }
}

}  // namespace
