#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"

// The devserver's lines go to the one log (engine::Log), with the time of day: main turns the
// stamps on. Callers never pass UUIDs, nonces, certification codes or keys.
//
// Lines often carry what a client sent (a request path), so every line is escaped: a client can
// neither end a line early nor send the terminal a control sequence.
class ServerLog {
public:
    static void Info(std::string_view text) { engine::Log::Info(Escape(text)); }
    static void Warning(std::string_view text) { engine::Log::Warning(Escape(text)); }
    static void Error(std::string_view text) { engine::Log::Error(Escape(text)); }

    // Control characters (C0, DEL and C1), the line and paragraph separators, bytes that are no
    // UTF-8 and the backslash itself as "\xNN" per byte; other UTF-8 text stays readable.
    static std::string Escape(std::string_view text);
};
