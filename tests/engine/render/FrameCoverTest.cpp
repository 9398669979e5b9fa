// Draws a frame leaves out under its last opaque full-screen fill must not change its picture,
// however the frame differs from the one its guess came from.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/SoftwareReference.h"

namespace {

using engine::Color32;
using engine::Graphics;

constexpr int kW = 64, kH = 48;

struct Draw {
    enum class eKind { Fill, Copy, Triangle, Opaque } kind = eKind::Fill;
    float x = 0, y = 0, w = kW, h = kH;
    Color32 color{0, 0, 0, 255};
    bool blend = false;
    bool clipped = false;
};

Draw Fill(float x, float y, float w, float h, Color32 c, bool blend, bool clipped = false) {
    return Draw{Draw::eKind::Fill, x, y, w, h, c, blend, clipped};
}
Draw Copy(float x, float y, float w, float h) {
    return Draw{Draw::eKind::Copy, x, y, w, h, {}, true, false};
}
// A copy of a picture that replaces what is under it, stretched to the rect; the alpha mod it is
// drawn with in the color's alpha (below 255 it no longer replaces).
Draw Opaque(float x, float y, float w, float h, uint8_t alpha = 255) {
    return Draw{Draw::eKind::Opaque, x, y, w, h, {0, 0, 0, alpha}, false, false};
}
Draw Triangle(Color32 c) {
    return Draw{Draw::eKind::Triangle, 0, 0, 0, 0, c, true, false};
}

struct Screen {
    Graphics g;
    SDL_Texture* texture = nullptr;
    SDL_Texture* solid = nullptr;  // copied unblended: it replaces
    Screen() {
        EXPECT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
        texture =
            SDL_CreateTexture(g.Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 8, 8);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        void* pixels = nullptr;
        int pitch = 0;
        SDL_LockTexture(texture, nullptr, &pixels, &pitch);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                static_cast<uint32_t*>(pixels)[y * pitch / 4 + x] =
                    0x80102030u + static_cast<uint32_t>(x * 8 + y);
        SDL_UnlockTexture(texture);
        solid = SDL_CreateTexture(g.Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 5, 7);
        SDL_LockTexture(solid, nullptr, &pixels, &pitch);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                static_cast<uint32_t*>(pixels)[y * pitch / 4 + x] =
                    0xff402010u + static_cast<uint32_t>(x * 16 + y);
        SDL_UnlockTexture(solid);
    }
    void Run(const std::vector<Draw>& frame) {
        for (const Draw& d : frame) {
            const SDL_Rect clip{0, 0, kW - 1, kH};
            SDL_RenderSetClipRect(g.Renderer(), d.clipped ? &clip : nullptr);
            if (d.kind == Draw::eKind::Fill) {
                g.FillRect(d.x, d.y, d.w, d.h, d.color, d.blend);
            } else if (d.kind == Draw::eKind::Copy) {
                const SDL_FRect dst{d.x, d.y, d.w, d.h};
                g.CopyTexture(texture, nullptr, &dst);
            } else if (d.kind == Draw::eKind::Opaque) {
                const SDL_FRect dst{d.x, d.y, d.w, d.h};
                // Below full alpha it blends, as a translucent picture does.
                SDL_SetTextureBlendMode(solid, d.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetTextureAlphaMod(solid, d.color.a);
                g.CopyTexture(solid, nullptr, &dst);
            } else {
                SDL_Vertex v[3] = {};
                const SDL_FPoint at[3] = {{3, 2}, {50, 9}, {20, 40}};
                for (int i = 0; i < 3; ++i) {
                    v[i].position = at[i];
                    v[i].color = SDL_Color{d.color.r, d.color.g, d.color.b, d.color.a};
                }
                const int order[3] = {0, 1, 2};
                g.DrawGeometry(nullptr, v, 3, order, 3);
            }
        }
        SDL_RenderSetClipRect(g.Renderer(), nullptr);
    }
    // As a render system draws a frame: with the guess, and again whole where it failed.
    bool RunFrame(const std::vector<Draw>& frame) {
        g.BeginFrame(true);
        Run(frame);
        if (g.EndFrame()) return true;
        g.BeginFrame(false);
        Run(frame);
        g.EndFrame();
        return false;
    }
};

TEST(FrameCoverTest, HiddenDrawsLeaveThePictureAsDrawnWhole) {
    const Color32 sea(20, 90, 160, 255), glass(200, 40, 10, 120);
    const std::vector<Draw> before = {Fill(0, 0, kW, kH, {0, 0, 0, 255}, false),
                                      Fill(4, 4, 20, 9, glass, true),
                                      Copy(10, 12, 30, 20),
                                      Triangle(glass),
                                      Fill(0, 0, kW, kH, sea, false),
                                      Fill(8, 30, 12, 12, glass, true)};
    auto with = [&](int at, Draw d) {
        auto frame = before;
        frame[static_cast<size_t>(at)] = d;
        return frame;
    };
    struct Case {
        std::string what;
        std::vector<Draw> frame;
        bool guessHolds;
    };
    const std::vector<Case> cases = {
        {"the same frame", before, true},
        {"the cover replaces with its own alpha", with(4, Fill(-3, -2, kW + 9, kH + 5, {5, 6, 7, 90}, false)),
         true},
        {"the cover blends", with(4, Fill(0, 0, kW, kH, glass, true)), false},
        {"the cover is a pixel short", with(4, Fill(0, 0, kW, kH - 1, sea, false)), false},
        {"the cover is clipped", with(4, Fill(0, 0, kW, kH, sea, false, true)), false},
        {"a copy takes the cover's place", with(4, Copy(0, 0, kW, kH)), false},
        {"a triangle takes the cover's place", with(4, Triangle(sea)), false},
        {"one more draw before the cover",
         [&] {
             auto frame = before;
             frame.insert(frame.begin() + 1, Fill(30, 3, 9, 9, glass, true));
             return frame;
         }(),
         false},
        {"the frame ends before the cover", {before[0], before[1], before[2]}, false},
    };
    for (const Case& c : cases) {
        Screen guessed, whole;
        const uint64_t hiddenBefore = Graphics::HiddenDraws();
        guessed.RunFrame(before);
        EXPECT_EQ(Graphics::HiddenDraws(), hiddenBefore) << c.what << ": the first frame has no guess";
        whole.Run(before);
        EXPECT_EQ(guessed.RunFrame(c.frame), c.guessHolds) << c.what;
        whole.Run(c.frame);
        if (c.guessHolds) {
            EXPECT_EQ(Graphics::HiddenDraws() - hiddenBefore, 4u) << c.what;
        }
        EXPECT_EQ(rendertest::ScreenPixels(guessed.g), rendertest::ScreenPixels(whole.g)) << c.what;
    }
}

// Parts of fills and copies that a later opaque rect replaces are left out once two frames drew
// that rect alike; whatever the next frame changes, its picture is the one drawn whole.
TEST(FrameCoverTest, PartsUnderLaterOpaqueRectsLeaveThePictureAsDrawnWhole) {
    const Color32 sky(30, 60, 200, 255), glass(200, 40, 10, 120);
    // A background, a panel over most of it, things on the panel, a bar over the panel's top.
    const std::vector<Draw> before = {
        Fill(0, 0, kW, kH, sky, false), Fill(2, 3, 50, 30, glass, true),  Copy(1, 20, 40, 27),
        Opaque(6, -5, 52, 50),          Fill(10, 8, 30, 20, glass, true), Copy(12, 2, 37, 20),
        Opaque(0, 0, kW, 17),           Fill(20, 30, 40, 15, glass, true)};
    auto with = [&](size_t at, Draw d) {
        auto frame = before;
        frame[at] = d;
        return frame;
    };
    struct Case {
        std::string what;
        std::vector<Draw> frame;
        bool guessHolds;
    };
    const std::vector<Case> cases = {
        {"the same frame", before, true},
        {"the panel moves a pixel", with(3, Opaque(7, -5, 52, 50)), false},
        {"the panel grows", with(3, Opaque(5, -5, 53, 50)), true},
        {"the panel is translucent", with(3, Opaque(6, -5, 52, 50, 200)), false},
        {"the bar is a blended fill", with(6, Fill(0, 0, kW, 17, glass, true)), false},
        {"the bar is clipped", with(6, Fill(0, 0, kW, 17, sky, false, true)), false},
        {"one more draw before the panel",
         [&] {
             auto frame = before;
             frame.insert(frame.begin() + 2, Fill(30, 3, 9, 9, glass, true));
             return frame;
         }(),
         true},
        {"one draw less before the panel",
         [&] {
             auto frame = before;
             frame.erase(frame.begin() + 1);
             return frame;
         }(),
         false},
        {"the frame ends before the bar", {before.begin(), before.begin() + 6}, false},
    };
    for (const Case& c : cases) {
        Screen guessed, whole;
        guessed.RunFrame(before);
        guessed.RunFrame(before);
        const uint64_t coveredBefore = Graphics::PartlyCoveredDraws();
        whole.Run(c.frame);
        EXPECT_EQ(guessed.RunFrame(c.frame), c.guessHolds) << c.what;
        // The background, the first blend and copy under the panel and the bar, the panel and what
        // lies on it under the bar: something of each was left out.
        if (c.guessHolds) {
            EXPECT_GE(Graphics::PartlyCoveredDraws() - coveredBefore, 5u) << c.what;
        }
        EXPECT_EQ(rendertest::ScreenPixels(guessed.g), rendertest::ScreenPixels(whole.g)) << c.what;
        // After a miss the next frame is drawn whole (the guesses start again from frames that held),
        // and every frame stays right.
        const uint64_t coveredAfter = Graphics::PartlyCoveredDraws();
        for (int i = 0; i < 4; ++i) {
            whole.Run(c.frame);
            EXPECT_TRUE(guessed.RunFrame(c.frame)) << c.what;
            EXPECT_EQ(rendertest::ScreenPixels(guessed.g), rendertest::ScreenPixels(whole.g)) << c.what;
            if (!c.guessHolds && i < 1) {
                EXPECT_EQ(Graphics::PartlyCoveredDraws(), coveredAfter) << c.what;
            }
        }
        if (!c.guessHolds) {
            EXPECT_GT(Graphics::PartlyCoveredDraws(), coveredAfter) << c.what << ": guessed again";
        }
    }
}

}  // namespace
