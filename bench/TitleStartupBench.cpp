// The whole client process from its start to the first frame of the title and to the title that
// takes input, headless on the virtual clock (the boot warning's 4 s and the 1 s fade-in are frames,
// not waits), with a devserver on loopback and the content and caches a previous run left warm.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/DevServer.h"

extern char** environ;

namespace {

struct Marks {
    double frameMs = -1;
    double idleMs = -1;
};

// Runs the client once and reads its start-up marks.
Marks RunClient(const DevServer& server, const std::filesystem::path& home) {
    const std::string exe = VANDREL_CLIENT_PATH;
    const std::string url = server.BaseUrl(), ca = server.CaFile().string();
    std::vector<std::string> args = {exe,         "--headless",    "--fixed-dt", "--renderer",
                                     "offscreen", "--server-type", "Localhost",  "--server-url",
                                     url,         "--ca-file",     ca,           "--startup-marks",
                                     "--frames",  "2000"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    Marks marks;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return {};
    }
    FILE* in = fdopen(out[0], "r");
    char line[256];
    while (in && std::fgets(line, sizeof line, in)) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const std::string text = line;
        if (text.rfind("mark title-frame", 0) == 0) marks.frameMs = ms;
        if (text.rfind("mark title-idle", 0) == 0) marks.idleMs = ms;
    }
    if (in) std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    return marks;
}

void BM_ProcessStartToTitle(benchmark::State& state) {
    DevServer server;
    if (!server.Start()) {
        state.SkipWithError("devserver did not start");
        return;
    }
    const auto home =
        std::filesystem::temp_directory_path() / ("vandrel-title-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(home);
    // Warm: one run before the measured ones.
    if (RunClient(server, home).idleMs < 0) {
        state.SkipWithError("the client never reached the title");
        return;
    }
    double frame = 0, idle = 0;
    int runs = 0;
    for (auto _ : state) {
        Marks m = RunClient(server, home);
        if (m.frameMs < 0 || m.idleMs < 0) {
            state.SkipWithError("the client never reached the title");
            break;
        }
        frame += m.frameMs;
        idle += m.idleMs;
        ++runs;
    }
    if (runs) {
        state.counters["first_title_frame_ms"] = frame / runs;
        state.counters["interactive_title_ms"] = idle / runs;
    }
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_ProcessStartToTitle)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
