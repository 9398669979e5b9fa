#pragma once

#include <cstdint>
#include <string>

// Values a client must not guess, from the operating system's generator. Each throws
// std::runtime_error when the generator fails.
class SecureRandom {
public:
    // A version-4 UUID: 36 characters, lower-case hexadecimal, hyphenated.
    static std::string Uuid();
    // 1 .. 2^31-1: never 0, the nonce of a client that has not logged in.
    static int Nonce();
    // 10 characters from an alphabet without look-alikes (no 0/O, 1/I/L).
    static std::string CertificationCode();
    static void Fill(void* buffer, size_t size);
};
