/*
 * Builds, adds, negates and prints time lengths held as one signed 64-bit tick count. Results that
 * do not fit are clamped: the component constructor sums in 128 bits, the factories taking a
 * double share Interval, and the operators check for overflow. ToString divides the magnitude by
 * the same tick constants that the constructors multiply with.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}

TimeSpan Interval(double value, int64_t ticksPerUnit) {
    // NaN would fail both range checks below and reach the cast, which is undefined for it.
    // Infinities are caught by those checks.
    if (std::isnan(value)) return TimeSpan::Zero;
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or beyond it saturates.
    if (ticks >= 9223372036854775808.0) return TimeSpan::MaxValue;
    if (ticks <= -9223372036854775808.0) return TimeSpan::MinValue;
    return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // A single product such as days times TicksPerDay can exceed 64 bits. Clamping only the total
    // lets large parts of opposite sign cancel first.
    const __int128 ticks = __int128(days) * TicksPerDay + __int128(hours) * TicksPerHour +
                           __int128(minutes) * TicksPerMinute + __int128(seconds) * TicksPerSecond +
                           __int128(milliseconds) * TicksPerMillisecond;
    m_Ticks = ticks > INT64_MAX ? INT64_MAX : ticks < INT64_MIN ? INT64_MIN : static_cast<int64_t>(ticks);
}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, TicksPerMillisecond);
}

TimeSpan TimeSpan::operator-() const {
    // INT64_MIN has no positive counterpart, so negating MinValue twice ends one tick above it.
    return TimeSpan(m_Ticks == INT64_MIN ? INT64_MAX : -m_Ticks);
}

TimeSpan& TimeSpan::operator+=(TimeSpan other) {
    m_Ticks = SaturatingAdd(m_Ticks, other.m_Ticks);
    return *this;
}

TimeSpan& TimeSpan::operator-=(TimeSpan other) {
    int64_t r;
    // Subtracting directly keeps the result exact where adding -other would not: -1 tick minus
    // MinValue is exactly MaxValue, while the clamped negation would lose a tick.
    if (__builtin_sub_overflow(m_Ticks, other.m_Ticks, &r)) r = other.m_Ticks < 0 ? INT64_MAX : INT64_MIN;
    m_Ticks = r;
    return *this;
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so MinValue has one too.
    const bool negative = m_Ticks < 0;
    const uint64_t t = negative ? uint64_t(0) - uint64_t(m_Ticks) : uint64_t(m_Ticks);
    const uint64_t days = t / TicksPerDay;
    const unsigned hours = unsigned(t / TicksPerHour % 24);
    const unsigned minutes = unsigned(t / TicksPerMinute % 60);
    const unsigned seconds = unsigned(t / TicksPerSecond % 60);
    const unsigned fraction = unsigned(t % TicksPerSecond);

    char buf[64];
    int n = 0;
    if (negative) buf[n++] = '-';
    if (days > 0) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", hours, minutes, seconds);
    // A second has 10,000,000 ticks, hence seven digits with leading zeros; 1.5 s prints as
    // 00:00:01.5000000.
    if (fraction > 0) n += std::snprintf(buf + n, sizeof buf - n, ".%07u", fraction);
    return std::string(buf, n);
}

}  // namespace engine
