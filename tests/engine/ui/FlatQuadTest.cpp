// A picture whose transform squashes it to a line (a gauge scaled to zero height) covers no pixel:
// the UI leaves it out instead of handing it to the renderer, which would wait for its queued
// paints first.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/render/SoftwareReference.h"
#include "engine/ui/Graphic.h"
#include "support/PresentationTest.h"

using namespace engine;

namespace {

std::vector<uint32_t> Noise(size_t n, uint32_t seed) {
    std::mt19937 gen(seed);
    std::vector<uint32_t> px(n);
    for (auto& p : px) p = gen() | 0xff000000u;
    return px;
}

std::shared_ptr<Sprite> Checker() {
    auto t = std::make_shared<Texture>(4, 4);
    auto& px = t->MutablePixels();
    for (size_t i = 0; i < px.size(); i += 4) {
        const bool dark = ((i / 4) + (i / 16)) % 2 == 0;
        px[i] = dark ? 40 : 220, px[i + 1] = 120, px[i + 2] = dark ? 200 : 30, px[i + 3] = dark ? 255 : 90;
    }
    t->Apply();
    return Sprite::Create(t, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
}

// The two triangles the UI hands over for a quad, its corners on one row or one column.
struct Flat {
    const char* what;
    float x0, y0, x1, y1;  // corners: (x0, y0) to (x1, y1), one of the spans zero
    bool textured;
    uint8_t alpha;
    SDL_BlendMode blend;
};

}  // namespace

// SDL's software renderer, as installed, changes no pixel for such a quad: on a whole or a half
// pixel, at either edge, opaque or translucent, plain or textured.
TEST(FlatQuadTest, TheSoftwareRendererDrawsNothingForAQuadOnALine) {
    constexpr int kW = 41, kH = 29;
    const Flat cases[] = {
        {"row on a pixel edge", 3, 10, 30, 10, false, 255, SDL_BLENDMODE_BLEND},
        {"row through pixel centres", 3, 10.5f, 30, 10.5f, false, 255, SDL_BLENDMODE_BLEND},
        {"row at a fraction", 2.3f, 7.8f, 29.6f, 7.8f, false, 120, SDL_BLENDMODE_BLEND},
        {"row, no blending", 3, 12.5f, 30, 12.5f, false, 255, SDL_BLENDMODE_NONE},
        {"row on the top edge", 0, 0, 41, 0, false, 255, SDL_BLENDMODE_BLEND},
        {"row on the bottom edge", 0, 29, 41, 29, false, 255, SDL_BLENDMODE_BLEND},
        {"column", 9, 2, 9, 25, false, 255, SDL_BLENDMODE_BLEND},
        {"column through pixel centres", 9.5f, 2.2f, 9.5f, 25.7f, false, 200, SDL_BLENDMODE_BLEND},
        {"textured row", 3, 10.5f, 30, 10.5f, true, 255, SDL_BLENDMODE_BLEND},
        {"textured row, no blending", 3, 10, 30, 10, true, 255, SDL_BLENDMODE_NONE},
        {"textured column", 9.5f, 2, 9.5f, 25, true, 160, SDL_BLENDMODE_BLEND},
    };
    for (const Flat& c : cases) {
        SCOPED_TRACE(c.what);
        rendertest::SoftwareReference ref(kW, kH);
        const std::vector<uint32_t> before = Noise(kW * kH, 7);
        ref.Put(before);
        SDL_Texture* tex = nullptr;
        if (c.textured) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(s, nullptr, 0x80c03070u);
            tex = SDL_CreateTextureFromSurface(ref.renderer, s);
            SDL_FreeSurface(s);
            SDL_SetTextureBlendMode(tex, c.blend);
            SDL_SetTextureAlphaMod(tex, c.alpha);
        }
        SDL_SetRenderDrawBlendMode(ref.renderer, c.blend);
        const SDL_Color col{200, 90, 30, c.alpha};
        // Corners in the order the UI gives them: bottom-left, bottom-right, top-right, top-left.
        const SDL_Vertex v[4] = {{{c.x0, c.y1}, col, {0, 1}},
                                 {{c.x1, c.y1}, col, {1, 1}},
                                 {{c.x1, c.y0}, col, {1, 0}},
                                 {{c.x0, c.y0}, col, {0, 0}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        ASSERT_EQ(SDL_RenderGeometry(ref.renderer, tex, v, 4, idx, 6), 0);
        SDL_RenderFlush(ref.renderer);
        EXPECT_TRUE(ref.Pixels() == before);
        // Two pixels thick, the same quad shows.
        SDL_Vertex thick[4] = {v[0], v[1], v[2], v[3]};
        if (c.x0 == c.x1) {
            thick[1].position.x += 2.0f, thick[2].position.x += 2.0f;
        } else {
            const float up = c.y0 >= 2.0f ? -2.0f : 2.0f;
            thick[2].position.y += up, thick[3].position.y += up;
        }
        ASSERT_EQ(SDL_RenderGeometry(ref.renderer, tex, thick, 4, idx, 6), 0);
        SDL_RenderFlush(ref.renderer);
        EXPECT_FALSE(ref.Pixels() == before);
        if (tex) SDL_DestroyTexture(tex);
    }
}

class FlatImageTest : public PresentationTest {};

// Through the UI: gauges squashed flat, plain and pictured, over a backdrop draw the same frame as
// the backdrop alone; scaled back up they show.
TEST_F(FlatImageTest, AnImageSquashedFlatLeavesTheFrameAsItWas) {
    GameObject* canvas = MakeCanvas();
    auto* back = GameObject::Create("back", canvas->transform());
    Place(back, 0, 0, 200, 200);
    back->AddComponent<Image>()->color = Color(0.3f, 0.6f, 0.2f, 1.0f);
    const auto sprite = Checker();
    const struct {
        Vector3 scale;
        bool pictured;
    } gauges[] = {
        {{0.5f, 0.0f, 1.0f}, false}, {{0.5f, 0.0f, 1.0f}, true},  {{0.0f, 1.3f, 1.0f}, false},
        {{0.0f, 0.7f, 1.0f}, true},  {{-0.5f, 0.0f, 1.0f}, true}, {{0.0f, -2.0f, 1.0f}, false},
    };
    std::vector<GameObject*> made;
    for (size_t i = 0; i < std::size(gauges); ++i) {
        auto* go = GameObject::Create("bar", back->transform());
        Place(go, 10.3f + 30.0f * static_cast<float>(i), 40.5f, 12, 44);
        go->transform()->SetLocalScale(gauges[i].scale);
        auto* image = go->AddComponent<Image>();
        image->color = Color(0.9f, 0.2f, 0.1f, 0.8f);
        if (gauges[i].pictured) image->sprite = sprite;
        made.push_back(go);
    }
    for (GameObject* go : made) go->SetActive(false);
    Frames(1);
    const auto backdrop = rendertest::ScreenPixels(presentation->GetGraphics());
    for (GameObject* go : made) go->SetActive(true);
    Frames(1);
    EXPECT_TRUE(rendertest::ScreenPixels(presentation->GetGraphics()) == backdrop);
    for (GameObject* go : made) go->transform()->SetLocalScale({1, 1, 1});
    Frames(1);
    EXPECT_FALSE(rendertest::ScreenPixels(presentation->GetGraphics()) == backdrop);
}
