#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Message digests and HMAC through OpenSSL. Each returns the raw digest, or std::nullopt when the
// library cannot provide the algorithm (a FIPS-only configuration refuses MD5, for one).
class Digest {
public:
    enum class eLetterCase { Lower, Upper };

    static std::optional<std::vector<std::uint8_t>> Md5(std::span<const std::uint8_t> data);
    static std::optional<std::vector<std::uint8_t>> Sha1(std::span<const std::uint8_t> data);
    static std::optional<std::vector<std::uint8_t>> Sha256(std::span<const std::uint8_t> data);
    static std::optional<std::vector<std::uint8_t>> HmacSha256(std::span<const std::uint8_t> key,
                                                               std::span<const std::uint8_t> data);

    // Two hexadecimal digits per byte, in byte order.
    static std::string ToHex(std::span<const std::uint8_t> bytes,
                             eLetterCase letterCase = eLetterCase::Lower);
};

}  // namespace engine
