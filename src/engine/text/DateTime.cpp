/*
 * Turns 100-ns tick counts into calendar fields and text, and back again. FromParts and GetDate
 * are inverse conversions between a date and a day number, and the constructors, month arithmetic,
 * formatting and parsing are built on them. ToString and ParseExact both walk the tokens that
 * Tokenize cuts from a format, so the two read quotes and escapes alike. Arithmetic runs in 128
 * bits and passes through Clamp before it becomes a DateTime again. The clock is shared state:
 * Now, UtcNow and Today ask the installed source first and the system only when there is none.
 */
#include "engine/text/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace engine {

namespace {

// Entry m is the number of days before month m + 1, so entry 0 is January's start. The thirteenth
// entry is the length of the year: it gives December its length in DaysInMonth and ends the month
// search in GetDate.
constexpr int s_DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int s_DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// A century has 36524 days (100 * 365 + 24 leap days). Four of them make 146096, and the leap day
// of the year divisible by 400 brings the cycle to 146097.
constexpr int64_t DaysPer400Years = 146097;
constexpr int64_t DaysPer100Years = 36524;
constexpr int64_t DaysPer4Years = 1461;

// The static lives inside the function so that it exists at first use, even when the clock is read
// during static initialisation elsewhere.
std::function<DateTime()>& NowSource() {
    static std::function<DateTime()> s_NowSource;
    return s_NowSource;
}

// Takes 128 bits so that callers can add or multiply first and have the true result limited here,
// not one that has already wrapped.
int64_t Clamp(__int128 ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : static_cast<int64_t>(ticks);
}

// Rounds towards minus infinity, where plain division rounds towards zero: FloorDiv(-1, 10) is -1,
// not 0. The correction applies only when there is a remainder and the signs differ.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Offset of the system zone from UTC, in seconds, at the UTC instant unixSeconds.
int64_t LocalOffsetAt(int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // An instant the C library can't convert counts as offset 0, so local time then equals UTC.
    if (!localtime_r(&t, &tm)) return 0;
    // Seconds east of UTC, daylight saving included, so it is added to go from UTC to local time.
    return tm.tm_gmtoff;
}

// Dates before 1970 give negative values. Flooring puts the last tick of 1969 in second -1 instead
// of second 0.
int64_t UnixSeconds(int64_t ticks) {
    return FloorDiv(ticks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
}

DateTime SystemUtcNow() {
    std::timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const __int128 ticks =
        DateTime::UnixEpochTicks + __int128(ts.tv_sec) * TimeSpan::TicksPerSecond + ts.tv_nsec / 100;
    // A tick is 100 ns, hence the division of tv_nsec above. A device clock set outside the
    // calendar's range ends at its nearest limit.
    return DateTime(Clamp(ticks), eDateTimeKind::Utc);
}

// One piece of a date-time format: a literal text or a specifier letter repeated `count` times.
struct Token {
    bool isSpec = false;
    char spec = 0;
    int count = 0;
    // For a run of specifier letters this keeps the letters as they stood, which ToString writes
    // out for forms it has no value for.
    std::string literal;
};

bool IsSpecLetter(char c) {
    // Includes g, z and K, which have no case of their own in ToString or ParseExact. As
    // specifiers they reach the default branch, so ParseExact refuses them instead of matching
    // them as text.
    return std::string_view("yMdhHmsfFtgzK").find(c) != std::string_view::npos;
}

// Splits a format into alternating text and specifiers. Neighbouring pieces of text, quoted or
// not, merge into one token, while each run of one specifier letter is its own token: "HH:mm"
// gives HH, ":" and mm.
std::vector<Token> Tokenize(std::string_view format) {
    std::vector<Token> tokens;
    auto literal = [&](std::string_view text) {
        if (tokens.empty() || tokens.back().isSpec) tokens.push_back(Token{});
        tokens.back().literal.append(text);
    };
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            // Quoted text; an unclosed quote runs to the end.
            ++i;
            while (i < format.size() && format[i] != c) {
                // A backslash also escapes inside quotes, which lets the quote character itself
                // appear in quoted text.
                if (format[i] == '\\' && i + 1 < format.size()) ++i;
                literal(format.substr(i, 1));
                ++i;
            }
            ++i;
        } else if (c == '\\') {
            // A backslash at the very end has nothing to escape and stands for itself.
            literal(format.substr(i + 1 < format.size() ? i + 1 : i, 1));
            i += 2;
        } else if (c == '%' && i + 1 < format.size() && IsSpecLetter(format[i + 1])) {
            // The count is fixed at 1 whatever follows, so "%dd" becomes two separate d tokens,
            // not one dd.
            tokens.push_back(Token{true, format[i + 1], 1, {}});
            i += 2;
        } else if (IsSpecLetter(c)) {
            std::size_t j = i;
            while (j < format.size() && format[j] == c) ++j;
            Token t{true, c, static_cast<int>(j - i), std::string(format.substr(i, j - i))};
            tokens.push_back(std::move(t));
            i = j;
        } else {
            literal(format.substr(i, 1));
            ++i;
        }
    }
    return tokens;
}

