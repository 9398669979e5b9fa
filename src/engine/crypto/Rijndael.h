#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// Rijndael with a 256-bit block (not the 128-bit block of AES) and a 128-, 192- or 256-bit key.
// Buffers are ciphered whole; padding is the caller's business.
class Rijndael {
public:
    static constexpr std::size_t kBlockSize = 32;

    // Expands the key; std::nullopt unless the key is 16, 24 or 32 bytes long.
    static std::optional<Rijndael> Create(std::span<const std::uint8_t> key);

    void EncryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                      std::span<std::uint8_t, kBlockSize> out) const;
    void DecryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                      std::span<std::uint8_t, kBlockSize> out) const;

    // Cipher-block chaining in place. False, with the data untouched, when the IV is not one block
    // or the data is not a whole number of blocks.
    bool EncryptCbc(std::span<const std::uint8_t> iv, std::span<std::uint8_t> data) const;
    bool DecryptCbc(std::span<const std::uint8_t> iv, std::span<std::uint8_t> data) const;

private:
    static constexpr int kColumns = 8;
    // With a 256-bit block every key size takes 14 rounds.
    static constexpr int kRounds = 14;
    using RoundKeys = std::array<std::uint32_t, kColumns*(kRounds + 1)>;

    Rijndael() = default;

    RoundKeys m_encryptKeys{};
    // Round keys of the equivalent inverse cipher, in the order decryption uses them.
    RoundKeys m_decryptKeys{};
};

}  // namespace engine
