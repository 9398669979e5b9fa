/*
 * Compares MD5, SHA-1, SHA-256 and HMAC-SHA-256 results with known values and checks the hex
 * formatting they are shown in. The digest functions return an optional list of bytes, which Hex
 * turns into text so that a mismatch is readable in the test output.
 */
#include "engine/crypto/Digest.h"

#include <gtest/gtest.h>

#include "engine/crypto/Bytes.h"

namespace {

using engine::AsBytes;
using engine::Digest;

std::string Hex(const std::optional<std::vector<std::uint8_t>>& digest) {
    // The fallback contains characters that hex text cannot have, so a failed digest does not
    // match an expected value, and no empty optional is dereferenced.
    return digest ? Digest::ToHex(*digest) : "(failed)";
}

TEST(DigestTest, KnownDigests) {
    struct Case {
        std::string text, md5, sha1, sha256;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12",
         "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592"},
    };
    // The same input goes through all three algorithms, and the text is added to the message to
    // tell which row failed.
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(Digest::Md5(AsBytes(c.text))), c.md5) << c.text;
        EXPECT_EQ(Hex(Digest::Sha1(AsBytes(c.text))), c.sha1) << c.text;
        EXPECT_EQ(Hex(Digest::Sha256(AsBytes(c.text))), c.sha256) << c.text;
    }
}

TEST(DigestTest, HmacSha256) {
    struct Case {
        std::string key, data, mac;
    } cases[] = {
        // RFC 4231 test cases 1, 2 and 6 (a key longer than the hash block).
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {"", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
    };
    // HMAC first hashes a key longer than SHA-256's 64-byte block, so the 131-byte key takes a
    // different path from the 20-byte one.
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(Digest::HmacSha256(AsBytes(c.key), AsBytes(c.data))), c.mac) << c.data;
    }
}

TEST(DigestTest, HexLetterCase) {
    // The bytes 0x00 and 0x0f show that each byte gives two digits; without leading zeros the text
    // would be shorter than eight characters.
    const std::uint8_t bytes[] = {0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(Digest::ToHex(bytes), "000fa0ff");
    EXPECT_EQ(Digest::ToHex(bytes, Digest::eLetterCase::Upper), "000FA0FF");
    EXPECT_EQ(Digest::ToHex({}), "");
}

}  // namespace
