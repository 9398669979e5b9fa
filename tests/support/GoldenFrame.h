#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/render/Graphics.h"
#include "support/TextAudit.h"

// Compares the frame drawn last with the committed picture DIR/NAME.png: a pixel differs when a
// channel is off by more than 16, and up to 0.5% of the pixels may differ (font rasterizers round
// differently). A failing run writes NAME.actual.png beside it; VANDREL_UPDATE_GOLDEN=1 rewrites
// the pictures. Every text the frame drew must also be whole and uncovered (support/TextAudit.h).
inline ::testing::AssertionResult MatchesGolden(engine::Graphics& graphics, const std::filesystem::path& dir,
                                                const std::string& name) {
    auto write = [](const std::filesystem::path& path, const std::vector<uint8_t>& rgba, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), w, h, 32,
                                                            w * 4, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
    };
    // A screen worth a golden picture shows every text whole.
    std::string unreadable;
    if (const TextAudit* audit = TextAudit::Current())
        for (const auto& fault : audit->Faults()) unreadable += "\n  " + fault;
    std::vector<uint8_t> actual;
    int w = 0, h = 0;
    if (!graphics.ReadPixels(actual, w, h)) return ::testing::AssertionFailure() << "no frame to read";
    const auto expectedPath = dir / (name + ".png");
    const auto actualPath = dir / (name + ".actual.png");
    if (std::getenv("VANDREL_UPDATE_GOLDEN")) {
        write(expectedPath, actual, w, h);
        if (!unreadable.empty())
            return ::testing::AssertionFailure() << name << " shows text a player cannot read:" << unreadable;
        return ::testing::AssertionSuccess();
    }
    std::ifstream in(expectedPath, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto expected = engine::Texture::FromImage(bytes.str()).ValueOr(nullptr);
    if (!expected || expected->GetWidth() != w || expected->GetHeight() != h) {
        write(actualPath, actual, w, h);
        return ::testing::AssertionFailure()
               << "no golden picture of the right size at " << expectedPath << "; wrote " << actualPath;
    }
    const auto& e = expected->GetPixels();
    size_t differing = 0;
    for (size_t i = 0; i < actual.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(actual[i + c]) - int(e[i + c])));
        if (worst > 16) ++differing;
    }
    const size_t allowed = static_cast<size_t>(w) * static_cast<size_t>(h) / 200;
    if (differing > allowed) {
        write(actualPath, actual, w, h);
        return ::testing::AssertionFailure() << differing << " pixels differ from " << expectedPath
                                             << " (at most " << allowed << "); wrote " << actualPath;
    }
    std::error_code ec;
    std::filesystem::remove(actualPath, ec);
    if (!unreadable.empty())
        return ::testing::AssertionFailure() << name << " shows text a player cannot read:" << unreadable;
    return ::testing::AssertionSuccess();
}
