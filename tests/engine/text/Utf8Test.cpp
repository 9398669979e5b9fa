/*
 * Checks that UTF-8 text is measured, validated, converted, cut and walked correctly, with lengths
 * and cut positions counted in UTF-16 units but iteration reporting byte offsets. The samples mix
 * Japanese, a character above U+FFFF and malformed bytes. Bad input is expected to decode rather
 * than fail, one U+FFFD per bad byte, which keeps the counts from measuring, converting and
 * cutting in step with each other.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Utf8;

namespace {

// Four bytes, two UTF-16 units and one code point, so code that confuses these three counts gives
// a wrong number here.
const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair in UTF-16
const std::string kFffd = "\xEF\xBF\xBD";

TEST(Utf8Test, Utf16LengthCountsAsTheGameDoes) {
    struct Case {
        std::string text;
        std::size_t units;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"あいう", 3},
        {"モンスター", 5},
        {"勇者ア", 3},
        {"é", 1},
        {kEmoji, 2},
        {"a" + kEmoji + "b", 4},
        {"勇者" + kEmoji + kEmoji, 6},
        // Malformed: one unit per bad byte.
        {"\xFF", 1},
        {"\xE3\x81", 2},          // truncated あ
        {"\xC0\xAF", 2},          // overlong '/'
        {"\xED\xA0\x80", 3},      // encoded surrogate
        {"\xF4\x90\x80\x80", 4},  // above U+10FFFF
        {"a\x80"
         "b",
         3},                  // stray continuation byte
        {"\xF0\x9F\x98", 3},  // emoji cut short
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::Utf16Length(c.text), c.units) << c.text;
}

TEST(Utf8Test, IsValid) {
    // U+FFFD is itself valid input, so finding it in decoded text does not prove that the source
    // was malformed. The last sample is U+10FFFF, the highest code point.
    for (const std::string& s : {std::string(), std::string("abc"), std::string("ドラゴン") + kEmoji, kFffd,
                                 std::string("\x7F"), std::string("\xF4\x8F\xBF\xBF")})
        EXPECT_TRUE(Utf8::IsValid(s)) << s;
    for (const char* s :
         {"\xFF", "\xE3\x81", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80",
          "ab\xE3\x81"
          "c",
          "\xF8\x88\x80\x80\x80"})
        EXPECT_FALSE(Utf8::IsValid(s)) << s;
}

TEST(Utf8Test, Utf16RoundTripAndRepairs) {
    for (const std::string& s :
         {std::string("abc"), std::string("モンスター"), "a" + kEmoji + "あ", std::string()}) {
        const std::u16string u = Utf8::ToUtf16(s);
        EXPECT_EQ(u.size(), Utf8::Utf16Length(s));
        // Only valid text survives the round trip; a bad byte would come back as the three bytes
        // of U+FFFD.
        EXPECT_EQ(Utf8::FromUtf16(u), s);
    }
    // 0x1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00.
    EXPECT_EQ(Utf8::ToUtf16(kEmoji), (std::u16string{0xD83D, 0xDE00}));
    EXPECT_EQ(Utf8::ToUtf16("a\xFF"
                            "b"),
              (std::u16string{u'a', 0xFFFD, u'b'}));
    // Unpaired or reversed surrogates never make invalid UTF-8.
    EXPECT_EQ(Utf8::FromUtf16(std::u16string{0xD83D}), kFffd);
    // Each half is replaced on its own, and the x after the lone high surrogate must not be
    // swallowed with it.
    EXPECT_EQ(Utf8::FromUtf16(std::u16string{0xDE00, 0xD83D, u'x'}), kFffd + kFffd + "x");
}

TEST(Utf8Test, SubstringByUtf16Units) {
    const std::string mixed = "a" + kEmoji + "b";  // units: a=0, emoji=1-2, b=3
    struct Case {
        std::string text;
        std::size_t start, length;
        std::string expected;
    } cases[] = {
        {"あいうえお", 1, 3, "いうえ"},
        {"あいうえお", 3, std::string::npos, "えお"},
        {"あいうえお", 0, 0, ""},
        {"あいうえお", 4, 10, "お"},
        {"あいうえお", 9, 2, ""},
        {mixed, 1, 2, kEmoji},
        // A boundary inside the pair drops the emoji at either end.
        {mixed, 0, 2, "a"},
        {mixed, 2, 2, "b"},
        {kEmoji, 0, 1, ""},
        {mixed, 0, std::string::npos, mixed},
        {mixed, 1, std::string::npos, kEmoji + "b"},
        // Bad bytes come out as U+FFFD, one unit each.
        {"x\xFF\xFEy", 1, 2, kFffd + kFffd},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::Substring(c.text, c.start, c.length), c.expected)
            << c.text << " " << c.start << "," << c.length;
}

TEST(Utf8Test, CodePointIteration) {
    const std::string text = "a" + kEmoji + "あ\xFF";
    std::vector<char32_t> points;
    std::vector<std::size_t> offsets;
    const Utf8::CodePoints range(text);
    for (auto it = range.begin(); it != range.end(); ++it) {
        points.push_back(*it);
        offsets.push_back(it.Offset());
    }
    EXPECT_EQ(points, (std::vector<char32_t>{U'a', 0x1F600, 0x3042, 0xFFFD}));
    // The gaps are the encoded lengths, 1, 4 and 3 bytes, which puts the bad byte at 8.
    EXPECT_EQ(offsets, (std::vector<std::size_t>{0, 1, 5, 8}));

    // Decoding at the end yields U+FFFD without moving the position, so a loop must stop on the
    // position, not on the returned value.
    std::size_t pos = text.size();
    EXPECT_EQ(Utf8::DecodeNext(text, pos), Utf8::ReplacementChar);
    EXPECT_EQ(pos, text.size());

    std::string out;
    for (char32_t cp :
         {char32_t(U'a'), char32_t(0x3042), char32_t(0x1F600), char32_t(0xD800), char32_t(0x110000)})
        Utf8::Append(out, cp);
    // A lone surrogate and a value above U+10FFFF each append one U+FFFD, so the output stays
    // valid UTF-8.
    EXPECT_EQ(out, "aあ" + kEmoji + kFffd + kFffd);
}

}  // namespace
