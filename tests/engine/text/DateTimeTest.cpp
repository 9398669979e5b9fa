/*
 * Checks a tick-based time span and calendar date: parts, arithmetic, text, parsing, zones and the
 * clock. Most tests walk a table of values with their expected results. Equality between dates
 * compares ticks and ignores the kind, so tests that care about the kind check it on its own. Two
 * guards change the zone and the clock for the whole process and undo that when their scope ends,
 * so tests that use them must not run side by side on threads of one process.
 */
#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using engine::DateTime;
using engine::eDateTimeKind;
using engine::eDayOfWeek;
using engine::TimeSpan;

namespace {

// Runs a test under a fixed system zone and restores the previous one.
class ScopedZone {
public:
    explicit ScopedZone(const char* tz) {
        // The value is copied into a string before setenv runs, because the pointer from getenv
        // may not survive a change to the same variable.
        if (const char* old = std::getenv("TZ")) m_Old = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    // tzset runs again after the variable is put back, otherwise the C library could go on using
    // the rules of the test zone.
    ~ScopedZone() {
        if (m_Old)
            ::setenv("TZ", m_Old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Holds no value when TZ was not set before, which tells the destructor to remove the variable
    // instead of writing one.
    std::optional<std::string> m_Old;
};

// Freezes the clock behind Now, UtcNow and Today for one scope. The destructor installs an empty
// source, which brings back the system clock and not an earlier source, so these guards must not
// be nested.
class ScopedNow {
public:
    // The lambda keeps its own copy of the value, so the source does not depend on the
    // constructor's argument. The kind of the value counts, since it decides which of Now and
    // UtcNow needs a zone conversion.
    explicit ScopedNow(DateTime now) {
        DateTime::SetNowSource([now] { return now; });
    }
    ~ScopedNow() { DateTime::SetNowSource({}); }
};

// Seven fraction digits show a single tick of 100 ns, so equal texts mean equal ticks, and a
// failed check prints a readable date. The kind does not appear in the text.
std::string Text(const DateTime& t) {
    return t.ToString("yyyy-MM-dd HH:mm:ss.fffffff");
}

TEST(TimeSpanTest, ComponentsAndTotals) {
    const TimeSpan a = TimeSpan::FromHours(1.5);
    EXPECT_EQ(a.Ticks(), 90 * TimeSpan::TicksPerMinute);
    EXPECT_EQ(a.Hours(), 1);
    EXPECT_EQ(a.Minutes(), 30);
    EXPECT_DOUBLE_EQ(a.TotalMinutes(), 90.0);
    EXPECT_DOUBLE_EQ(a.TotalDays(), 1.5 / 24);

    // Negating flips the sign of each component: minus 90 minutes reads as -1 h and -30 min, not
    // as -2 h and +30 min.
    const TimeSpan b = -a;
    EXPECT_EQ(b.Hours(), -1);
    EXPECT_EQ(b.Minutes(), -30);

    // Whole days are a component of their own: 1,500 minutes are 1 day, 1 h, 0 min.
    const TimeSpan c = TimeSpan::FromMinutes(1500);
    EXPECT_EQ(c.Days(), 1);
    EXPECT_EQ(c.Hours(), 1);
    EXPECT_EQ(c.Minutes(), 0);

    // With five arguments the order is days, hours, minutes, seconds, milliseconds. With three it
    // is hours, minutes, seconds, and 25 hours carry over into 1 day and 1 hour.
    const TimeSpan d(2, 3, 4, 5, 678);
    EXPECT_EQ(d.Days(), 2);
    EXPECT_EQ(d.Hours(), 3);
    EXPECT_EQ(d.Minutes(), 4);
    EXPECT_EQ(d.Seconds(), 5);
    EXPECT_EQ(d.Milliseconds(), 678);
    // Days, hours and minutes make 3,064 whole minutes of 60,000 ms; the last 5,678 ms are the 5 s
    // and 678 ms.
    EXPECT_DOUBLE_EQ(d.TotalMilliseconds(), ((2 * 24 + 3) * 60 + 4) * 60000.0 + 5678);
    EXPECT_EQ(TimeSpan(25, 0, 0), TimeSpan::FromDays(1) + TimeSpan::FromHours(1));
    EXPECT_EQ(TimeSpan::FromSeconds(1.5) - TimeSpan::FromMilliseconds(500), TimeSpan::FromSeconds(1));
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero);
}

TEST(TimeSpanTest, ToString) {
    // The day part and the seven-digit fraction appear only when they are not zero, and one sign
    // in front covers the whole text. At 10,000,000 ticks a second, 12,345,678 ticks are 1.2345678
    // s. MinValue lies one tick further from zero than MaxValue, so its digits cannot come from
    // simply negating it in 64 bits.
    struct Case {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan::Zero, "00:00:00"},
        {TimeSpan(1, 2, 3), "01:02:03"},
        {TimeSpan(1, 2, 0, 0), "1.02:00:00"},
        {TimeSpan::FromMinutes(-90), "-01:30:00"},
        {TimeSpan(12'345'678), "00:00:01.2345678"},
        {TimeSpan::FromDays(-1.5), "-1.12:00:00"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.span.ToString(), c.text);
}

TEST(TimeSpanTest, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(TimeSpan::MaxValue + TimeSpan(1), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::MinValue - TimeSpan(1), TimeSpan::MinValue);
    EXPECT_EQ(TimeSpan::MinValue + TimeSpan(-1), TimeSpan::MinValue);
    // The positive range is one tick shorter, so the exact opposite of MinValue does not exist and
    // the result stops at MaxValue.
    EXPECT_EQ(-TimeSpan::MinValue, TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue);
    // NaN has no place on the scale and counts as no time at all, while huge finite values go to
    // the nearer end.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero);
    // 2,000,000,000 hours are 7.2e19 ticks, beyond the 9.2e18 that a signed 64-bit count can hold,
    // so the constructor has to saturate as well.
    EXPECT_EQ(TimeSpan(2'000'000'000, 0, 0), TimeSpan::MaxValue);
}

TEST(DateTimeTest, Components) {
    // The rows sit on the edges of the calendar. Day 60 of the year is February 29 in 2000 but
    // March 1 in 2017, and December 31 is day 366 in 2016 but 365 in 2017.
    struct Case {
        DateTime t;
        int year, month, day, hour, minute, second, ms;
        eDayOfWeek dow;
        int dayOfYear;
    } cases[] = {
        {DateTime::MinValue, 1, 1, 1, 0, 0, 0, 0, eDayOfWeek::Monday, 1},
        {DateTime(1970, 1, 1), 1970, 1, 1, 0, 0, 0, 0, eDayOfWeek::Thursday, 1},
        {DateTime(2000, 2, 29, 12, 0, 0), 2000, 2, 29, 12, 0, 0, 0, eDayOfWeek::Tuesday, 60},
        {DateTime(2016, 12, 31, 23, 59, 59, 999), 2016, 12, 31, 23, 59, 59, 999, eDayOfWeek::Saturday, 366},
        {DateTime(2017, 3, 1, 4, 5, 6, 789), 2017, 3, 1, 4, 5, 6, 789, eDayOfWeek::Wednesday, 60},
        {DateTime(2017, 12, 31), 2017, 12, 31, 0, 0, 0, 0, eDayOfWeek::Sunday, 365},
        {DateTime::MaxValue, 9999, 12, 31, 23, 59, 59, 999, eDayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        // Adds the date to each failure message in this pass, since the checks below would
        // otherwise print only bare numbers.
        SCOPED_TRACE(Text(c.t));
        EXPECT_EQ(c.t.Year(), c.year);
        EXPECT_EQ(c.t.Month(), c.month);
        EXPECT_EQ(c.t.Day(), c.day);
        EXPECT_EQ(c.t.Hour(), c.hour);
        EXPECT_EQ(c.t.Minute(), c.minute);
        EXPECT_EQ(c.t.Second(), c.second);
        EXPECT_EQ(c.t.Millisecond(), c.ms);
        EXPECT_EQ(c.t.DayOfWeek(), c.dow);
        EXPECT_EQ(c.t.DayOfYear(), c.dayOfYear);
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // An absolute anchor: 2,016 full years are 736,329 days and January and February add 59, which
    // makes 736,388 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime(2017, 3, 1).Ticks(), 636'239'232'000'000'000);
}

// Every day of the calendar converts to its parts and back, one day after the other.
TEST(DateTimeTest, EveryDayRoundTrips) {
    // This calendar is counted up by hand beside the tick count, so an error in the conversion to
    // parts cannot hide behind the same error in the conversion back.
    int year = 1, month = 1, day = 1;
    // MaxTicks falls on the last day, so the division rounds down to that day's index and the loop
    // must include it.
    for (int64_t n = 0; n <= DateTime::MaxTicks / TimeSpan::TicksPerDay; ++n) {
        const DateTime t(n * TimeSpan::TicksPerDay);
        // ASSERT ends the test at the first wrong day; with EXPECT one slip could report millions
        // of failures.
        ASSERT_EQ(t.Year(), year) << n;
        ASSERT_EQ(t.Month(), month) << n;
        ASSERT_EQ(t.Day(), day) << n;
        ASSERT_EQ(DateTime(year, month, day).Ticks(), t.Ticks()) << n;
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    // After the last day, 9999-12-31, the counter has rolled over to the first day of 10000, which
    // proves that the loop covered the calendar exactly.
    EXPECT_EQ(year, 10000);
}

TEST(DateTimeTest, CalendarRules) {
    // Years divisible by 100 are leap years only when 400 divides them too: 1900 is not one, 2000
    // is.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2016));
    EXPECT_FALSE(DateTime::IsLeapYear(2017));
    EXPECT_EQ(DateTime::DaysInMonth(2016, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2017, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2017, 4), 30);
    // An impossible month or year has 0 days and raises no error, so callers can't rely on a
    // positive length.
    EXPECT_EQ(DateTime::DaysInMonth(2017, 13), 0);
    EXPECT_EQ(DateTime::DaysInMonth(0, 1), 0);

    // Parts outside the calendar make MinValue rather than a wrapped date.
    for (const DateTime& bad :
         {DateTime(2017, 2, 29), DateTime(2016, 13, 1), DateTime(0, 1, 1), DateTime(10000, 1, 1),
          DateTime(2017, 1, 0), DateTime(2017, 1, 1, 24, 0, 0), DateTime(2017, 1, 1, 0, 60, 0),
          DateTime(2017, 1, 1, 0, 0, -1), DateTime(2017, 1, 1, 0, 0, 0, 1000)})
        EXPECT_EQ(bad, DateTime::MinValue) << Text(bad);
}

TEST(DateTimeTest, AddAcrossMonthsAndLeapYears) {
    // Month steps keep the day and cut it to the length of the target month: January 31 plus one
    // month is February 28 or 29. Fractions round to the nearest tick: 0.00004 ms is 0.4 ticks and
    // becomes 0, while 0.00006 ms becomes 1. That rounding also lets a third and two thirds of a
    // day add up to one full day. 2,000,000,000 years are 24,000,000,000 months, more than a
    // 32-bit int holds, yet the result must still clamp to MaxValue.
    struct Case {
        DateTime actual;
        DateTime expected;
    } cases[] = {
        {DateTime(2017, 1, 31).AddMonths(1), DateTime(2017, 2, 28)},
        {DateTime(2016, 1, 31).AddMonths(1), DateTime(2016, 2, 29)},
        {DateTime(2016, 3, 31).AddMonths(-1), DateTime(2016, 2, 29)},
        {DateTime(2017, 12, 15).AddMonths(1), DateTime(2018, 1, 15)},
        {DateTime(2017, 1, 15).AddMonths(-13), DateTime(2015, 12, 15)},
        {DateTime(2017, 1, 31, 10, 20, 30).AddMonths(2), DateTime(2017, 3, 31, 10, 20, 30)},
        {DateTime(2016, 2, 29).AddYears(1), DateTime(2017, 2, 28)},
        {DateTime(2016, 2, 29).AddYears(4), DateTime(2020, 2, 29)},
        {DateTime(2016, 2, 28).AddDays(1), DateTime(2016, 2, 29)},
        {DateTime(2017, 2, 28).AddDays(1), DateTime(2017, 3, 1)},
        {DateTime(2017, 3, 1).AddDays(-1), DateTime(2017, 2, 28)},
        {DateTime(2017, 12, 31, 23, 0, 0).AddHours(1), DateTime(2018, 1, 1)},
        {DateTime(2017, 3, 1).AddDays(0.5), DateTime(2017, 3, 1, 12, 0, 0)},
        {DateTime(2017, 3, 1).AddMinutes(-90), DateTime(2017, 2, 28, 22, 30, 0)},
        {DateTime(2017, 3, 1).AddSeconds(1.5), DateTime(2017, 3, 1, 0, 0, 1, 500)},
        {DateTime(2017, 3, 1).AddMilliseconds(0.00004), DateTime(2017, 3, 1).AddTicks(0)},
        {DateTime(2017, 3, 1).AddMilliseconds(0.00006), DateTime(2017, 3, 1).AddTicks(1)},
        {DateTime(2017, 3, 1).AddDays(1.0 / 3).AddDays(2.0 / 3), DateTime(2017, 3, 2)},
        {DateTime(2017, 3, 1) + TimeSpan::FromDays(365), DateTime(2018, 3, 1)},
        {DateTime(2016, 3, 1) - TimeSpan::FromDays(366), DateTime(2015, 3, 1)},
        // Results outside the calendar are clamped.
        {DateTime::MaxValue.AddDays(1), DateTime::MaxValue},
        {DateTime::MaxValue.AddMonths(1), DateTime::MaxValue},
        {DateTime::MinValue.AddTicks(-1), DateTime::MinValue},
        {DateTime::MinValue.AddYears(-1), DateTime::MinValue},
        {DateTime(2017, 1, 1).AddDays(1e300), DateTime::MaxValue},
        {DateTime(2017, 1, 1).AddYears(2'000'000'000), DateTime::MaxValue},
        {DateTime(2017, 1, 1).AddDays(std::nan("")), DateTime(2017, 1, 1)},
        {DateTime::MinValue - TimeSpan::MaxValue, DateTime::MinValue},
        {DateTime::MaxValue + TimeSpan::MaxValue, DateTime::MaxValue},
    };
    int row = 0;
    for (const Case& c : cases) EXPECT_EQ(Text(c.actual), Text(c.expected)) << "row " << row++;
}

TEST(DateTimeTest, DifferencesDatesAndKinds) {
    // The leap day 2016-02-29 lies before this span and inside the next one, hence 365 and then
    // 366 days.
    EXPECT_EQ((DateTime(2017, 3, 1) - DateTime(2016, 3, 1)).TotalDays(), 365);
    EXPECT_EQ((DateTime(2016, 3, 1) - DateTime(2015, 3, 1)).TotalDays(), 366);
    // The later date is subtracted from the earlier one: 1 day and 6 hours give -30 hours.
    EXPECT_EQ((DateTime(2017, 3, 1) - DateTime(2017, 3, 2, 6, 0, 0)).TotalHours(), -30);

    // Date and AddDays must carry the kind along. The comparison with a date of no kind would pass
    // without it, so Kind() is checked separately.
    const DateTime local(2017, 3, 1, 4, 5, 6, eDateTimeKind::Local);
    EXPECT_EQ(local.Date(), DateTime(2017, 3, 1));
    EXPECT_EQ(local.Date().Kind(), eDateTimeKind::Local);
    EXPECT_EQ(local.AddDays(1).Kind(), eDateTimeKind::Local);
    EXPECT_EQ(local.TimeOfDay(), TimeSpan(4, 5, 6));

    // Comparisons look at the ticks only.
    const DateTime utc(local.Ticks(), eDateTimeKind::Utc);
    EXPECT_EQ(local, utc);
    EXPECT_LT(DateTime(2017, 3, 1), DateTime(2017, 3, 1).AddTicks(1));
    // The tick constructor clamps at both ends, so a date never holds ticks outside the calendar.
    EXPECT_EQ(DateTime(-5), DateTime::MinValue);
    EXPECT_EQ(DateTime(INT64_MAX), DateTime::MaxValue);
}

TEST(DateTimeTest, ToStringSpecifiers) {
    // Hour, minute, second and millisecond all differ, so a mixed-up field shows, and the single
    // digits reveal missing padding.
    const DateTime t(2017, 3, 1, 4, 5, 6, 789);
    const DateTime pm(2009, 11, 23, 16, 5, 0);
    // Half past midnight reads as 12:30 AM on a 12-hour clock, and the 500 ms give FFF trailing
    // zeros to drop.
    const DateTime night(2009, 11, 23, 0, 30, 0, 500);
    // A run of letters sets the least number of digits: 2009 is 9 with y, 09 with yy and 02009
    // with yyyyy. FFF drops trailing zeros, and the dot as well when nothing follows it. Quotes
    // and a backslash make letters literal, and % marks a single specifier, so \H H %d gives H 4
    // 1.
    struct Case {
        std::string actual;
        const char* expected;
    } cases[] = {
        {t.ToString("yyyy-MM-dd HH:mm:ss"), "2017-03-01 04:05:06"},
        {t.ToString("yyyy/MM/dd HH:mm"), "2017/03/01 04:05"},
        {t.ToString("M/d H:m:s"), "3/1 4:5:6"},
        {t.ToString("HH:mm:ss.fff"), "04:05:06.789"},
        {t.ToString("fffffff"), "7890000"},
        {t.ToString("yyyy年M月d日 H時m分"), "2017年3月1日 4時5分"},
        {t.ToString(), "03/01/2017 04:05:06"},
        {pm.ToString("hh:mm tt"), "04:05 PM"},
        {pm.ToString("h t"), "4 P"},
        {night.ToString("hh:mm tt"), "12:30 AM"},
        {pm.ToString("yy y yyyyy"), "09 9 02009"},
        {DateTime(2005, 1, 1).ToString("y"), "5"},
        {DateTime::MinValue.ToString("yyyy-MM-dd"), "0001-01-01"},
        {t.ToString("'at' HH \"o'clock\""), "at 04 o'clock"},
        {t.ToString("\\H H %d"), "H 4 1"},
        {t.ToString("ss.FFF"), "06.789"},
        {night.ToString("ss.FFF"), "00.5"},
        {pm.ToString("ss.FFF"), "00"},
        // Forms we do not support stay as written.
        {t.ToString("MMM ddd zz"), "MMM ddd zz"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(DateTimeTest, ParseExactRoundTrips) {
    const DateTime times[] = {DateTime(2017, 3, 1, 4, 5, 6, 789), DateTime::MinValue,
                              DateTime(9999, 12, 31, 23, 59, 59), DateTime(2016, 2, 29, 12, 0, 0),
                              DateTime(2009, 11, 23, 0, 30, 0)};
    // Formats with their precision: what the text keeps of the value.
    const std::pair<const char*, int64_t> formats[] = {
        {"yyyy-MM-dd HH:mm:ss", TimeSpan::TicksPerSecond},
        {"yyyy/M/d H:m:s.fff", TimeSpan::TicksPerMillisecond},
        {"yyyyMMddHHmmssfffffff", 1},
        {"yyyy年M月d日 hh:mm:ss tt", TimeSpan::TicksPerSecond},
        {"dd.MM.yyyy", TimeSpan::TicksPerDay},
    };
    for (const DateTime& t : times) {
        for (const auto& [format, precision] : formats) {
            const std::string text = t.ToString(format);
            const auto parsed = DateTime::ParseExact(text, format);
            // ASSERT is needed here because the next line dereferences the optional.
            ASSERT_TRUE(parsed) << text << " / " << format;
            // The remainder cuts off what the format did not write: 04:05:06.789 comes back as
            // 04:05:06 from a format in seconds and as midnight from one in days.
            EXPECT_EQ(Text(*parsed), Text(DateTime(t.Ticks() - t.Ticks() % precision))) << format;
            EXPECT_EQ(parsed->Kind(), eDateTimeKind::Unspecified);
        }
    }
}

TEST(DateTimeTest, ParseExactChecksTheText) {
    EXPECT_EQ(DateTime::ParseExact("3/1/2017", "M/d/yyyy"), DateTime(2017, 3, 1));
    // Parts that the format does not name start from 0001-01-01 00:00:00.
    EXPECT_EQ(DateTime::ParseExact("04:05 PM", "hh:mm tt"), DateTime(1, 1, 1, 16, 5, 0));
    // 12 AM is hour 0, and the marker matches in either case.
    EXPECT_EQ(DateTime::ParseExact("12:00 am", "hh:mm tt"), DateTime::MinValue);
    // Two-digit years are spread over two centuries: 17 becomes 2017, but 30 becomes 1930.
    EXPECT_EQ(DateTime::ParseExact("17", "yy"), DateTime(2017, 1, 1));
    EXPECT_EQ(DateTime::ParseExact("30", "yy"), DateTime(1930, 1, 1));

    // Parsing has to match the whole text. MM wants two digits, so a month of 3 fails, as do a
    // trailing space, a T in place of the space, a missing part and a day that the month does not
    // have.
    const char* fmt = "yyyy-MM-dd HH:mm:ss";
    for (const char* bad :
         {"2017-02-29 00:00:00", "2017-13-01 00:00:00", "2017-03-01 24:00:00", "2017-03-01 00:60:00",
          "2017-03-01 00:00:60", "2017-3-01 00:00:00", "2017-03-01 00:00:00 ", "2017-03-01 00:00",
          "2017-03-01T00:00:00", "abcd-03-01 00:00:00", "0000-01-01 00:00:00", "", "2017-03-01"})
        EXPECT_FALSE(DateTime::ParseExact(bad, fmt)) << bad;
    // ToString copies an unsupported form such as MMM into its result, but parsing refuses it.
    EXPECT_FALSE(DateTime::ParseExact("Mar 2017", "MMM yyyy"));
    // A field may occur twice in a format, but two different values for it contradict each other.
    EXPECT_FALSE(DateTime::ParseExact("2017 2018", "yyyy yyyy"));
    // Hour 13 cannot be AM, and in the next check hh does not take hours above 12.
    EXPECT_FALSE(DateTime::ParseExact("13:00 AM", "HH:mm tt"));
    EXPECT_FALSE(DateTime::ParseExact("13:00", "hh:mm"));
}

TEST(DateTimeTest, TryParseTheGamesForms) {
    const DateTime expected(2017, 3, 1, 4, 5, 6);
    // Either date separator, a space or a T, unpadded numbers and white space around the text are
    // all accepted.
    for (const char* text :
         {"2017-03-01 04:05:06", "2017/03/01 04:05:06", "2017-03-01T04:05:06", " 2017-3-1 4:5:6\n"})
        EXPECT_EQ(DateTime::TryParse(text), expected) << text;
    // Without a given format both the date and the time are required, and a zone mark at the end
    // is refused rather than dropped.
    for (const char* text :
         {"2017-03-01", "abc", "2017-03-01 04:05:06Z", "2017-02-30 00:00:00", "2017.03.01 04:05:06"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(DateTimeTest, ZoneConversions) {
    // In a POSIX zone string the offset is what must be added to local time to get UTC, so -9
    // means nine hours ahead of UTC.
    ScopedZone zone("JST-9");
    const DateTime utc(2017, 3, 1, 0, 0, 0, eDateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2017, 3, 1, 9, 0, 0));
    EXPECT_EQ(local.Kind(), eDateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), eDateTimeKind::Utc);
    // Unspecified reads as UTC going to local, as local going to UTC.
    EXPECT_EQ(DateTime(2017, 3, 1).ToLocalTime(), DateTime(2017, 3, 1, 9, 0, 0));
    // Nine hours before midnight on March 1 is 15:00 on February 28, so the conversion must carry
    // through the calendar.
    EXPECT_EQ(DateTime(2017, 3, 1).ToUniversalTime(), DateTime(2017, 2, 28, 15, 0, 0));
    // Converting to the kind a value already has changes nothing.
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    // The UTC time would lie nine hours before the first day of the calendar, so it clamps.
    EXPECT_EQ(DateTime(1, 1, 1, eDateTimeKind::Local).ToUniversalTime(), DateTime::MinValue);
}

TEST(DateTimeTest, ZoneConversionsAroundDaylightSaving) {
    // Central Europe: summer time from 2017-03-26 01:00 UTC to 2017-10-29 01:00 UTC.
    ScopedZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // Each row is checked in both directions, so it may only hold local times with exactly one UTC
    // time. That rules out the hour skipped in March and the hour repeated in October. Around the
    // March change, 01:30 uses one hour of offset and 03:30 uses two, so the two local times are
    // only one hour apart in UTC.
    struct Case {
        DateTime local, utc;
    } cases[] = {
        {DateTime(2017, 1, 1, 12, 0, 0), DateTime(2017, 1, 1, 11, 0, 0)},
        {DateTime(2017, 7, 1, 12, 0, 0), DateTime(2017, 7, 1, 10, 0, 0)},
        {DateTime(2017, 3, 26, 1, 30, 0), DateTime(2017, 3, 26, 0, 30, 0)},
        {DateTime(2017, 3, 26, 3, 30, 0), DateTime(2017, 3, 26, 1, 30, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(DateTime(c.local.Ticks(), eDateTimeKind::Local).ToUniversalTime()), Text(c.utc));
        EXPECT_EQ(Text(DateTime(c.utc.Ticks(), eDateTimeKind::Utc).ToLocalTime()), Text(c.local));
    }
}

TEST(DateTimeTest, ReplaceableClock) {
    // Stays in force for the whole test, because Now, UtcNow and Today depend on the zone with a
    // fixed clock and with the system clock alike.
    ScopedZone zone("JST-9");
    {
        // A local source is returned by Now as it is and converted for UtcNow: 04:05:06 less nine
        // hours is 19:05:06 on the day before.
        ScopedNow now(DateTime(2017, 3, 1, 4, 5, 6, eDateTimeKind::Local));
        EXPECT_EQ(DateTime::Now(), DateTime(2017, 3, 1, 4, 5, 6));
        EXPECT_EQ(DateTime::Now().Kind(), eDateTimeKind::Local);
        EXPECT_EQ(DateTime::Today(), DateTime(2017, 3, 1));
        EXPECT_EQ(DateTime::UtcNow(), DateTime(2017, 2, 28, 19, 5, 6));
        EXPECT_EQ(DateTime::UtcNow().Kind(), eDateTimeKind::Utc);
    }
    {
        // 20:00 UTC is already 05:00 on March 2 in this zone, so Today must take the date after
        // the conversion, not before.
        ScopedNow now(DateTime(2017, 3, 1, 20, 0, 0, eDateTimeKind::Utc));
        EXPECT_EQ(DateTime::UtcNow(), DateTime(2017, 3, 1, 20, 0, 0));
        EXPECT_EQ(DateTime::Now(), DateTime(2017, 3, 2, 5, 0, 0));
        EXPECT_EQ(DateTime::Today(), DateTime(2017, 3, 2));
    }
    // Back on the system clock.
    const auto system = std::chrono::system_clock::now().time_since_epoch();
    // The system clock counts from the Unix epoch, and one microsecond is ten ticks.
    const int64_t expected =
        DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(system).count() * 10;
    // At this size a double resolves steps of 128 ticks, about 13 microseconds, which is nothing
    // against the five seconds allowed between the two readings.
    EXPECT_NEAR(static_cast<double>(DateTime::UtcNow().Ticks()), static_cast<double>(expected),
                5.0 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(DateTime::UtcNow().Kind(), eDateTimeKind::Utc);
    // Both calls read the clock separately, so the difference is 9 hours only to within the
    // tolerance of 36 seconds.
    EXPECT_NEAR((DateTime::Now() - DateTime::UtcNow()).TotalHours(), 9.0, 0.01);
}

}  // namespace
