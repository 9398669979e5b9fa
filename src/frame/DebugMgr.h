#pragma once

#include <string_view>

#include "frame/Debug.h"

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
