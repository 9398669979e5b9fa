/*
 * Turns the gap between two times into a clock text, dropping fractions of a second: 3725.9
 * seconds left reads 01:02:05.
 */
#include "home/HomeTimeLimit.h"

#include "engine/text/Format.h"
#include "engine/text/TimeSpan.h"

std::string HomeTimeLimitString(const engine::DateTime& endTime, const engine::DateTime& nowTime) {
    const engine::TimeSpan span = endTime - nowTime;
    int64_t seconds = span.Ticks() / engine::TimeSpan::TicksPerSecond;
    // Clamped before splitting, so no field can turn negative.
    if (seconds < 0) seconds = 0;
    const int64_t hours = seconds / 3600;
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", hours, (seconds / 60) % 60, seconds % 60);
}
