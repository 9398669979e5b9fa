/*
 * Converts bytes to Base64 text and back, packing three bytes or four digits into a 24-bit word at
 * a time. Decode looks digits up in a table built from the encoder's alphabet at compile time, so
 * both directions share one definition.
 */
#include "engine/crypto/Base64.h"

#include <array>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kInvalid = -1;

constexpr std::array<std::int8_t, 256> BuildValues() {
    std::array<std::int8_t, 256> values{};
    values.fill(kInvalid);
    for (int i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return values;
}

constexpr std::array<std::int8_t, 256> kValues = BuildValues();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes reserve 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        text += kAlphabet[(n >> 18) & 63];
        text += kAlphabet[(n >> 12) & 63];
        text += kAlphabet[(n >> 6) & 63];
        text += kAlphabet[n & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits: the single byte 0x4D gives digits 19 and 16, so
        // "TQ==".
        std::uint32_t n = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text += kAlphabet[(n >> 18) & 63];
        text += kAlphabet[(n >> 12) & 63];
        text += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // A non-empty text has at least four characters here, so size() - 2 is in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3 - padding);
    const std::size_t digits = text.size() - padding;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t n = 0;
        std::size_t quad = 0;
        for (; quad < 4 && i + quad < digits; ++quad) {
            // The unsigned cast keeps characters above 127 from becoming negative indexes.
            std::int8_t v = kValues[static_cast<unsigned char>(text[i + quad])];
            // Also catches a stray "=", which has no value in the table; the counted padding is
            // never looked up.
            if (v == kInvalid) return std::nullopt;
            n |= static_cast<std::uint32_t>(v) << (18 - 6 * quad);
        }
        bytes.push_back(static_cast<std::uint8_t>(n >> 16));
        // Two digits yield one byte, three yield two, four yield three.
        if (quad > 2) bytes.push_back(static_cast<std::uint8_t>(n >> 8));
        if (quad > 3) bytes.push_back(static_cast<std::uint8_t>(n));
    }
    return bytes;
}

}  // namespace engine
