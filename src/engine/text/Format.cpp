/*
 * Turns numbers, bools and texts into display text and fills them into composite format strings.
 * FormatList scans the format once, has ParseItem split the inside of a brace pair and FormatValue
 * render the chosen argument, and copies the item unchanged when either gives nothing. Decimal
 * output runs through one chain: ToDecimal splits the value into digit texts, Round brings them to
 * a number of decimals, and Compose adds sign, zeros, separators and point. Rounding on digits
 * instead of on the double makes it follow the decimal form a reader sees. Hexadecimal text
 * bypasses the chain and works on the bits.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

// A non-negative decimal number as digit texts: integer part without leading zeros ("" for
// zero) and fraction part.
struct Decimal {
    // Stays set even when rounding leaves only zeros; Compose decides whether the sign is shown.
    bool negative = false;
    std::string whole;
    std::string fraction;
};

std::string TrimLeadingZeros(std::string_view digits) {
    std::size_t i = 0;
    while (i < digits.size() && digits[i] == '0') ++i;
    return std::string(digits.substr(i));
}

// Zero leaves whole empty, the form IsZero tests for; Compose pads it back to "0" where a digit is
// required.
Decimal FromUnsigned(uint64_t value, bool negative) {
    Decimal d;
    d.negative = negative;
    if (value != 0) d.whole = std::to_string(value);
    return d;
}

Decimal FromInteger(const FormatArg& arg) {
    if (arg.Type() == FormatArg::eType::Unsigned) return FromUnsigned(arg.Unsigned(), false);
    const int64_t v = arg.Signed();
    // Negating after the conversion to unsigned wraps modulo 2^64, so INT64_MIN yields
    // 9223372036854775808, where -v would overflow.
    return FromUnsigned(v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v), v < 0);
}

// The shortest fixed-point text that reads back as the value, split into digits. The value is
// finite.
Decimal FromFloating(const FormatArg& arg) {
    // Fixed notation can be long: the largest double has 309 integer digits and the smallest
    // positive one needs 324 decimals.
    char buf[400];
    const double v = arg.Double();
    const double magnitude = std::fabs(v);
    std::to_chars_result r;
    // FormatArg keeps a float widened to double. Narrowing it back makes 1.15f print as "1.15"
    // instead of the longer digits of the widened value.
    if (arg.Type() == FormatArg::eType::Float)
        r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(magnitude), std::chars_format::fixed);
    else
        r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed);
    const std::string_view text(buf, r.ec == std::errc() ? r.ptr - buf : 0);
    Decimal d;
    d.negative = v < 0;
    const std::size_t point = text.find('.');
    // With no point, substr takes the whole text. "0.5" becomes an empty whole and fraction "5".
    d.whole = TrimLeadingZeros(text.substr(0, point));
    if (point != std::string_view::npos) d.fraction = std::string(text.substr(point + 1));
    return d;
}

// Rounds to `decimals` fraction digits, half away from zero, and pads the fraction with zeros to
// that many.
void Round(Decimal& d, std::size_t decimals) {
    if (d.fraction.size() <= decimals) {
        d.fraction.append(decimals - d.fraction.size(), '0');
        return;
    }
    // The first dropped digit alone decides. The digits hold the magnitude, so rounding up here
    // moves away from zero for negative values too.
    const bool up = d.fraction[decimals] >= '5';
    d.fraction.resize(decimals);
    if (!up) return;
    // The carry runs over both parts as one digit string. For 9.96 to one decimal, "99" turns into
    // "00", gains a leading 1 to become "100", and splits into "10" and "0". For 0.5 to no
    // decimals the string is empty and becomes "1".
    std::string all = d.whole + d.fraction;
    std::size_t i = all.size();
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    if (i == 0)
        all.insert(all.begin(), '1');
    else
        ++all[i - 1];
    // The split is counted from the end because a carry may have made the string one digit longer.
    d.whole = TrimLeadingZeros(std::string_view(all).substr(0, all.size() - decimals));
    d.fraction = all.substr(all.size() - decimals);
}

bool IsZero(const Decimal& d) {
    return d.whole.empty() && d.fraction.find_first_not_of('0') == std::string::npos;
}

// A comma goes before a digit when the digits left, itself included, are a multiple of three:
// 1234567 gets one with 6 left and one with 3 left, giving 1,234,567.
std::string Group(std::string_view whole) {
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

// Fixed-point text: at least minWhole integer digits, grouped or not, and the fraction as it
// stands after rounding.
std::string Compose(const Decimal& d, std::size_t minWhole, bool grouped) {
    std::string whole = d.whole;
    // Padding comes before grouping so that the added zeros are separated as well: 5 under "0,000"
    // gives 0,005. A minWhole of 0 lets 0.5 under ".00" show as .50.
    if (whole.size() < minWhole) whole.insert(0, minWhole - whole.size(), '0');
    std::string out;
    // The zero test reads the digits as they are now, so Round has to run before Compose for -0.04
    // with F1 to give 0.0.
    if (d.negative && !IsZero(d)) out += '-';
    out += grouped ? Group(whole) : whole;
    if (!d.fraction.empty()) {
        out += '.';
        out += d.fraction;
    }
    return out;
}

bool IsInteger(const FormatArg& arg) {
    return arg.Type() == FormatArg::eType::Signed || arg.Type() == FormatArg::eType::Unsigned;
}

bool IsFloating(const FormatArg& arg) {
    return arg.Type() == FormatArg::eType::Float || arg.Type() == FormatArg::eType::Double;
}

std::optional<std::string> NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

// Callers must have dealt with texts, bools, NaN and infinities first, since whatever is not an
// integer is read as a finite floating value.
Decimal ToDecimal(const FormatArg& arg) {
    return IsInteger(arg) ? FromInteger(arg) : FromFloating(arg);
}

std::string Hex(const FormatArg& arg, std::size_t minDigits, bool upper) {
    uint64_t v;
    if (arg.Type() == FormatArg::eType::Unsigned) {
        v = arg.Unsigned();
    } else {
        v = static_cast<uint64_t>(arg.Signed());
        // The signed value was sign-extended to 64 bits; the mask cuts it back to its own width,
        // so an 8-bit -1 gives FF. A width of 64 skips the mask because shifting by 64 is
        // undefined.
        if (arg.Bits() < 64) v &= (uint64_t(1) << arg.Bits()) - 1;
    }
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // The body runs at least once so that zero yields "0" rather than an empty text.
    do {
        out.insert(out.begin(), digits[v & 0xF]);
        v >>= 4;
    } while (v != 0);
    if (out.size() < minDigits) out.insert(0, minDigits - out.size(), '0');
    return out;
}

// A custom pattern of '0', '#', ',' and one '.'.
std::optional<std::string> Custom(const FormatArg& arg, std::string_view spec) {
    const std::size_t point = spec.find('.');
    const std::string_view wholePart = spec.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view() : spec.substr(point + 1);
    // A second '.' ends up in fractionPart and is refused here.
    if (fractionPart.find_first_not_of("0#") != std::string_view::npos) return std::nullopt;
    if (wholePart.find_first_not_of("0#,") != std::string_view::npos) return std::nullopt;
    // At least one digit place is required, so "." or "," alone is refused.
    if (wholePart.find_first_of("0#") == std::string_view::npos && fractionPart.empty()) return std::nullopt;

    // A separator counts only between digit places; one at either end would scale the value,
    // which the game never asks for.
    bool grouped = false;
    if (wholePart.find(',') != std::string_view::npos) {
        if (wholePart.front() == ',' || wholePart.back() == ',') return std::nullopt;
        grouped = true;
    }
    const std::size_t firstZero = wholePart.find('0');
    std::size_t minWhole = 0;
    if (firstZero != std::string_view::npos) {
        // From the first '0' on, each place forces a digit, even a '#': "#0#" needs 2 digits and
        // "0,000" needs 4.
        for (std::size_t i = firstZero; i < wholePart.size(); ++i) minWhole += wholePart[i] != ',';
    }
    // The mirror rule for decimals: places up to the last '0' are forced, so "0#0#" keeps at least
    // 3.
    const std::size_t lastZero = fractionPart.rfind('0');
    const std::size_t minFraction = lastZero == std::string_view::npos ? 0 : lastZero + 1;

    Decimal d = ToDecimal(arg);
    // Round to the full number of places first, then drop zeros down to the forced ones: 1.5 under
    // "0.0##" becomes fraction "500", then "5".
    Round(d, fractionPart.size());
    while (d.fraction.size() > minFraction && d.fraction.back() == '0') d.fraction.pop_back();
    return Compose(d, minWhole, grouped);
}

// The text of one argument under a spec; none when the argument does not take the spec.
std::optional<std::string> FormatValue(const FormatArg& arg, std::string_view spec) {
    switch (arg.Type()) {
        case FormatArg::eType::Text:
            return std::string(arg.Text());
        case FormatArg::eType::Bool:
            return std::string(arg.Bool() ? "True" : "False");
        default:
            break;
    }
    if (IsFloating(arg)) {
        // This has to precede ToDecimal, which would take the letters of "inf" or "nan" for
        // digits.
        if (auto text = NonFinite(arg.Double())) {
            // Still refuse a spec the number could never take.
            if (!spec.empty() && (spec[0] == 'D' || spec[0] == 'd' || spec[0] == 'X' || spec[0] == 'x'))
                return std::nullopt;
            return text;
        }
    }
    if (spec.empty()) {
        Decimal d = ToDecimal(arg);
        // No Round here: the fraction stays at its shortest form, and the minimum of one integer
        // digit turns .5 into 0.5.
        return Compose(d, 1, false);
    }

    const char letter = spec[0];
    const bool standard = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    if (!standard) return Custom(arg, spec);

    const std::string_view digits = spec.substr(1);
    // The two-digit limit also ensures that stoul below gets nothing it could throw on.
    if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const bool hasPrecision = !digits.empty();
    const std::size_t precision = hasPrecision ? std::stoul(std::string(digits)) : 0;

    switch (letter) {
        case 'D':
        case 'd': {
            if (!IsInteger(arg)) return std::nullopt;
            // D and D0 both ask for one digit, because zero has no digits of its own. The sign is
            // outside the count: -5 with D3 gives -005.
            return Compose(FromInteger(arg), precision > 0 ? precision : 1, false);
        }
        case 'X':
        case 'x':
            if (!IsInteger(arg)) return std::nullopt;
            return Hex(arg, precision, letter == 'X');
        case 'N':
        case 'n':
        case 'F':
        case 'f': {
            Decimal d = ToDecimal(arg);
            // Integers have no fraction, so for them this only appends zeros: 1234 with N gives
            // 1,234.00.
            Round(d, hasPrecision ? precision : 2);
            return Compose(d, 1, letter == 'N' || letter == 'n');
        }
        default:
            return std::nullopt;
    }
}

// The spec is a view into the format text and must not outlive it. A positive alignment pads on
// the left, a negative one on the right.
struct Item {
    std::size_t index = 0;
    long alignment = 0;
    std::string_view spec;
};

// Parses the inside of "{...}".
std::optional<Item> ParseItem(std::string_view body) {
    constexpr std::size_t MaxIndex = 1'000'000;
    constexpr long MaxAlignment = 100'000;
    Item item;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < body.size() && body[i] == ' ') ++i;
    };
    // Stops at the first digit that takes the number over the limit, which keeps v from
    // overflowing on long digit runs. It also fails when there is no digit, so "{}" and "{0,}" are
    // malformed.
    auto readNumber = [&](std::size_t limit, std::size_t& out) {
        const std::size_t start = i;
        std::size_t v = 0;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
            v = v * 10 + static_cast<std::size_t>(body[i] - '0');
            if (v > limit) return false;
            ++i;
        }
        out = v;
        return i > start;
    };
    // Blanks are accepted after the index and around the alignment, but not before the index or
    // between '-' and its digits. "0, -8 :N0" parses to index 0, alignment -8 and spec "N0".
    if (!readNumber(MaxIndex, item.index)) return std::nullopt;
    skipBlanks();
    if (i < body.size() && body[i] == ',') {
        ++i;
        skipBlanks();
        bool left = false;
        if (i < body.size() && body[i] == '-') {
            left = true;
            ++i;
        }
        std::size_t width = 0;
        if (!readNumber(MaxAlignment, width)) return std::nullopt;
        item.alignment = left ? -static_cast<long>(width) : static_cast<long>(width);
        skipBlanks();
    }
    if (i < body.size() && body[i] == ':') {
        // Everything after the first colon belongs to the spec, blanks included, so a number
        // refuses "{0: F2}".
        item.spec = body.substr(i + 1);
        i = body.size();
    }
    if (i != body.size()) return std::nullopt;
    return item;
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        // Bytes of a multi-byte UTF-8 character are 0x80 or above, so comparing single bytes
        // cannot find a brace inside one.
        const char c = format[i];
        if (c == '}') {
            // "}}" is one brace; a lone one stays as it is.
            out += '}';
            i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The item ends at the nearest '}', and another '{' before it cancels the item: in "{a
        // {0}" the first brace is plain text and {0} is still filled in.
        const std::size_t close = format.find('}', i + 1);
        const std::size_t reopen = format.find('{', i + 1);
        if (close == std::string_view::npos || reopen < close) {
            // Not an item: the brace is plain text and scanning goes on after it.
            out += '{';
            ++i;
            continue;
        }
        const std::string_view written = format.substr(i, close + 1 - i);
        // Moving past the item now means argument text is never scanned for braces, and a refused
        // item is not tried again.
        i = close + 1;
        const auto item = ParseItem(written.substr(1, written.size() - 2));
        std::optional<std::string> text;
        if (item && item->index < args.size()) text = FormatValue(args[item->index], item->spec);
        if (!text) {
            out += written;
            continue;
        }
        const std::size_t width =
            static_cast<std::size_t>(item->alignment < 0 ? -item->alignment : item->alignment);
        // Counted in UTF-16 units, not bytes, and only when an alignment asks for it. A text
        // already at or over the width is not cut.
        const std::size_t length = width > 0 ? Utf8::Utf16Length(*text) : 0;
        if (length < width && item->alignment > 0) out.append(width - length, ' ');
        out += *text;
        if (length < width && item->alignment < 0) out.append(width - length, ' ');
    }
    return out;
}

std::string ToText(const FormatArg& value) {
    // An empty spec is accepted for every argument type, so the fallback only unwraps the
    // optional.
    return FormatValue(value, {}).value_or(std::string());
}

}  // namespace engine
