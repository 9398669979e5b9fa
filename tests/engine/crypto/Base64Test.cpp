/*
 * Tests Base64 encoding and a strict decoder. Known texts are converted both ways, a longer run of
 * bytes goes through a round trip, and malformed texts must give an empty result instead of
 * partial data. Spare bits in the last digit are the one irregularity the tests accept.
 */
#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include "engine/crypto/Bytes.h"

namespace {

using engine::Base64;

TEST(Base64Test, EncodesAndDecodesKnownTexts) {
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd?>", "//79Pz4="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(engine::AsBytes(c.plain)), c.encoded);
        auto decoded = Base64::Decode(c.encoded);
        ASSERT_TRUE(decoded) << c.encoded;
        EXPECT_EQ(engine::ToText(*decoded), c.plain);
    }
}

TEST(Base64Test, RoundTripsEveryByteValue) {
    // That makes 769 bytes, one more than a multiple of three, so the text ends in padding. The
    // factor 37 is odd, so each run of 256 bytes holds every byte value once.
    std::vector<std::uint8_t> bytes(256 * 3 + 1);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37);
    std::string text = Base64::Encode(bytes);
    // The 1028 characters must come out as one line, since the decoder rejects line breaks.
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), bytes);
}

TEST(Base64Test, RejectsInvalidText) {
    const char* cases[] = {
        "Zg",        // missing padding
        "Zg=",       // short padding
        "Z===",      // too much padding
        "====",      // padding only
        "Zg==Zm9v",  // padding in the middle
        "Zm=v",      // padding inside a group
        "Zm9v\n",    // line break
        "Zm9v\r\nZm9v",
        "Zm 9",         // space
        "Zm9-",         // URL-safe alphabet
        "Zm9_",         //
        "Zm9\xc3\xa9",  // non-ASCII
        "Zm9v====",     //
    };
    for (const char* c : cases) EXPECT_FALSE(Base64::Decode(c)) << c;
    // The explicit length keeps the zero byte in the text; a plain literal would end at it and
    // test "Zm" instead.
    EXPECT_FALSE(Base64::Decode(std::string_view("Zm\0v", 4)));
}

TEST(Base64Test, IgnoresUnusedBitsOfTheLastDigit) {
    // One byte fills 8 of the 12 bits in two digits, so the low four bits of the second are spare:
    // g is 100000 and h is 100001.
    EXPECT_EQ(Base64::Decode("Zh=="), Base64::Decode("Zg=="));
    EXPECT_EQ(Base64::Decode("Zm9="), Base64::Decode("Zm8="));
}

}  // namespace
