// `vandrel --quest ID` against the devserver, from a fresh device: the real login, a character of
// the default look, the quest start and the change to the Quest scene.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "backup/LocalBackup.h"
#include "backup/LocalBackupQuestMap.h"
#include "backup/LocalBackupQuestPlayer.h"
#include "engine/io/Paths.h"
#include "server/Database.h"
#include "support/DevServer.h"

namespace {

namespace fs = std::filesystem;

struct ClientRun {
    int exitCode = -1;
    bool killed = false;
    std::string output;
};

// The client on the device folder `home`, with `args`.
ClientRun RunClient(const DevServer& server, const fs::path& home, const std::string& args, int frames) {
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

ClientRun RunQuest(const DevServer& server, const std::string& quest, int frames = 600,
                   const std::string& extra = "") {
    return RunClient(server, server.DataDir() / "device", "--quest " + quest + " " + extra, frames);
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

std::string WriteScript(const DevServer& server, const std::string& text, const std::string& name = "play") {
    const fs::path path = server.DataDir() / (name + ".txt");
    std::ofstream(path) << text;
    return "--input-script '" + path.string() + "'";
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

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

// The quest snapshot on a device folder, as the next start reads it.
struct Snapshot {
    bool resumable = false;
    int turn = 0;
    QuestVector2Int tile;
    std::vector<std::pair<int, int>> hp;  // player monster id, hit points
};
Snapshot ReadSnapshot(const fs::path& home) {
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

// The game started again on the device: the title's start tapped until the quest is back.
constexpr const char* kBackToTheQuest = R"(0 wait scene Title 3000
0 wait scene Quest 3000
every 30 tap 540 1220
0 wait state quest CalcPlayer 6000
every 10 tap TalkSkipButton
every 10 tap btn_no
)";

// Killed at a frame of the scripted quest (the opening talk, a walk, the battle), the game
// started again resumes the quest at its last saved turn, on the same tile with the same hit
// points; played on, the quest is given up and finished once.
TEST(QuestDevStartCliTest, AQuestKilledAtAnyFrameResumesWhereItStoodAndFinishesOnce) {
    DevServer server;
    ASSERT_TRUE(server.Start({"--seed", "7"}));
    const std::string play = WriteScript(server, kRetireScript);
    const std::string check = WriteScript(server, std::string(kBackToTheQuest) + "0 kill\n", "check");
    const std::string giveUp =
        WriteScript(server,
                    std::string(kBackToTheQuest) +
                        std::string(kRetireScript).substr(std::string(kRetireScript).find("# given up")),
                    "give-up");
    size_t finished = 0;
    for (int frame : {260, 400, 550, 1100, 2600}) {
        SCOPED_TRACE("killed at frame " + std::to_string(frame));
        const fs::path home = server.DataDir() / ("device-" + std::to_string(frame));
        const ClientRun first =
            RunClient(server, home, "--quest 0 " + play + " --kill-at " + std::to_string(frame), 20000);
        ASSERT_TRUE(first.killed) << Tail(first.output);
        const Snapshot saved = ReadSnapshot(home);

        const ClientRun second = RunClient(server, home, check, 20000);
        ASSERT_TRUE(second.killed) << Tail(second.output);
        const Snapshot resumed = ReadSnapshot(home);
        ASSERT_TRUE(resumed.resumable);
        // Killed in the opening talk, before any snapshot, the server's running quest starts
        // over; otherwise the saved turn goes on.
        if (saved.resumable) {
            EXPECT_EQ(resumed.turn, saved.turn + 1);
            EXPECT_EQ(resumed.tile, saved.tile);
            EXPECT_EQ(resumed.hp, saved.hp);
        }

        const ClientRun last = RunClient(server, home, giveUp, 20000);
        ASSERT_EQ(last.exitCode, 0) << Tail(last.output);
        EXPECT_EQ(Count(server.Log(), "FinishQuest.php 200"), ++finished);
        EXPECT_FALSE(ReadSnapshot(home).resumable);
    }
    server.Stop();
    Database db(server.DataDir() / "devserver.db");
    for (int user : db.RecentUserIDs(0, 10)) {
        const auto player = db.LoadPlayer(user);
        ASSERT_TRUE(player);
        EXPECT_EQ((*player)["questID"], 0) << user;
        EXPECT_TRUE((*player)["devserver"]["questRun"].is_null()) << user;
        EXPECT_EQ((*player)["devserver"]["questRunCount"], 1) << user;
    }
}

}  // namespace
