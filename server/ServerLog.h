#pragma once

#include <string_view>

// The server's own log: one line per call on stderr, with the time, safe from any thread.
// Callers never pass UUIDs, nonces, certification codes or keys.
class ServerLog {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
};
