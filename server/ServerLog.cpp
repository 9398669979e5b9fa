#include "server/ServerLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace {

std::mutex s_Mutex;

void Write(std::string_view level, std::string_view text) {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d", tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
    std::string line = std::string(stamp) + " " + std::string(level) + " " + std::string(text) + "\n";
    std::lock_guard lock(s_Mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

void ServerLog::Info(std::string_view text) {
    Write("info", text);
}
void ServerLog::Warning(std::string_view text) {
    Write("warning", text);
}
void ServerLog::Error(std::string_view text) {
    Write("error", text);
}
