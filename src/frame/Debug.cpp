#include "frame/Debug.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"

bool DebugMgr::c_debugFlagList[static_cast<int>(eDebugFlag::Num) + 1] = {};

bool Debug::IsEnable() {
    return build_settings::kDevelopmentBuild;
}

void Debug::Log(std::string_view message) {
    engine::Log::Trace(message);
}

void Debug::Log(std::string_view message, const engine::Object*) {
    Log(message);
}

void Debug::LogWarning(std::string_view message) {
    engine::Log::Warning(message);
}

bool DebugMgr::InRange(eDebugFlag f) {
    int i = static_cast<int>(f);
    return i >= 0 && i < static_cast<int>(eDebugFlag::Num);
}

bool DebugMgr::GetDebugFlag(eDebugFlag f) {
    return InRange(f) && c_debugFlagList[static_cast<int>(f)];
}

void DebugMgr::SetDebugFlag(eDebugFlag f, bool v) {
    if (InRange(f)) c_debugFlagList[static_cast<int>(f)] = v;
}

bool DebugMgr::ToggleDebugFlag(eDebugFlag f) {
    if (!InRange(f)) return false;
    bool& flag = c_debugFlagList[static_cast<int>(f)];
    flag = !flag;
    return flag;
}
