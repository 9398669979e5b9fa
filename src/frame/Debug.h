#pragma once

#include <string_view>

namespace engine {
class Object;
}

// The game's own log, written exactly as the caller composed it. Log lines are traces and reach the
// platform log only in a development build; warnings are what player support needs and are
// written in every build.
class Debug {
public:
    static bool IsEnable();
    static void Log(std::string_view message);
    static void Log(std::string_view message, const engine::Object* context);
    static void LogWarning(std::string_view message);
};

enum class eDebugFlag : int { Num = 0 };

// Sink of the backup code's diagnostics: discards everything.
class QZ3Debug {
public:
    static void Log(std::string_view) {}
};
