/*
 * Pins the text form of two digests, MD5 in lowercase hex and SHA-1 in uppercase, and the verify
 * calls that compare a text against such a string.
 */
#include "frame/Hash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

std::string Upper(std::string s) {
    // The unsigned char parameter matters: toupper is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

TEST(HashTest, DigestsOfUtf8Text) {
    EXPECT_EQ(Hash::GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hash::GetSHA("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // One character but three UTF-8 bytes; the digest is taken over the bytes.
    EXPECT_EQ(Hash::GetMD5("あ"), "8c0c3027e3cfc3d644caab3847a505b0");
    EXPECT_EQ(Hash::GetSHA("あ"), "98FDFC0A7426BBB0FCA0B106FD1A6C907446D7C0");
}

TEST(HashTest, VerifyIsExactAndCaseSensitive) {
    const std::string text = "モンスター";
    const std::string md5 = Hash::GetMD5(text);
    const std::string sha = Hash::GetSHA(text);
    // Two hex digits per byte: 16 bytes for MD5, 20 for SHA-1.
    EXPECT_EQ(md5.size(), 32u);
    EXPECT_EQ(sha.size(), 40u);
    EXPECT_EQ(md5.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(sha.find_first_not_of("0123456789ABCDEF"), std::string::npos);

    EXPECT_TRUE(Hash::VerifyMD5(text, md5));
    // The same digest in the other letter case is refused.
    EXPECT_FALSE(Hash::VerifyMD5(text, Upper(md5)));
    EXPECT_FALSE(Hash::VerifyMD5(text, ""));
    EXPECT_FALSE(Hash::VerifyMD5(text + " ", md5));

    EXPECT_TRUE(Hash::VerifySHA(text, sha));
    std::string lowerSha = sha;
    std::transform(lowerSha.begin(), lowerSha.end(), lowerSha.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    EXPECT_FALSE(Hash::VerifySHA(text, lowerSha));
    EXPECT_FALSE(Hash::VerifySHA(text, ""));
}

}  // namespace
