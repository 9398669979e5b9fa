#include "frame/Crypt.h"

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/Rijndael.h"

namespace {

using engine::AsBytes;
using Bytes = std::vector<std::uint8_t>;

TEST(CryptTest, TextRoundTripsAndPadsToWholeBlocks) {
    struct Case {
        std::string text;
        std::size_t cipherSize;
        std::size_t base64Size;
    } cases[] = {
        {"", 0, 0},
        {"a", 32, 44},
        {std::string(31, 'x'), 32, 44},
        {std::string(32, 'x'), 32, 44},
        {std::string(33, 'x'), 64, 88},
        // 36 UTF-8 bytes: the length that is padded is the byte count, not the character count.
        {"モンスターを仲間にしよう", 64, 88},
        {R"({"uuid":"6f1c2b9e-3d4a-4f5b-8c7d-112233445566","userID":42})", 64, 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string encrypted = Crypt::EncryptRJ256(c.text);
        EXPECT_EQ(encrypted.size(), c.base64Size);
        auto cipher = engine::Base64::Decode(encrypted);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), c.cipherSize);
        EXPECT_EQ(Crypt::DecryptRJ256(encrypted), c.text);
    }
}

TEST(CryptTest, BytesKeepTheirPaddingOnDecryption) {
    const Bytes plain = {1, 2, 3, 4, 5};
    Bytes cipher = Crypt::EncryptRJ256(std::span<const std::uint8_t>(plain));
    ASSERT_EQ(cipher.size(), 32u);
    auto decrypted = Crypt::DecryptRJ256(std::span<const std::uint8_t>(cipher));
    ASSERT_TRUE(decrypted);
    Bytes expected = plain;
    expected.resize(32, 0);
    EXPECT_EQ(*decrypted, expected);

    EXPECT_TRUE(Crypt::EncryptRJ256(std::span<const std::uint8_t>()).empty());
    EXPECT_EQ(Crypt::DecryptRJ256(std::span<const std::uint8_t>()), Bytes());
}

// A text written by one run must be readable by any build with the same settings: the cipher is
// plain CBC under the build's key and IV, nothing else mixed in.
TEST(CryptTest, UsesCbcWithTheBuildKeyAndIv) {
    Bytes plain(40);
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i + 1);
    Bytes expected = plain;
    expected.resize(64, 0);
    auto rijndael = engine::Rijndael::Create(AsBytes(build_settings::kCryptKey));
    ASSERT_TRUE(rijndael);
    ASSERT_TRUE(rijndael->EncryptCbc(AsBytes(build_settings::kCryptIV), expected));
    EXPECT_EQ(Crypt::EncryptRJ256(std::span<const std::uint8_t>(plain)), expected);
}

TEST(CryptTest, DecryptionReportsFailure) {
    EXPECT_FALSE(Crypt::DecryptRJ256(std::string_view("not base64!")));
    EXPECT_FALSE(Crypt::DecryptRJ256(std::string_view("AAAA=")));
    // Valid Base64, but not whole cipher blocks.
    for (std::size_t size : {1u, 31u, 33u}) {
        EXPECT_FALSE(Crypt::DecryptRJ256(engine::Base64::Encode(Bytes(size, 0)))) << size;
    }
    for (std::size_t size : {1u, 31u, 33u, 63u}) {
        Bytes cipher(size, 0);
        EXPECT_FALSE(Crypt::DecryptRJ256(std::span<const std::uint8_t>(cipher))) << size;
    }
    EXPECT_EQ(Crypt::DecryptRJ256(std::string_view("")), "");
}

TEST(CryptTest, TextStopsAtTheFirstNul) {
    std::string withNul("ab\0cd", 5);
    EXPECT_EQ(Crypt::DecryptRJ256(Crypt::EncryptRJ256(withNul)), "ab");
    EXPECT_EQ(Crypt::DecryptRJ256(Crypt::EncryptRJ256(std::string_view("\0x", 2))), "");
}

// Deciphering under the wrong key gives arbitrary bytes; the text form still hands back valid
// UTF-8, with U+FFFD in place of each ill-formed sequence.
TEST(CryptTest, IllFormedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"a\xff"
         "b",
         "a\uFFFDb"},
        {"\xe3\x81"
         "c",
         "\uFFFDc"},                                       // truncated sequence: one replacement
        {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xc0\xaf", "\uFFFD\uFFFD"},                      // overlong form
        {"\xf0\x9f\x98\x80\xe3\x81", "\U0001F600\uFFFD"},  // valid, then cut off by the end
        {"\xe3\x81\x82", "\u3042"},
    };
    for (const Case& c : cases) {
        Bytes cipher = Crypt::EncryptRJ256(AsBytes(c.bytes));
        EXPECT_EQ(Crypt::DecryptRJ256(engine::Base64::Encode(cipher)), c.text) << c.bytes;
    }
}

}  // namespace
