#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Base64 with the standard alphabet and "=" padding, on one line.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);

    // std::nullopt for anything that is not such a text: a length that is not a multiple of four,
    // a character outside the alphabet (line breaks and spaces included) or misplaced padding.
    // Unused low bits of the last digit are ignored, as common decoders do.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
