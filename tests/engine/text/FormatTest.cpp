/*
 * Checks the building of texts from a format with numbered items, each with an optional width and
 * an optional spec after a colon. Every table row holds a finished result beside the expected
 * text, and one helper compares them. The tables go from integers and floating-point numbers to
 * texts, bools and alignment, and end with broken items. The rule behind that last table is that a
 * bad item stays in the output as written while good items around it are still filled.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using engine::Format;

namespace {

// Both sides own their text, so a row does not point into the temporaries that built it.
struct Case {
    std::string actual;
    std::string expected;
};

// The list is complete before the call, so all of its Format calls have run before the first
// comparison. EXPECT lets the later rows run after one fails.
void ExpectAll(std::initializer_list<Case> cases) {
    int row = 0;
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << "row " << row++;
}

TEST(FormatTest, IntegerSpecs) {
    // The digit count of D leaves out the sign, so -5 with D2 is -05, and longer numbers are never
    // cut. N groups by thousands and shows two decimals unless told otherwise. The smallest
    // int64_t is here because its magnitude does not fit the same type. In custom patterns 0
    // forces a digit and # shows one only if needed, so a lone # prints nothing for zero.
    ExpectAll({
        {Format("{0:D2}", 5), "05"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{0:D2}", 123), "123"},
        {Format("{0:d3}", 0), "000"},
        {Format("{0:D}", 7), "7"},
        {Format("{0}_{1}{2:D4}", "wo", "ch", 6), "wo_ch0006"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N0}", -1234), "-1,234"},
        {Format("{0:N0}", 999), "999"},
        {Format("{0:N0}", 0), "0"},
        {Format("{0:N2}", 1234), "1,234.00"},
        {Format("{0:N}", 5), "5.00"},
        {Format("{0:F1}", 12), "12.0"},
        {Format("{0:X}", 255), "FF"},
        {Format("{0:x}", 255), "ff"},
        {Format("{0:X4}", 255), "00FF"},
        // Negative hex is the two's complement of the argument's own width.
        {Format("{0:X}", -1), "FFFFFFFF"},
        {Format("{0:X}", int64_t{-1}), "FFFFFFFFFFFFFFFF"},
        {Format("{0:X}", int8_t{-1}), "FF"},
        {Format("{0:X}", std::numeric_limits<uint64_t>::max()), "FFFFFFFFFFFFFFFF"},
        {Format("{0}", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {Format("{0:N0}", std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808"},
        {Format("{0}", std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {Format("{0} {1}", uint8_t{200}, int16_t{-3}), "200 -3"},
        // Custom digit patterns, as in the timer texts.
        {Format("{0:00}:{1:00}:{2:00}", 1, 2, 3), "01:02:03"},
        {Format("{0:00}", 123), "123"},
        {Format("{0:00}", -7), "-07"},
        {Format("{0:#,0}", 1234567), "1,234,567"},
        {Format("{0:#}", 0), ""},
    });
}

TEST(FormatTest, FloatingTexts) {
    // Rounding works on the shortest decimal text, not on the binary value: the double nearest to
    // 1.005 lies slightly below it, yet F2 gives 1.01. A carry may add a digit, as 9.999 becomes
    // 10.00, and a result that rounds to zero loses its minus sign. Large and small values are
    // written out without an exponent, and NaN and the infinities ignore the spec.
    ExpectAll({
        // Shortest form that reads back; a float is read as a float, not as its double.
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 0.1), "0.1"},
        {Format("{0}", 1.0), "1"},
        {Format("{0}", 1.5f), "1.5"},
        {Format("{0}", -2.5), "-2.5"},
        {Format("{0}", 1.0f / 3), "0.33333334"},
        {Format("{0}", 1e20), "100000000000000000000"},
        {Format("{0}", 1e-7), "0.0000001"},
        {Format("{0}", -0.0), "0"},
        // Half away from zero, on the digits shown without a spec.
        {Format("{0:F2}", 1.005), "1.01"},
        {Format("{0:F0}", 2.5), "3"},
        {Format("{0:F0}", -2.5), "-3"},
        {Format("{0:F0}", 2.49), "2"},
        {Format("{0:F2}", 0.125), "0.13"},
        {Format("{0:F1}", 1.15f), "1.2"},
        {Format("{0:F2}", 9.999), "10.00"},
        {Format("{0:F2}", -0.001), "0.00"},
        {Format("{0:F}", 3.14159), "3.14"},
        {Format("{0:F3}", 2.0f), "2.000"},
        {Format("{0:N1}", 1234567.89), "1,234,567.9"},
        {Format("{0:N0}", 999.5), "1,000"},
        {Format("{0:0.0}", 2.25), "2.3"},
        {Format("{0:#,0.##}", 1234.5), "1,234.5"},
        {Format("{0:0.00#}", 1.5), "1.50"},
        {Format("{0:#.##}", 0.5), ".5"},
        {Format("{0:00}", 4.6f), "05"},
        {Format("{0} {1:F2}", std::nan(""), -std::numeric_limits<double>::infinity()), "NaN -Infinity"},
        {Format("{0}", std::numeric_limits<float>::infinity()), "Infinity"},
    });
}

TEST(FormatTest, TextsBoolsAndAlignment) {
    const std::string name = "勇者";
    // A view, a literal, a single character and a string must all be accepted as text; 'x' has to
    // print as the letter, not as its code.
    const std::string_view view = "ドラゴン";
    // A positive width pads on the left, a negative one on the right, and text longer than the
    // width is kept whole. The emoji takes four bytes but two UTF-16 units, so width 3 adds one
    // space. Doubled braces stand for one, so {{{0}}} is a literal brace, the item and a closing
    // brace.
    ExpectAll({
        {Format("{0}さん {1:N0}G", name, 1234567), "勇者さん 1,234,567G"},
        {Format("{0}/{1}/{2}/{3}", view, "c", 'x', std::string("s")), "ドラゴン/c/x/s"},
        {Format("{0} {1}", true, false), "True False"},
        // Texts and bools ignore the spec.
        {Format("{0:D2} {1:N0}", "ab", true), "ab True"},
        {Format("{1}{0}{1}", "a", "b"), "bab"},
        {Format("[{0,5}]", 42), "[   42]"},
        {Format("[{0,-5}]", 42), "[42   ]"},
        {Format("[{0,5:D3}]", 7), "[  007]"},
        {Format("[{0 , -4 :N0}]", 1000), "[1,000]"},
        // Width counts UTF-16 units: あい is 2, the emoji is 2.
        {Format("[{0,4}]", "あい"), "[  あい]"},
        {Format("[{0,-3}]", "\xF0\x9F\x98\x80"), "[\xF0\x9F\x98\x80 ]"},
        {Format("[{0,2}]", "abcd"), "[abcd]"},
        {Format("{{0}} {{{0}}}", 5), "{0} {5}"},
        {Format("plain {{x}}"), "plain {x}"},
        {engine::ToText(1234), "1234"},
        {engine::ToText(0.1f), "0.1"},
        {engine::ToText(false), "False"},
    });
}

TEST(FormatTest, MalformedItemsStayAsWritten) {
    // An item fails when its index has no argument, its spec is unknown or does not suit the type
    // (D and X refuse floating-point values), or its width is not a number. The 20-digit index
    // exceeds 64 bits and must not wrap round to a valid one.
    ExpectAll({
        {Format("{1}", 5), "{1}"},
        {Format("a{0}b", 5) + Format("{0}"), "a5b{0}"},
        {Format("{0:Q}", 5), "{0:Q}"},
        {Format("{0:D2}", 1.5), "{0:D2}"},
        {Format("{0:X}", 2.0f), "{0:X}"},
        {Format("{0:D100}", 5), "{0:D100}"},
        {Format("{0:0,}", 5), "{0:0,}"},
        {Format("{0:0.0.0}", 5), "{0:0.0.0}"},
        {Format("{x}", 5), "{x}"},
        {Format("{-1}", 5), "{-1}"},
        {Format("{0,}", 5), "{0,}"},
        {Format("{0,x}", 5), "{0,x}"},
        {Format("{ 0}", 5), "{ 0}"},
        {Format("{99999999999999999999}", 5), "{99999999999999999999}"},
        {Format("tail {0", 5), "tail {0"},
        {Format("a}b", 5), "a}b"},
        // An opening brace before a good item is plain text; the item still fills.
        {Format("a{b{0}c", 5), "a{b5c"},
        {Format("{0:D2} {1:Z}", 5, 6), "05 {1:Z}"},
    });
}

}  // namespace
