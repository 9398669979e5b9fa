#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/DateTime.h"

// Runs the built vandrel-devserver for a test: on a free loopback port, with its own data folder
// and faults file in a fresh temporary folder, so test programs may run side by side. Its log
// (stderr) goes to a file in that folder. Stopped and cleaned up when the object goes.
class DevServer {
public:
    DevServer();
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Starts the server with --port 0, --data and --faults, then the extra arguments; waits for
    // its first line. Restarting after Stop keeps the data folder, so state carries over.
    ::testing::AssertionResult Start(std::vector<std::string> extraArgs = {});
    // From the next Start on, no --data: the server keeps its state in its own default folder
    // under the user's data folder ($XDG_DATA_HOME), as `scripts/play` runs it. That folder is
    // removed when this object goes.
    void UseDefaultDataFolder();
    // SIGTERM, then SIGKILL when it has not ended after a few seconds. Returns the exit code, 128 +
    // the signal when a signal ended it, or -1 when it was not running.
    int Stop();
    bool IsRunning() const { return m_Pid > 0; }

    int Port() const { return m_Port; }
    // "https://127.0.0.1:PORT/appli/qz3", the client's URL top.
    std::string BaseUrl() const;
    const std::filesystem::path& CaFile() const { return m_CaFile; }
    const std::filesystem::path& DataDir() const { return m_DataDir; }
    const std::filesystem::path& FaultsFile() const { return m_FaultsFile; }

    // Replaces the faults file in one step; the server reads it at its next request.
    void SetFaults(const nlohmann::json& faults);
    void ClearFaults() { SetFaults(nlohmann::json::object()); }

    // Runs the server's clock `seconds` ahead of the real one from its next request on.
    void SetClockShift(std::int64_t seconds);
    // Shifts the server's clock so that it reads `at` (UTC, to the second) now and runs on from
    // there: tests whose device clock stands still give the server the same day.
    void SetClockTo(const engine::DateTime& at);

    // What the server has logged so far, over all its starts.
    std::string Log() const;

    // The server program of this build.
    static std::string Executable();

private:
    std::filesystem::path m_Root;
    std::filesystem::path m_DataDir;
    std::filesystem::path m_FaultsFile;
    std::filesystem::path m_ClockFile;
    std::filesystem::path m_LogFile;
    std::filesystem::path m_CaFile;
    bool m_DefaultDataFolder = false;
    pid_t m_Pid = -1;
    int m_StdoutFd = -1;
    int m_Port = 0;
};
