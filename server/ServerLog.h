#pragma once

#include <string_view>

#include "engine/core/Log.h"

// The devserver's lines go to the one log (engine::Log), with the time of day: main turns the
// stamps on. Callers never pass UUIDs, nonces, certification codes or keys.
class ServerLog {
public:
    static void Info(std::string_view text) { engine::Log::Info(text); }
    static void Warning(std::string_view text) { engine::Log::Warning(text); }
    static void Error(std::string_view text) { engine::Log::Error(text); }
};
