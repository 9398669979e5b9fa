#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// Decoding and PNG encoding for `Texture`: the platform's image library, installed by the engine
// before main (engine/assets/ImageCodecSdl.cpp). A program without it (the devserver) decodes
// nothing: every decode fails and every encoding is empty.
struct ImageCodec {
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;  // RGBA8, rows from the top
    };
    std::function<Result<Image>(std::string_view bytes)> decode;
    std::function<std::string(int width, int height, const std::vector<std::uint8_t>& pixels)> encodePNG;

    static ImageCodec& Get() {
        static ImageCodec codec;
        return codec;
    }
};

}  // namespace engine
