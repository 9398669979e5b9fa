/*
 * Filters, formats and delivers log entries, either to an installed sink or to stderr. The entry
 * points end in Write, which holds one lock from choosing the destination until the entry is
 * delivered, so entries from different threads do not mix. The sink and the time stamp switch live
 * in one shared state behind that lock.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <utility>

#include "BuildSettings.h"

namespace engine {

namespace {
struct State {
    // Recursive: a sink may itself log.
    std::recursive_mutex mutex;
    Log::Sink sink;
    bool stamps = false;
};

State& TheState() {
    static State* s_State = new State();  // never destroyed: static destructors may still log
    return *s_State;
}

std::string Stamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    // The remainder keeps only the part below one second: 12345 ms since the epoch gives 345.
    int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d ", tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
    return stamp;
}
}  // namespace

bool Log::TracesShown() {
    return build_settings::kDevelopmentBuild;
}

void Log::Trace(std::string_view text) {
    // The build check sits here and not in Write, so a direct Write with the Trace level is logged
    // in every build.
    if (TracesShown()) Write(eLevel::Trace, text);
}

void Log::Write(eLevel level, std::string_view text) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    if (state.sink) {
        // Runs with the lock held, so a slow sink holds up other threads that log. The sink gets
        // the bare text, without tag, stamp or newline.
        state.sink(level, text);
        return;
    }
    const char* tag = level == eLevel::Warning ? "warning: " : level == eLevel::Error ? "error: " : "";
    std::string line = state.stamps ? Stamp() : std::string();
    line.append(tag).append(text).append("\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

Log::Sink Log::SetSink(Sink sink) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return std::exchange(state.sink, std::move(sink));
}

void Log::SetTimeStamps(bool on) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    state.stamps = on;
}

void Log::ProgrammerError(const char* file, int line, std::string_view what) {
    std::string_view path(file);
    // Paths as the build gave them are long; from "src/" or "server/" on is enough to find the line.
    for (std::string_view root : {"/src/", "/server/", "/tools/", "/tests/"})
        if (size_t at = path.rfind(root); at != std::string_view::npos) {
            path.remove_prefix(at + 1);
            break;
        }
    Write(eLevel::Error, std::string(path) + ":" + std::to_string(line) + ": " + std::string(what));
}

}  // namespace engine
