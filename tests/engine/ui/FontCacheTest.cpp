// The font's one face serves every size, and its caches stay within their budgets: rendered lines
// by bytes, least recently drawn first; advances by generations.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/ui/Font.h"
#include "support/PresentationTest.h"

using namespace engine;

namespace {

// The pixels of a line texture, as ARGB rows.
std::vector<uint32_t> PixelsOf(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    void* pixels = nullptr;
    int pitch = 0;
    std::vector<uint32_t> out;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return out;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + y * pitch);
        out.insert(out.end(), row, row + w);
    }
    SDL_UnlockTexture(texture);
    return out;
}

// The ARGB pixels a face opened at `size` alone draws for `text` in white.
std::vector<uint32_t> OwnFaceDraws(TTF_Font* own, const std::string& text, int& w, int& h) {
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(own, text.c_str(), SDL_Color{255, 255, 255, 255});
    std::vector<uint32_t> out;
    if (!drawn) return out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    w = argb->w, h = argb->h;
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        out.insert(out.end(), row, row + w);
    }
    SDL_FreeSurface(argb);
    SDL_FreeSurface(drawn);
    return out;
}

class FontCacheTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        if (Font::Path().empty()) GTEST_SKIP() << "no Noto Sans CJK JP on this machine";
        Font::ClearCache();
        m_Capacity = Font::CacheCapacity();
    }
    void TearDown() override {
        Font::SetCacheCapacity(m_Capacity);
        Font::ClearCache();
        PresentationTest::TearDown();
    }
    Graphics& G() { return presentation->GetGraphics(); }
    Font::Line Draw(const std::string& text, int size = 24) {
        return Font::Render(G(), text, size, Color32(255, 255, 255, 255));
    }
    // Whether drawing `text` again finds it cached.
    bool Cached(const std::string& text, int size = 24) {
        const uint64_t misses = Font::CacheMisses();
        Draw(text, size);
        return Font::CacheMisses() == misses;
    }

    size_t m_Capacity = 0;
};

}  // namespace

// Sizes taken in turn, back and forth, draw and measure as faces opened at each size alone: a size
// left set from the call before would draw a line too large or too small.
TEST_F(FontCacheTest, OneFaceAtEverySizeDrawsAsAFaceOfThatSizeAlone) {
    const std::string text = "クエストをはじめる Lv.12 はじまりの草原";
    for (int size : {14, 48, 20, 96, 14, 31}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(Font::Get(size));  // starts the font library too
        TTF_Font* own = TTF_OpenFontIndex(Font::Path().c_str(), size, 0);
        ASSERT_TRUE(own);
        EXPECT_EQ(Font::LineSkip(size), TTF_FontLineSkip(own));
        EXPECT_EQ(Font::Ascent(size), TTF_FontAscent(own));
        for (char32_t c : {U'ク', U'W', U'草'}) {
            int advance = 0;
            TTF_GlyphMetrics32(own, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &advance);
            EXPECT_EQ(Font::Advance(size, c), static_cast<float>(advance));
        }
        int w = 0, h = 0;
        const std::vector<uint32_t> expected = OwnFaceDraws(own, text, w, h);
        TTF_CloseFont(own);
        Font::ClearCache();  // drawn afresh at this size, not taken from the cache
        const Font::Line line = Draw(text, size);
        ASSERT_TRUE(line.texture);
        EXPECT_EQ(line.width, w);
        EXPECT_EQ(line.height, h);
        EXPECT_TRUE(PixelsOf(line.texture) == expected) << "the pixels differ";
    }
}

// Within the budget, the line drawn longest ago goes first; what is drawn again is kept, and the
// held bytes never pass the budget.
TEST_F(FontCacheTest, LinesLeaveLeastRecentlyDrawnFirstWithinTheBudget) {
    const Font::Line a = Draw("あいうえお");
    ASSERT_TRUE(a.texture);
    const size_t one = Font::CachedLineBytes();
    ASSERT_GT(one, static_cast<size_t>(a.width) * static_cast<size_t>(a.height) * 4u);
    Font::SetCacheCapacity(one * 3 + one / 2);  // room for three lines of this size
    Draw("かきくけこ");
    Draw("さしすせそ");
    EXPECT_TRUE(Cached("あいうえお")) << "the first line, drawn again, is now the newest";
    Draw("たちつてと");  // a fourth: the least recently drawn goes
    EXPECT_EQ(Font::CachedLines(), 3u);
    EXPECT_LE(Font::CachedLineBytes(), Font::CacheCapacity());
    EXPECT_TRUE(Cached("あいうえお"));
    EXPECT_TRUE(Cached("さしすせそ"));
    EXPECT_TRUE(Cached("たちつてと"));
    EXPECT_FALSE(Cached("かきくけこ")) << "the oldest line stayed";

    // Many more lines than fit: the budget holds throughout.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(Draw("行 " + std::to_string(i)).texture);
        ASSERT_LE(Font::CachedLineBytes(), Font::CacheCapacity()) << i;
    }
}

// A smaller budget set while lines are held lets go of the oldest at once; a line larger than
// the whole budget is still drawn and is then all the cache holds.
TEST_F(FontCacheTest, ABudgetSmallerThanWhatIsHeldAndALineLargerThanTheBudget) {
    for (const char* text : {"一", "二", "三", "四"}) Draw(text);
    const size_t held = Font::CachedLineBytes();
    Font::SetCacheCapacity(held / 2);
    EXPECT_LE(Font::CachedLineBytes(), held / 2);
    EXPECT_TRUE(Cached("四")) << "the newest stays";

    Font::SetCacheCapacity(1024);
    const Font::Line big = Draw("とても大きな一行の文字", 96);
    ASSERT_TRUE(big.texture);
    EXPECT_GT(big.width, 0);
    EXPECT_EQ(Font::CachedLines(), 1u);
    EXPECT_TRUE(Cached("とても大きな一行の文字", 96));
}

// Advances of ever new characters stay within two generations, and one that was let go is
// measured again to the same value.
TEST_F(FontCacheTest, AdvancesStayBoundedAndComeBackTheSame) {
    const float first = Font::Advance(20, U'あ');
    ASSERT_GT(first, 0.0f);
    for (char32_t c = 0x4E00; c < 0x4E00 + 70000; ++c) Font::Advance(20, c);
    EXPECT_LE(Font::CachedAdvances(), 65536u);
    EXPECT_EQ(Font::Advance(20, U'あ'), first);
}
