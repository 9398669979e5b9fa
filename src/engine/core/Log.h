#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The platform log. Entries go to stderr unless a sink is installed (tests install one to read
// what was logged).
class Log {
public:
    enum class eLevel { Info, Warning, Error };
    using Sink = std::function<void(eLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(eLevel::Info, text); }
    static void Warning(std::string_view text) { Write(eLevel::Warning, text); }
    static void Error(std::string_view text) { Write(eLevel::Error, text); }
    static void Write(eLevel level, std::string_view text);

    // Replaces the sink; an empty sink restores stderr. Returns the previous one.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
