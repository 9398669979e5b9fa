// The whole client process from its start to the first frame of the title and to the title that
// takes input, with a devserver on loopback and the content and caches a previous run left warm:
// once on the virtual clock (the boot warning's 4 s and the 1 s fade-in are frames, not waits) and
// once on the real clock, tapping on every other frame so each screen moves on at the earliest tap
// it accepts. The screens' own waits are reported beside the real-clock figures.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/DevServer.h"

extern char** environ;

namespace {

struct Marks {
    double firstFrameMs = -1;
    double bootTapMs = -1;
    double frameMs = -1;
    double idleMs = -1;
};

// The boot screen takes a tap after 0.5 s; the title fades in for 1 s before it takes one.
constexpr double kBootTapWaitMs = 500;
constexpr double kTitleFadeInMs = 1000;

enum class eClock { Virtual, Real };

// Taps the middle of the screen on every other frame, so a tap is down at most a frame after a
// screen starts taking them.
std::filesystem::path WriteTapScript(const std::filesystem::path& home) {
    std::filesystem::create_directories(home);
    const auto path = home / "taps.txt";
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out) return {};
    for (int frame = 1; frame < 1800; frame += 2) std::fprintf(out, "%d tap 540 960\n", frame);
    std::fclose(out);
    return path;
}

// Runs the client once and reads its start-up marks.
Marks RunClient(const DevServer& server, const std::filesystem::path& home, eClock clock = eClock::Virtual) {
    const std::string exe = VANDREL_CLIENT_PATH;
    const std::string url = server.BaseUrl(), ca = server.CaFile().string();
    std::vector<std::string> args = {
        exe, "--headless", "--renderer", "offscreen",       "--server-type", "Localhost", "--server-url",
        url, "--ca-file",  ca,           "--startup-marks", "--frames",      "2000"};
    if (clock == eClock::Virtual) {
        args.push_back("--fixed-dt");
    } else {
        const auto script = WriteTapScript(home);
        if (script.empty()) return {};
        args.push_back("--input-script");
        args.push_back(script.string());
    }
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
        if (text.rfind("mark first-frame", 0) == 0) marks.firstFrameMs = ms;
        if (text.rfind("mark boot-tap", 0) == 0) marks.bootTapMs = ms;
        if (text.rfind("mark title-frame", 0) == 0) marks.frameMs = ms;
        if (text.rfind("mark title-idle", 0) == 0) marks.idleMs = ms;
    }
    if (in) std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    return marks;
}

// Runs the client once to warm the caches, then once per iteration; the marks averaged over the
// runs, or none when a run never reached the title (the bench then reports the error).
std::optional<Marks> MeasureStarts(benchmark::State& state, eClock clock, bool (*complete)(const Marks&)) {
    DevServer server;
    if (!server.Start()) {
        state.SkipWithError("devserver did not start");
        return std::nullopt;
    }
    const auto home =
        std::filesystem::temp_directory_path() /
        ("vandrel-title-bench-" + std::to_string(getpid()) + (clock == eClock::Real ? "-real" : ""));
    std::filesystem::remove_all(home);
    Marks sum{0, 0, 0, 0};
    int runs = 0;
    bool reached = complete(RunClient(server, home, clock));
    for (auto _ : state) {
        if (!reached) break;
        Marks m = RunClient(server, home, clock);
        reached = complete(m);
        if (!reached) break;
        sum.firstFrameMs += m.firstFrameMs;
        sum.bootTapMs += m.bootTapMs;
        sum.frameMs += m.frameMs;
        sum.idleMs += m.idleMs;
        ++runs;
    }
    std::filesystem::remove_all(home);
    if (!reached || runs == 0) {
        state.SkipWithError("the client never reached the title");
        return std::nullopt;
    }
    return Marks{sum.firstFrameMs / runs, sum.bootTapMs / runs, sum.frameMs / runs, sum.idleMs / runs};
}

void BM_ProcessStartToTitle(benchmark::State& state) {
    auto marks =
        MeasureStarts(state, eClock::Virtual, [](const Marks& m) { return m.frameMs >= 0 && m.idleMs >= 0; });
    if (!marks) return;
    state.counters["first_title_frame_ms"] = marks->frameMs;
    state.counters["interactive_title_ms"] = marks->idleMs;
}
BENCHMARK(BM_ProcessStartToTitle)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// Process start to the first frame drawn (the boot screen) and to the interactive title on the
// real clock. "beyond_waits_ms" is the interactive title less the screens' own waits.
void BM_RealClockStartToTitle(benchmark::State& state) {
    auto marks = MeasureStarts(state, eClock::Real, [](const Marks& m) {
        return m.firstFrameMs >= 0 && m.bootTapMs >= 0 && m.frameMs >= 0 && m.idleMs >= 0;
    });
    if (!marks) return;
    state.counters["first_frame_ms"] = marks->firstFrameMs;
    state.counters["boot_tap_ms"] = marks->bootTapMs;
    state.counters["first_title_frame_ms"] = marks->frameMs;
    state.counters["interactive_title_ms"] = marks->idleMs;
    state.counters["wait_boot_tap_ms"] = kBootTapWaitMs;
    state.counters["wait_title_fade_in_ms"] = kTitleFadeInMs;
    state.counters["beyond_waits_ms"] = marks->idleMs - kBootTapWaitMs - kTitleFadeInMs;
}
BENCHMARK(BM_RealClockStartToTitle)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
