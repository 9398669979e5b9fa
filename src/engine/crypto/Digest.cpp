/*
 * Computes digests and HMAC-SHA-256 through OpenSSL and renders bytes as hexadecimal. The plain
 * digests share Run, while HMAC goes through fetch, context, init, update and final in that order.
 * A failure at any step returns std::nullopt.
 */
#include "engine/crypto/Digest.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>

#include <memory>

namespace engine {

namespace {

std::optional<std::vector<std::uint8_t>> Run(const EVP_MD* md, std::span<const std::uint8_t> data) {
    if (md == nullptr) return std::nullopt;
    std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, md, nullptr) != 1) return std::nullopt;
    // The buffer starts at the largest digest size and is cut to the length OpenSSL reports, 32
    // bytes for SHA-256.
    digest.resize(size);
    return digest;
}

// Two overloads let one deleter type serve both handles, so early returns in HmacSha256 release
// whatever was acquired.
struct MacDeleter {
    void operator()(EVP_MAC* mac) const { EVP_MAC_free(mac); }
    void operator()(EVP_MAC_CTX* ctx) const { EVP_MAC_CTX_free(ctx); }
};

}  // namespace

std::optional<std::vector<std::uint8_t>> Digest::Md5(std::span<const std::uint8_t> data) {
    return Run(EVP_md5(), data);
}

std::optional<std::vector<std::uint8_t>> Digest::Sha1(std::span<const std::uint8_t> data) {
    return Run(EVP_sha1(), data);
}

std::optional<std::vector<std::uint8_t>> Digest::Sha256(std::span<const std::uint8_t> data) {
    return Run(EVP_sha256(), data);
}

std::optional<std::vector<std::uint8_t>> Digest::HmacSha256(std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> data) {
    std::unique_ptr<EVP_MAC, MacDeleter> mac(EVP_MAC_fetch(nullptr, OSSL_MAC_NAME_HMAC, nullptr));
    if (!mac) return std::nullopt;
    std::unique_ptr<EVP_MAC_CTX, MacDeleter> ctx(EVP_MAC_CTX_new(mac.get()));
    if (!ctx) return std::nullopt;
    // A writable array, because the parameter constructor takes a non-const char pointer. The
    // parameter refers to it, so it must live until EVP_MAC_init has read it; the length 0 below
    // means measure the string.
    char digestName[] = OSSL_DIGEST_NAME_SHA2_256;
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digestName, 0),
        OSSL_PARAM_construct_end(),
    };
    // An empty key is legal for HMAC; hand OpenSSL a valid pointer for it.
    static const std::uint8_t s_emptyKey = 0;
    // An empty span may hold a null pointer, which EVP_MAC_init takes as no key supplied rather
    // than a key of length zero.
    const std::uint8_t* keyData = key.empty() ? &s_emptyKey : key.data();
    if (EVP_MAC_init(ctx.get(), keyData, key.size(), params) != 1) return std::nullopt;
    if (EVP_MAC_update(ctx.get(), data.data(), data.size()) != 1) return std::nullopt;
    std::vector<std::uint8_t> out(EVP_MAX_MD_SIZE);
    std::size_t size = 0;
    if (EVP_MAC_final(ctx.get(), out.data(), &size, out.size()) != 1) return std::nullopt;
    out.resize(size);
    return out;
}

std::string Digest::ToHex(std::span<const std::uint8_t> bytes, eLetterCase letterCase) {
    const char* digits = letterCase == eLetterCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first: 0x3F becomes "3f".
        text += digits[b >> 4];
        text += digits[b & 0x0f];
    }
    return text;
}

}  // namespace engine
