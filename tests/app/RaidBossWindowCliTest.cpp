// A raid boss met stands as a battle that the next launch resumes. Played in a real window (under
// a virtual X server) on the real clock, as a player plays it: the battle draws its stage, the
// sortie ends at Home, and the launch after it goes to Home again.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/QuestClientRuns.h"
#include "server/Database.h"
#include "server/ServerClient.h"
#include "support/DevData.h"
#include "support/DevServer.h"

namespace {

using namespace quest_client_runs;

// The client in a window of its own on the device folder `home`, on the real clock.
ClientRun RunInWindow(const DevServer& server, const fs::path& home, const std::string& args, int frames) {
    const std::string command =
        "HOME='" + home.string() + "' XDG_DATA_HOME='" + (home / "data").string() + "' XDG_CACHE_HOME='" +
        (home / "cache").string() + "' SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' '" +
        VANDREL_CLIENT_PATH + "' --renderer window --seed 7 --frames " + std::to_string(frames) +
        " --server-type Localhost --server-url '" + server.BaseUrl() + "' --ca-file '" +
        server.CaFile().string() + "' " + args + " 2>&1";
    ClientRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The share of pixels of a picture that are not near black; -1 when it cannot be read.
double LitShare(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return -1.0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return -1.0;
    size_t lit = 0;
    const size_t count = static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + static_cast<size_t>(x) * 4;
            if (p[0] > 24 || p[1] > 24 || p[2] > 24) ++lit;
        }
    }
    SDL_FreeSurface(rgba);
    return count ? static_cast<double>(lit) / static_cast<double>(count) : -1.0;
}

TEST(RaidBossWindowCliTest, TheResumedRaidBattleIsDrawnInAWindowAndItsSortieLeadsBackHome) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    DevServer server;
    ASSERT_TRUE(server.Start({"--seed", "7"}));
    const fs::path home = server.DataDir() / "device";

    // A character of the default look, made by the development quest start.
    const ClientRun made = RunClient(server, home, "--quest 0", 600);
    ASSERT_EQ(made.exitCode, 0) << Tail(made.output);

    // The devserver's instrument for an encounter on the boss's quest, sent as that player.
    const auto raid = nlohmann::json::parse(ReadDevData("master/RaidBoss.json"), nullptr, false);
    ASSERT_TRUE(raid.is_object() && !raid["raidBossMasterInfoList"].empty());
    const int questID = raid["raidBossMasterInfoList"][0]["questID"];
    std::optional<UserRecord> user;
    {
        Database db(server.DataDir() / "devserver.db");
        const auto users = db.RecentUserIDs(0, 5);
        ASSERT_EQ(users.size(), 1u);
        user = db.FindUser(users[0]);
    }
    ASSERT_TRUE(user);
    ServerClient client(server);
    const nlohmann::json met =
        client.PostJson("v1/Test/MeetRaidBoss.php", {{"QuestID", std::to_string(questID)},
                                                     {"UserID", std::to_string(user->userID)},
                                                     {"Nonce", std::to_string(user->nonce)},
                                                     {"ServerVer", "1"},
                                                     {"FileVerVer", "1"},
                                                     {"MasterVer", "1"},
                                                     {"Platform", "android"}});
    ASSERT_EQ(met.value("Error", -1), 0) << met.dump();

    // The launch: the title's start, the resumed battle fought with Go and its result tapped
    // through, until Home.
    const fs::path shot = server.DataDir() / "raid.png";
    const std::string script = WriteScript(server,
                                           "1 wait scene Title 900\n"
                                           "every 20 tap 540 1220\n"
                                           "0 wait scene RaidBossBattle 1800\n"
                                           "every 20 tap 540 1220\n"
                                           "0 wait scene Home 20000\n"
                                           "every 10 tap 540 1200\n"
                                           "0 quit\n",
                                           "raid");
    const ClientRun fought =
        RunInWindow(server, home, script + " --screenshot '" + shot.string() + "' --at 900", 24000);
    ASSERT_EQ(fought.exitCode, 0) << Tail(fought.output);
    EXPECT_NE(fought.output.find("wait scene RaidBossBattle met"), std::string::npos) << Tail(fought.output);
    EXPECT_NE(fought.output.find("wait scene Home met"), std::string::npos) << Tail(fought.output);
    const double lit = LitShare(shot);
    EXPECT_GT(lit, 0.5) << "the raid battle is drawn dark: " << shot;

    // The next launch does not go into the battle again: it goes where a player without one goes,
    // here the first quest that the character's making run left unfinished.
    const std::string again = WriteScript(server,
                                          "1 wait scene Title 900\n"
                                          "every 20 tap 540 1220\n"
                                          "0 wait scene Quest 1800\n"
                                          "every 20 tap 540 1220\n"
                                          "0 quit\n",
                                          "again");
    const ClientRun next = RunInWindow(server, home, again, 3000);
    EXPECT_EQ(next.exitCode, 0) << Tail(next.output);
    EXPECT_EQ(next.output.find("async scene change RaidBossBattle"), std::string::npos) << Tail(next.output);
}

}  // namespace
