// `vandrel --quest ID` against the devserver, from a fresh device: the real login, a character of
// the default look, the quest start and the change to the Quest scene.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/QuestClientRuns.h"
#include "server/Database.h"
#include "support/DevServer.h"

namespace {

using namespace quest_client_runs;

ClientRun RunQuest(const DevServer& server, const std::string& quest, int frames = 600,
                   const std::string& extra = "") {
    return RunClient(server, server.DataDir() / "device", "--quest " + quest + " " + extra, frames);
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

// What a player does in the first quest, acting on what the game shows: the talks skipped and
// the goal question declined, the chest opened, a symbol met and beaten, then the quest given up
// from the menu, on to Home.
constexpr const char* kRetireScript = R"(# to the first turn
0 wait state quest CalcPlayer 4000
every 10 tap TalkSkipButton
every 10 tap btn_no
# to the chest
0 wait gone Treasure01 4000
every 40 drag Player Treasure01 8
every 10 tap TalkSkipButton
# to a symbol, its battle fought and its result read
0 wait state event Battle 4000
every 40 drag Player Enemy02 8
every 10 tap TalkSkipButton
0 wait state quest CalcPlayer 6000
every 10 tap btn_go
every 25 tap BattleResult/TouchPanel
every 10 tap TalkSkipButton
# given up
0 tap btn_menu/btn
0 wait shown btn_giveup/btn 300
0 tap btn_giveup/btn
0 wait shown win/btn_ok/btn 300
0 tap win/btn_ok/btn
0 wait scene Home 3000
every 20 tap btn_ok/btn
0 quit
)";

TEST(QuestDevStartCliTest, AScriptPlaysTheFirstQuestThroughAChestAndABattleToItsGivingUp) {
    DevServer server;
    ASSERT_TRUE(server.Start({"--seed", "7"}));
    const ClientRun run = RunQuest(server, "0", 20000, WriteScript(server, kRetireScript));
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_NE(run.output.find("EventScript : item"), std::string::npos) << "the chest was not opened";
    // The finish as sent: given up, after the one symbol battle.
    const std::string sent = ">> FinishQuest:";
    const size_t at = run.output.find(sent);
    ASSERT_NE(at, std::string::npos) << Tail(run.output);
    const size_t from = at + sent.size();
    const auto finish = nlohmann::json::parse(run.output.substr(from, run.output.find('\n', from) - from));
    EXPECT_FALSE(finish["isClear"].get<bool>());
    ASSERT_EQ(finish["symbolBattleInfoList"].size(), 1u);
    EXPECT_EQ(finish["symbolBattleInfoList"][0]["symbolBattleID"], 1);
    EXPECT_EQ(finish["treasureIDList"], nlohmann::json::array({1})) << "the opened chest";
    EXPECT_EQ(finish["randomBattleCount"], 0);
    EXPECT_EQ(finish["battleCountTotal"], 1);
    const std::string log = server.Log();
    EXPECT_EQ(Count(log, "FinishQuest.php 200"), 1u) << log;
    server.Stop();
    // The run is over on the server too, its answer kept for a repeated finish.
    Database db(server.DataDir() / "devserver.db");
    const auto users = db.RecentUserIDs(0, 5);
    ASSERT_EQ(users.size(), 1u);
    const auto player = db.LoadPlayer(users[0]);
    ASSERT_TRUE(player);
    EXPECT_EQ((*player)["questID"], 0);
    EXPECT_TRUE((*player)["devserver"]["questRun"].is_null());
    EXPECT_FALSE((*player)["devserver"]["lastFinishReply"].get<std::string>().empty());
    // Played once and not cleared: no clear counted and no rank experience granted.
    ASSERT_EQ((*player)["questList"].size(), 1u);
    EXPECT_EQ((*player)["questList"][0]["questID"], 0);
    EXPECT_EQ((*player)["questList"][0]["playCount"], 1);
    EXPECT_EQ((*player)["questList"][0]["clearCount"], 0);
    EXPECT_EQ((*player)["rankExp"], 0);
}

// A wait that runs out ends the run as failed, naming the script's line.
TEST(QuestDevStartCliTest, AScriptWaitThatRunsOutFailsTheRun) {
    DevServer server;
    ASSERT_TRUE(server.Start({"--seed", "7"}));
    const ClientRun run =
        RunQuest(server, "0", 3000, WriteScript(server, "# never\n0 wait scene Arena 200\n"));
    EXPECT_EQ(run.exitCode, 1) << Tail(run.output);
    EXPECT_NE(run.output.find("input script line 2: wait scene Arena: not met within 200 frames"),
              std::string::npos)
        << Tail(run.output);
}

}  // namespace
