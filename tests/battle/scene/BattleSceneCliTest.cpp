#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/DevServer.h"

namespace {

namespace fs = std::filesystem;

struct ClientRun {
    int status = -1;
    std::string output;
};

// The client program in the battle test scene, on a fresh device (its own data and cache
// folders) against `server`, headless on the virtual clock unless `prefix` and `args` say
// otherwise, with an input script that taps Go at every command view.
ClientRun RunClient(const DevServer& server, const std::string& device, const std::string& args,
                    const std::string& prefix = {}) {
    const fs::path home = server.DataDir() / device;
    fs::create_directories(home);
    const std::string script = std::string(VANDREL_SOURCE_DIR) + "/tests/battle/scene/data/TapGo.txt";
    const std::string command = "HOME='" + home.string() + "' XDG_DATA_HOME='" + (home / "data").string() +
                                "' XDG_CACHE_HOME='" + (home / "cache").string() + "' " + prefix + " '" +
                                VANDREL_CLIENT_PATH + "' --scene Battle --fixed-dt --seed 7" +
                                " --server-type Localhost --server-url '" + server.BaseUrl() +
                                "' --ca-file '" + server.CaFile().string() + "' --input-script '" + script +
                                "' " + args + " 2>&1";
    ClientRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    run.status = ::pclose(pipe);
    return run;
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The state-hash column of frame-hash lines ("frame state picture").
std::vector<std::string> StateColumn(const std::vector<std::string>& lines) {
    std::vector<std::string> states;
    for (const std::string& line : lines) states.push_back(line.substr(0, line.rfind(' ')));
    return states;
}

// Child processes that keep every core busy until the object goes.
class BusyMachine {
public:
    BusyMachine() {
        const unsigned n = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < n; ++i) {
            pid_t pid = ::fork();
            if (pid == 0) {
                std::atomic<unsigned long> spin{0};
                for (;;) spin.fetch_add(1, std::memory_order_relaxed);
            }
            if (pid > 0) m_Children.push_back(pid);
        }
    }
    ~BusyMachine() {
        for (pid_t pid : m_Children) ::kill(pid, SIGKILL);
        for (pid_t pid : m_Children) ::waitpid(pid, nullptr, 0);
    }
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

private:
    std::vector<pid_t> m_Children;
};

// The battle is played to its result (the development build logs its mission counters at each
// battle's end).
TEST(BattleSceneCliTest, AScriptedHeadlessRunPlaysABattleToItsResult) {
    DevServer server;
    ASSERT_TRUE(server.Start());
    const ClientRun run = RunClient(server, "client-home", "--headless --frames 6000");
    EXPECT_EQ(run.status, 0) << run.output.substr(0, 2000);
    EXPECT_NE(run.output.find("\"battleCount\":1"), std::string::npos) << run.output.substr(0, 2000);
}

constexpr size_t kReplayFrames = 600;
constexpr const char* kHeadless = "--headless --renderer offscreen";

// The frame-hash lines of one run from a fresh device against a fresh devserver (both seeded), or
// none when the run failed.
std::vector<std::string> RecordFrames(const std::string& args, const std::string& prefix = {},
                                      bool busyMachine = false) {
    DevServer server;
    if (!server.Start({"--seed", "7"})) return {};
    const fs::path file = server.DataDir() / "frames.txt";
    const std::string all =
        args + " --frames " + std::to_string(kReplayFrames) + " --frame-hashes '" + file.string() + "'";
    ClientRun run;
    if (busyMachine) {
        BusyMachine busy;
        run = RunClient(server, "device", all, prefix);
    } else {
        run = RunClient(server, "device", all, prefix);
    }
    // A failing run says why at its end.
    EXPECT_EQ(run.status, 0) << run.output.substr(run.output.size() -
                                                  std::min<size_t>(run.output.size(), 3000));
    return ReadLines(file);
}

void ExpectSameFrames(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    ASSERT_EQ(expected.size(), kReplayFrames);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "first different frame: " << i + 1;
}

// The same script from a fresh device lands on the same frames whatever the machine's load: the
// transfers (server check, master sets, pictures and bundles) end at frames the requests fix.
TEST(BattleSceneCliTest, AReplayGivesTheSameFramesOnABusyMachine) {
    const std::vector<std::string> quiet = RecordFrames(kHeadless);
    ExpectSameFrames(quiet, RecordFrames(kHeadless, {}, true));
}

// A window (under a virtual X server) and a headless run of the same script reach the same
// states; only the pictures of the window's own renderer may differ.
TEST(BattleSceneCliTest, AWindowAndAHeadlessRunReachTheSameStates) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::vector<std::string> headless = StateColumn(RecordFrames(kHeadless));
    ExpectSameFrames(
        headless, StateColumn(RecordFrames("--renderer window",
                                           "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 640x1024x24'")));
}

}  // namespace
