#pragma once

#include <string>
#include <string_view>

// Digests of texts (their UTF-8 bytes) as hexadecimal text. The backup files store an MD5 beside
// every value and check it on load.
class Hash {
public:
    // 32 lower-case digits; empty when the digest cannot be computed.
    static std::string GetMD5(std::string_view str);
    // Case-sensitive: the upper-case form of a correct digest does not match.
    static bool VerifyMD5(std::string_view str, std::string_view hash);

    // 40 upper-case digits; empty when the digest cannot be computed.
    static std::string GetSHA(std::string_view str);
    static bool VerifySHA(std::string_view str, std::string_view hash);
};
