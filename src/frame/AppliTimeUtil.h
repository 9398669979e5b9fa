#pragma once

#include "engine/text/DateTime.h"

// The game day, which begins at 04:00: hours 0 to 3 still belong to the day that began on the
// previous calendar date. Works on the time as given, in whatever zone the caller holds it.
class AppliTimeUtil {
public:
    // 04:00:00.000 (Unspecified) of the game day that holds tt.
    static engine::DateTime ConvStartTimeOfDay(engine::DateTime tt);
    // Game days from src to dst: a whole number, negative when dst lies in an earlier game day.
    static double SubDay(engine::DateTime dst, engine::DateTime src);
};
