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

class DebugMgr {
public:
    static void Log(std::string_view message) { Debug::Log(message); }
    static void Log(std::string_view message, const engine::Object* context) { Debug::Log(message, context); }

    static bool GetDebugFlag(eDebugFlag f);
    static void SetDebugFlag(eDebugFlag f, bool v);
    static bool ToggleDebugFlag(eDebugFlag f);

private:
    static bool InRange(eDebugFlag f);
    // One switch per flag; the table is empty while eDebugFlag has no members. One spare element
    // keeps the array legal.
    static bool c_debugFlagList[static_cast<int>(eDebugFlag::Num) + 1];
};

// Sink of the backup code's diagnostics: discards everything.
class QZ3Debug {
public:
    static void Log(std::string_view) {}
};
