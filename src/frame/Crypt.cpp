/*
 * Turns text into Base64 of Rijndael CBC cipher text and back. Encryption pads a copy of the bytes
 * with zeros, ciphers it in place and encodes it; decryption reverses this, cuts at the first zero
 * byte and repairs ill-formed UTF-8. The text overloads wrap the byte overloads, and all share one
 * key and IV fixed at build time, so equal texts give equal cipher texts.
 */
#include "frame/Crypt.h"

#include <algorithm>

#include "BuildSettings.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/Rijndael.h"

// sizeof counts the terminating NUL of the literal, hence the + 1: 33 for 32 characters.
static_assert(sizeof(build_settings::kCryptKey) == engine::Rijndael::kBlockSize + 1,
              "the cipher key must be 32 ASCII characters");
static_assert(sizeof(build_settings::kCryptIV) == engine::Rijndael::kBlockSize + 1,
              "the cipher IV must be 32 ASCII characters");

const std::string_view Crypt::sKy = build_settings::kCryptKey;
const std::string_view Crypt::sIV = build_settings::kCryptIV;

namespace {

constexpr std::size_t kBlock = engine::Rijndael::kBlockSize;

// Decodes bytes as UTF-8 into valid UTF-8: every maximal ill-formed subsequence becomes U+FFFD, so a
// cipher text under the wrong key yields a text, never a broken string.
std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            text += static_cast<char>(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // Narrowing the second byte rejects overlong forms here and surrogates (U+D800 to
            // U+DFFF) after 0xED.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // Likewise, 0xF0 excludes overlong forms and 0xF4 excludes values above U+10FFFF.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        if (length == 0) {
            text += kReplacement;
            ++i;
            continue;
        }
        std::size_t good = 1;
        while (good < length && i + good < bytes.size()) {
            const std::uint8_t b = bytes[i + good];
            // Only the second byte has the narrowed range; later ones take 0x80 to 0xBF.
            if (b < (good == 1 ? low : 0x80) || b > (good == 1 ? high : 0xBF)) break;
            ++good;
        }
        if (good == length) {
            text.append(reinterpret_cast<const char*>(bytes.data() + i), length);
        } else {
            text += kReplacement;
        }
        // The byte that broke the sequence is not consumed but read again as a lead: E3 81 41
        // gives U+FFFD, then "A". Since good starts at 1, the loop always advances.
        i += good;
    }
    return text;
}

}  // namespace

std::vector<std::uint8_t> Crypt::EncryptRJ256(std::span<const std::uint8_t> toEncrypt) {
    std::vector<std::uint8_t> data(toEncrypt.begin(), toEncrypt.end());
    // Rounds up to whole blocks: 33 bytes become 64, while 32 stay 32 and empty stays empty. The
    // original length is not stored.
    data.resize((data.size() + kBlock - 1) / kBlock * kBlock, 0);
    // The key is 32 bytes (checked above), so the cipher always exists.
    auto cipher = engine::Rijndael::Create(engine::AsBytes(sKy));
    if (!cipher || !cipher->EncryptCbc(engine::AsBytes(sIV), data)) return {};
    return data;
}

std::string Crypt::EncryptRJ256(std::string_view prm_text_to_encrypt) {
    return engine::Base64::Encode(EncryptRJ256(engine::AsBytes(prm_text_to_encrypt)));
}

std::optional<std::vector<std::uint8_t>> Crypt::DecryptRJ256(std::span<const std::uint8_t> sEncrypted) {
    std::vector<std::uint8_t> data(sEncrypted.begin(), sEncrypted.end());
    auto cipher = engine::Rijndael::Create(engine::AsBytes(sKy));
    if (!cipher || !cipher->DecryptCbc(engine::AsBytes(sIV), data)) return std::nullopt;
    // Zero padding is still attached; the text overload removes it.
    return data;
}

std::optional<std::string> Crypt::DecryptRJ256(std::string_view prm_text_to_decrypt) {
    auto cipher = engine::Base64::Decode(prm_text_to_decrypt);
    if (!cipher) return std::nullopt;
    auto plain = DecryptRJ256(std::span<const std::uint8_t>(*cipher));
    if (!plain) return std::nullopt;
    // A NUL byte is always U+0000 in UTF-8, so cutting the bytes cuts the text at its first U+0000.
    auto end = std::find(plain->begin(), plain->end(), std::uint8_t{0});
    // "abc" comes back from its 32-byte block as 3 bytes, so text holding U+0000 returns
    // shortened.
    return DecodeUtf8(
        std::span<const std::uint8_t>(plain->data(), static_cast<std::size_t>(end - plain->begin())));
}
