#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The one log of the client and the devserver. Info, warnings and errors are always on, in every
// build, release included: they are what player support reads. Traces are for developers and reach
// the log only in a development build. Entries go to stderr unless a sink is installed (tests
// install one to read what was logged). Safe from any thread.
class Log {
public:
    enum class eLevel { Trace, Info, Warning, Error };
    using Sink = std::function<void(eLevel, std::string_view)>;

    static void Trace(std::string_view text);
    static void Info(std::string_view text) { Write(eLevel::Info, text); }
    static void Warning(std::string_view text) { Write(eLevel::Warning, text); }
    static void Error(std::string_view text) { Write(eLevel::Error, text); }
    static void Write(eLevel level, std::string_view text);

    // True in a development build, where traces are written.
    static bool TracesShown();

    // Replaces the sink; an empty sink restores stderr. Returns the previous one.
    static Sink SetSink(Sink sink);
    // Lines on stderr start with the time of day (UTC, milliseconds); the devserver's do.
    static void SetTimeStamps(bool on);

    // A broken assumption of the code itself, logged as an error with where it was found.
    static void ProgrammerError(const char* file, int line, std::string_view what);
};

}  // namespace engine

// Checks an assumption the code relies on. When it does not hold, the file, line and condition are
// logged as an error and the statement given after the condition runs (return, continue, break or
// a fallback), so a player's run goes on instead of aborting:
//   ENGINE_GUARD(component != nullptr, return nullptr);
#define ENGINE_GUARD(condition, ...)                                               \
    if (condition) [[likely]] {                                                    \
    } else {                                                                       \
        ::engine::Log::ProgrammerError(__FILE__, __LINE__, "failed: " #condition); \
        __VA_ARGS__;                                                               \
    }                                                                              \
    static_assert(true, "")
