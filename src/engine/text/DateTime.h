#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace engine {

enum class eDateTimeKind { Unspecified, Utc, Local };

enum class eDayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A point in the Gregorian calendar, in 100-ns ticks since 0001-01-01 00:00:00, from MinValue to
// MaxValue (9999-12-31 23:59:59.9999999), plus a kind. Comparison and subtraction look at the
// ticks only; the kind matters only to ToLocalTime and ToUniversalTime.
//
// Nothing here throws. Components out of range make MinValue; results of arithmetic that would
// leave the range are clamped to MinValue or MaxValue.
//
// Text forms use these custom specifiers: y (year mod 100), yy, yyy, yyyy, yyyyy (year with at
// least that many digits), M MM (month), d dd (day), H HH (hour 0-23), h hh (hour 1-12),
// m mm, s ss, t tt (A/P, AM/PM), f..fffffff (fraction digits), F..FFFFFFF (the same with trailing
// zeros dropped, and the '.' before them when none is left). Text in '...' or "..." and a
// character after '\' are literal; "%d" is the specifier d alone. Any other character (':' '/'
// '-', Japanese text) is written as is. The invariant culture applies: ':' and '/' stay as they
// are. Name forms (MMM, ddd) and zone forms (z, K) are not supported: ToString writes them as
// they stand and ParseExact refuses them.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr DateTime() = default;
    // Ticks outside 0..MaxTicks are clamped.
    constexpr explicit DateTime(int64_t ticks, eDateTimeKind kind = eDateTimeKind::Unspecified)
        : m_Ticks(ticks < 0          ? 0
                  : ticks > MaxTicks ? MaxTicks
                                     : ticks),
          m_Kind(kind) {}
    DateTime(int year, int month, int day, eDateTimeKind kind = eDateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             eDateTimeKind kind = eDateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             eDateTimeKind kind = eDateTimeKind::Unspecified);

    static bool IsLeapYear(int year);
    // 0 for a year outside 1..9999 or a month outside 1..12.
    static int DaysInMonth(int year, int month);

    // The device clock, or the source installed for tests and fixed-clock runs.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    // Replaces the clock; an empty function restores the system clock. The source gives "now":
    // Now() is its value as Local (converted through the system zone when the source gives a Utc
    // value), UtcNow() is its value as Utc (converted through the system zone unless the source
    // gives a Utc value).
    static void SetNowSource(std::function<DateTime()> source);

    constexpr int64_t Ticks() const { return m_Ticks; }
    constexpr eDateTimeKind Kind() const { return m_Kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMillisecond % 1000); }
    eDayOfWeek DayOfWeek() const;
    // 1..366.
    int DayOfYear() const;
    // Midnight of the same date, same kind.
    DateTime Date() const { return DateTime(m_Ticks - m_Ticks % TimeSpan::TicksPerDay, m_Kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(int64_t ticks) const;
    // Fractions are rounded to the nearest tick.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the last day of the month reached (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // A Local value is returned unchanged; Utc and Unspecified are read as UTC.
    DateTime ToLocalTime() const;
    // A Utc value is returned unchanged; Local and Unspecified are read as local time.
    DateTime ToUniversalTime() const;

    // The invariant general form, "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    // The whole text must match the format; fields of the format are checked against the
    // calendar. A format without date fields gives 0001-01-01. The result is Unspecified.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
    // "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss" and "yyyy-MM-ddTHH:mm:ss" (month, day and
    // time fields with one or two digits), blanks around the text ignored.
    static std::optional<DateTime> TryParse(std::string_view text);

    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.m_Ticks - b.m_Ticks); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.AddTicks(b.Ticks()); }
    friend DateTime operator-(DateTime a, TimeSpan b);
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.m_Ticks == b.m_Ticks; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) {
        return a.m_Ticks <=> b.m_Ticks;
    }

private:
    static DateTime FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                              eDateTimeKind kind);
    void GetDate(int& year, int& month, int& day) const;
    DateTime AddScaled(double value, int64_t ticksPerUnit) const;

    int64_t m_Ticks = 0;
    eDateTimeKind m_Kind = eDateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};

}  // namespace engine
