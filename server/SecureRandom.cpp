/*
 * Draws UUIDs, nonces and codes from OpenSSL's generator. The other methods get their bytes
 * through Fill, so a failure of the generator leaves each of them as Fill's exception.
 */
#include "server/SecureRandom.h"

#include <stdexcept>

#include <openssl/rand.h>

void SecureRandom::Fill(void* buffer, size_t size) {
    if (RAND_bytes(static_cast<unsigned char*>(buffer), static_cast<int>(size)) != 1)
        throw std::runtime_error("the random generator failed");
}

std::string SecureRandom::Uuid() {
    unsigned char b[16];
    Fill(b, sizeof b);
    // The high nibble of byte 6 becomes 4, the version, and the top two bits of byte 8 become 10,
    // the variant.
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[b[i] >> 4];
        out += hex[b[i] & 15];
    }
    return out;
}

int SecureRandom::Nonce() {
    for (;;) {
        uint32_t v;
        Fill(&v, sizeof v);
        // Clearing the top bit keeps the int from being negative; a zero is drawn again.
        v &= 0x7fffffffu;
        if (v != 0) return static_cast<int>(v);
    }
}

std::string SecureRandom::CertificationCode() {
    static constexpr char c_alphabet[] = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
    // n is 31, so limit is 248: bytes 248 to 255 would favour the first eight characters.
    constexpr unsigned n = sizeof c_alphabet - 1;
    // Bytes from the last incomplete run of n are dropped, so every character is equally likely.
    constexpr unsigned limit = 256 / n * n;
    unsigned char b[16];
    std::string out;
    while (out.size() < 10) {
        Fill(b, sizeof b);
        for (unsigned char c : b)
            if (out.size() < 10 && c < limit) out += c_alphabet[c % n];
    }
    return out;
}
