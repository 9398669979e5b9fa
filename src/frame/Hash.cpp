/*
 * Hashes a text's bytes, writes the digest as hexadecimal, and verifies by computing it again and
 * comparing the two texts exactly. A failed digest travels as an empty string, which Matches
 * rejects.
 */
#include "frame/Hash.h"

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Digest.h"

namespace {

using engine::Digest;

std::string HexOr(const std::optional<std::vector<std::uint8_t>>& digest, Digest::eLetterCase letterCase) {
    return digest ? Digest::ToHex(*digest, letterCase) : std::string();
}

// A digest that could not be computed verifies nothing, not even an empty hash.
bool Matches(const std::string& digest, std::string_view hash) {
    return !digest.empty() && digest == hash;
}

}  // namespace

std::string Hash::GetMD5(std::string_view str) {
    return HexOr(Digest::Md5(engine::AsBytes(str)), Digest::eLetterCase::Lower);
}

bool Hash::VerifyMD5(std::string_view str, std::string_view hash) {
    return Matches(GetMD5(str), hash);
}

std::string Hash::GetSHA(std::string_view str) {
    return HexOr(Digest::Sha1(engine::AsBytes(str)), Digest::eLetterCase::Upper);
}

// GetSHA writes upper-case digits, so a lower-case hash fails here, the reverse of VerifyMD5.
bool Hash::VerifySHA(std::string_view str, std::string_view hash) {
    return Matches(GetSHA(str), hash);
}
