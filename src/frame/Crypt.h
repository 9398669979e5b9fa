#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The game's cipher for the master-data cache and the stored login data: Rijndael with a 256-bit
// block and key, CBC with the build's key and IV, zero padding, framed as Base64 in the text forms.
class Crypt {
public:
    // Pads with zero bytes up to a multiple of 32 (nothing when already one; empty stays empty).
    static std::vector<std::uint8_t> EncryptRJ256(std::span<const std::uint8_t> toEncrypt);
    static std::string EncryptRJ256(std::string_view prm_text_to_encrypt);

    // Exactly the input's length, padding included; std::nullopt when the length is not a
    // multiple of 32.
    static std::optional<std::vector<std::uint8_t>> DecryptRJ256(std::span<const std::uint8_t> sEncrypted);
    // The text up to its first NUL; std::nullopt when the text is not Base64 or the cipher bytes
    // are not whole blocks.
    static std::optional<std::string> DecryptRJ256(std::string_view prm_text_to_decrypt);

private:
    static const std::string_view sKy;
    static const std::string_view sIV;
};
