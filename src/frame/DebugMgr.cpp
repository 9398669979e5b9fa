/*
 * Keeps one switch per debug flag behind a range check: an id outside the enum reads as false and
 * changes nothing.
 */
#include "frame/DebugMgr.h"

bool DebugMgr::c_debugFlagList[static_cast<int>(eDebugFlag::Num) + 1] = {};

// With Num at 0, no i satisfies both tests, so even flag 0 is refused.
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