// Pads with zeros on the left but never cuts: 5 with two digits gives "05", and 2024 with three
// stays "2024".
void AppendDigits(std::string& out, int64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// Reads between minDigits and maxDigits decimal digits at pos.
bool ReadDigits(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& value) {
    int n = 0;
    int v = 0;
    // Takes as many digits as it may and never gives any back. The upper limit is what lets
    // "yyyyMMdd" split "20240229" without separators.
    while (n < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        v = v * 10 + (text[pos] - '0');
        ++pos;
        ++n;
    }
    // pos has already moved over the digits read, so a caller must give up on failure and not try
    // again from pos.
    if (n < minDigits) return false;
    value = v;
    return true;
}

// Stores a parsed field; the same field given twice must agree.
bool SetField(int& field, int value) {
    // A negative field means not given yet, so only values of 0 and up may be stored.
    if (field >= 0 && field != value) return false;
    field = value;
    return true;
}

// Folds ASCII letters only, so the result doesn't depend on the process locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, eDateTimeKind kind)
    : DateTime(FromParts(year, month, day, 0, 0, 0, 0, kind)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, eDateTimeKind kind)
    : DateTime(FromParts(year, month, day, hour, minute, second, 0, kind)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   eDateTimeKind kind)
    : DateTime(FromParts(year, month, day, hour, minute, second, millisecond, kind)) {}

// Returns tick 0 with the requested kind for any component out of range. Callers that must tell
// bad input from 0001-01-01, such as ParseExact, have to check the fields first.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             eDateTimeKind kind) {
    const int dim = DaysInMonth(year, month);
    // DaysInMonth gives 0 for a bad year or month, so this test must come before month indexes the
    // table below.
    if (dim == 0 || day < 1 || day > dim || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        return DateTime(0, kind);
    const int* table = IsLeapYear(year) ? s_DaysToMonth366 : s_DaysToMonth365;
    const int64_t y = year - 1;
    // Counts the days of the complete years before this one, with their leap days, then the months
    // and days. For 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 + 60 + 0 = 730179.
    const int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
    return DateTime(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                        minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                        millisecond * TimeSpan::TicksPerMillisecond,
                    kind);
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const int* table = IsLeapYear(year) ? s_DaysToMonth366 : s_DaysToMonth365;
    return table[month] - table[month - 1];
}

DateTime DateTime::Now() {
    if (const auto& source = NowSource()) {
        const DateTime now = source();
        // An Unspecified value is relabelled with its ticks unchanged. ToLocalTime would read it
        // as UTC and shift it.
        return now.m_Kind == eDateTimeKind::Utc ? now.ToLocalTime()
                                                : DateTime(now.m_Ticks, eDateTimeKind::Local);
    }
    return SystemUtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    if (const auto& source = NowSource()) {
        const DateTime now = source();
        return now.m_Kind == eDateTimeKind::Utc
                   ? now
                   : DateTime(now.m_Ticks, eDateTimeKind::Local).ToUniversalTime();
    }
    return SystemUtcNow();
}

DateTime DateTime::Today() {
    return Now().Date();
}

void DateTime::SetNowSource(std::function<DateTime()> source) {
    NowSource() = std::move(source);
}

// Undoes FromParts by peeling off 400-, 100-, 4- and 1-year blocks from the day number. 2000-12-31
// is day 730484: four 400-year blocks leave 146096, which divides into 4 centuries and is held at
// 3. Then come 24 four-year blocks and again 4 years held at 3, leaving n = 365, day 31 of month
// 12. Without the two limits the date would roll into the next year.
void DateTime::GetDate(int& year, int& month, int& day) const {
    int64_t n = m_Ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int64_t y100 = n / DaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    const int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* table = IsLeapYear(year) ? s_DaysToMonth366 : s_DaysToMonth365;
    int m = 1;
    while (n >= table[m]) ++m;
    month = m;
    day = static_cast<int>(n - table[m - 1] + 1);
}

int DateTime::Year() const {
    int y, m, d;
    GetDate(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    GetDate(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    GetDate(y, m, d);
    return d;
}

// 0001-01-01 was a Monday.
eDayOfWeek DateTime::DayOfWeek() const {
    // The enum starts with Sunday as 0, so day number 0 needs the added 1 to come out as Monday.
    return static_cast<eDayOfWeek>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    GetDate(y, m, d);
    return (IsLeapYear(y) ? s_DaysToMonth366 : s_DaysToMonth365)[m - 1] + d;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(Clamp(__int128(m_Ticks) + ticks), m_Kind);
}

DateTime DateTime::AddScaled(double value, int64_t ticksPerUnit) const {
    // NaN has no meaning as a distance, so the value stays unchanged instead of reaching the
    // integer conversions.
    if (std::isnan(value)) return *this;
    // Whole units exactly, the fraction rounded to the nearest tick.
    const double whole = std::trunc(value);
    // Even in milliseconds, 1e15 units exceed the whole calendar, so the clamped result is already
    // known. This also catches infinities and keeps the cast to int64_t in range.
    if (std::fabs(whole) > 1e15) return DateTime(whole < 0 ? 0 : MaxTicks, m_Kind);
    const __int128 ticks =
        __int128(static_cast<int64_t>(whole)) * ticksPerUnit +
        static_cast<int64_t>(std::llround((value - whole) * static_cast<double>(ticksPerUnit)));
    return DateTime(Clamp(m_Ticks + ticks), m_Kind);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(value, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(value, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(value, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(value, TimeSpan::TicksPerHour);
}
DateTime DateTime::AddDays(double value) const {
    return AddScaled(value, TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    GetDate(y, m, d);
    // Counts months from year 0, so year and month carry in one step: 2023-01 plus 1 is 24277,
    // which splits into year 2023 and remainder 1, February. Indexes below 12 fall before year 1.
    const int64_t index = int64_t(y) * 12 + (m - 1) + months;
    if (index < 12) return DateTime(0, m_Kind);
    if (index >= 10000 * 12) return DateTime(MaxTicks, m_Kind);
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    const int dim = DaysInMonth(year, month);
    const DateTime date = FromParts(year, month, d > dim ? dim : d, 0, 0, 0, 0, m_Kind);
    // FromParts gave midnight of the new date; the time of day is added back to the tick.
    return DateTime(date.m_Ticks + m_Ticks % TimeSpan::TicksPerDay, m_Kind);
}

DateTime DateTime::AddYears(int years) const {
    // The product is limited to int's range before the cast. Either limit is far beyond 9999
    // years, so AddMonths still clamps to the right end.
    return AddMonths(static_cast<int>(std::clamp<int64_t>(int64_t(years) * 12, INT32_MIN, INT32_MAX)));
}

DateTime operator-(DateTime a, TimeSpan b) {
    // Subtracts directly instead of adding -b, because negating the smallest 64-bit span would
    // overflow.
    return DateTime(Clamp(__int128(a.m_Ticks) - b.Ticks()), a.m_Kind);
}

DateTime DateTime::ToLocalTime() const {
    if (m_Kind == eDateTimeKind::Local) return *this;
    const int64_t offset = LocalOffsetAt(UnixSeconds(m_Ticks));
    return DateTime(Clamp(__int128(m_Ticks) + __int128(offset) * TimeSpan::TicksPerSecond),
                    eDateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_Kind == eDateTimeKind::Utc) return *this;
    // The offset is that of the UTC instant we land on; a second look settles the hours next to
    // a daylight-saving change.
    const int64_t local = UnixSeconds(m_Ticks);
    // First guess: the local reading is looked up as if it were UTC. Say the offset goes from 3600
    // to 7200 at 01:00 UTC. For local 01:30 this look gives 7200, the second look at 23:30 UTC
    // gives 3600, and the result is 00:30 UTC.
    int64_t offset = LocalOffsetAt(local);
    const int64_t second = LocalOffsetAt(local - offset);
    if (second != offset) offset = second;
    return DateTime(Clamp(__int128(m_Ticks) - __int128(offset) * TimeSpan::TicksPerSecond),
                    eDateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view format) const {
    int year, month, day;
    GetDate(year, month, day);
    const int hour = Hour();
    const int fraction = static_cast<int>(m_Ticks % TimeSpan::TicksPerSecond);

    std::string out;
    for (const Token& t : Tokenize(format)) {
        if (!t.isSpec) {
            out += t.literal;
            continue;
        }
        const int n = t.count;
        switch (t.spec) {
            case 'y':
                if (n <= 2)
                    AppendDigits(out, year % 100, n);
                else
                    AppendDigits(out, year, n);
                break;
            case 'M':
                if (n <= 2)
                    AppendDigits(out, month, n);
                else
                    out += t.literal;
                break;
            case 'd':
                if (n <= 2)
                    AppendDigits(out, day, n);
                else
                    out += t.literal;
                break;
            case 'H':
                AppendDigits(out, hour, n >= 2 ? 2 : 1);
                break;
            case 'h':
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                AppendDigits(out, hour % 12 == 0 ? 12 : hour % 12, n >= 2 ? 2 : 1);
                break;
            case 'm':
                AppendDigits(out, Minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                AppendDigits(out, Second(), n >= 2 ? 2 : 1);
                break;
            case 't':
                out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            case 'f':
            case 'F': {
                if (n > 7) {
                    out += t.literal;
                    break;
                }
                std::string digits;
                AppendDigits(digits, fraction, 7);
                // Cuts the seven padded digits without rounding, so a shown fraction never carries
                // into the seconds: 50000 ticks are "0050000", and fff gives "005".
                digits.resize(n);
                if (t.spec == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // With format "ss.FFF" a whole second comes out as "05", not "05.".
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            default:
                out += t.literal;
                break;
        }
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    // -1 marks a field the format hasn't supplied. SetField relies on it, and the defaults are
    // filled in only after the whole text has matched.
    int year = -1, month = -1, day = -1, hour = -1, hour12 = -1, minute = -1, second = -1, pm = -1;
    int64_t fraction = 0;
    std::size_t pos = 0;
    for (const Token& t : Tokenize(format)) {
        if (!t.isSpec) {
            // pos moves only over matched characters, so it never passes the end of text. A text
            // that is too short gives a shorter piece here and fails the comparison.
            if (text.substr(pos, t.literal.size()) != t.literal) return std::nullopt;
            pos += t.literal.size();
            continue;
        }
        const int n = t.count;
        const int fixed = n >= 2 ? 2 : 1;
        int v = 0;
        switch (t.spec) {
            case 'y':
                if (n <= 2) {
                    // Two-digit years read as 1930..2029.
                    if (!ReadDigits(text, pos, n, 2, v)) return std::nullopt;
                    v += v < 30 ? 2000 : 1900;
                } else if (!ReadDigits(text, pos, n, n, v)) {
                    return std::nullopt;
                }
                if (!SetField(year, v)) return std::nullopt;
                break;
            case 'M':
                if (n > 2 || !ReadDigits(text, pos, n, 2, v) || !SetField(month, v)) return std::nullopt;
                break;
            case 'd':
                if (n > 2 || !ReadDigits(text, pos, n, 2, v) || !SetField(day, v)) return std::nullopt;
                break;
            case 'H':
                if (!ReadDigits(text, pos, fixed, 2, v) || !SetField(hour, v)) return std::nullopt;
                break;
            case 'h':
                // 12 is stored as 0, so that adding 12 for PM is enough later on.
                if (!ReadDigits(text, pos, fixed, 2, v) || v < 1 || v > 12 || !SetField(hour12, v % 12))
                    return std::nullopt;
                break;
            case 'm':
                if (!ReadDigits(text, pos, fixed, 2, v) || !SetField(minute, v)) return std::nullopt;
                break;
            case 's':
                if (!ReadDigits(text, pos, fixed, 2, v) || !SetField(second, v)) return std::nullopt;
                break;
            case 't': {
                const std::size_t len = n == 1 ? 1 : 2;
                const std::string_view word = text.substr(pos, len);
                const bool am = EqualsIgnoreCase(word, std::string_view("AM").substr(0, len));
                const bool isPm = EqualsIgnoreCase(word, std::string_view("PM").substr(0, len));
                if ((!am && !isPm) || !SetField(pm, isPm ? 1 : 0)) return std::nullopt;
                pos += len;
                break;
            }
            case 'f':
            case 'F': {
                if (n > 7) return std::nullopt;
                const std::size_t start = pos;
                if (!ReadDigits(text, pos, t.spec == 'f' ? n : 0, n, v)) return std::nullopt;
                int64_t f = v;
                // Scales the digits read to ticks: "25" is multiplied by ten five times and gives
                // 2500000, a quarter of a second. It counts digits actually read, as F accepts
                // fewer than n.
                for (std::size_t k = pos - start; k < 7; ++k) f *= 10;
                fraction = f;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    if (pos != text.size()) return std::nullopt;

    if (hour12 >= 0) {
        // 12 AM becomes 0 and 12 PM becomes 12. Without a t field the hour counts as morning. If
        // the format also has H, SetField makes the two agree.
        const int h = hour12 + (pm == 1 ? 12 : 0);
        if (!SetField(hour, h)) return std::nullopt;
    } else if (pm >= 0 && hour >= 0 && (hour >= 12) != (pm == 1)) {
        return std::nullopt;
    }
    if (year < 0) year = 1;
    if (month < 0) month = 1;
    if (day < 0) day = 1;
    if (hour < 0) hour = 0;
    if (minute < 0) minute = 0;
    if (second < 0) second = 0;
    const int dim = DaysInMonth(year, month);
    // Checked here because FromParts would quietly turn a date such as February 30 into tick 0.
    // Lower bounds for the time need no test, since only digits were read.
    if (dim == 0 || day < 1 || day > dim || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const DateTime date = FromParts(year, month, day, hour, minute, second, 0, eDateTimeKind::Unspecified);
    // The fraction is added separately because FromParts takes nothing finer than milliseconds. It
    // is below one second, so no other field changes.
    return DateTime(date.m_Ticks + fraction);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // Each format requires both date and time, so a date alone is refused. Single letters accept
    // one or two digits, which covers zero-padded text too.
    for (std::string_view format : {"yyyy-M-d H:m:s", "yyyy/M/d H:m:s", "yyyy-M-d'T'H:m:s"}) {
        if (auto result = ParseExact(text, format)) return result;
    }
    return std::nullopt;
}

}  // namespace engine
