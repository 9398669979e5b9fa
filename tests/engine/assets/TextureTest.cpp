/*
 * Decodes generated images through Texture and checks size, pixel bytes and failure. The static
 * FromImage answers with a Result holding a shared texture, while the member LoadImage replaces
 * the content of an existing one and answers with a bool; the failure test feeds both the same
 * bytes. PixelAt turns the flat RGBA buffer into one comparable pixel.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "support/TestImage.h"

namespace {

using engine::Texture;

// Rows are packed from the top, four bytes per pixel: in a texture 5 wide, pixel (3,1) starts at
// (1 * 5 + 3) * 4 = 32. Nothing checks the range, so x and y must lie inside the texture.
std::array<int, 4> PixelAt(const Texture& tex, int x, int y) {
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(tex.GetWidth()) + static_cast<size_t>(x)) * 4u;
    const auto& p = tex.GetPixels();
    return {p[at], p[at + 1], p[at + 2], p[at + 3]};
}

TEST(TextureTest, APngDecodesToRgbaPixelsRowsFromTheTop) {
    const std::string png = TestImage::Make(5, 3);
    ASSERT_FALSE(png.empty());
    std::shared_ptr<Texture> tex = Texture::FromImage(png).ValueOr(nullptr);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->GetWidth(), 5);
    EXPECT_EQ(tex->GetHeight(), 3);
    // Ends the test on a wrong size, since PixelAt would read past the buffer.
    ASSERT_EQ(tex->GetPixels().size(), 5u * 3u * 4u);
    struct Case {
        int x, y;
        std::array<int, 4> rgba;
    };
    // The expected colour is x, y, x + y, 255 - x, so (3,1) gives 3, 1, 4, 252 and a flipped or
    // transposed decode shows up.
    for (const Case& c : {Case{0, 0, {0, 0, 0, 255}}, Case{4, 0, {4, 0, 4, 251}}, Case{0, 2, {0, 2, 2, 255}},
                          Case{3, 1, {3, 1, 4, 252}}, Case{4, 2, {4, 2, 6, 251}}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(PixelAt(*tex, c.x, c.y), c.rgba);
    }
}

TEST(TextureTest, JpegAndBmpDecodeToTheirSize) {
    for (auto format : {TestImage::eFormat::Jpeg, TestImage::eFormat::Bmp}) {
        const std::string bytes = TestImage::Make(16, 8, format);
        ASSERT_FALSE(bytes.empty());
        std::shared_ptr<Texture> tex = Texture::FromImage(bytes).ValueOr(nullptr);
        ASSERT_NE(tex, nullptr);
        EXPECT_EQ(tex->GetWidth(), 16);
        EXPECT_EQ(tex->GetHeight(), 8);
        // Four bytes per pixel even though JPEG stores no alpha.
        EXPECT_EQ(tex->GetPixels().size(), 16u * 8u * 4u);
    }
}

TEST(TextureTest, BytesThatAreNoImageFailAndLeaveTheTextureAsItWas) {
    const std::string png = TestImage::Make(4, 4);
    const std::string cases[] = {"", "not an image at all",
                                 std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\0'),
                                 png.substr(0, png.size() / 2), std::string(1000, '\xff')};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        engine::Result<std::shared_ptr<Texture>> error = Texture::FromImage(bytes);
        EXPECT_EQ(error.ValueOr(nullptr), nullptr);
        EXPECT_FALSE(error);
        EXPECT_FALSE(error.Error().empty());

        // Differs from the 4x4 of the cut PNG, so a size taken from its header before the failure
        // would be noticed.
        Texture tex(2, 3);
        EXPECT_FALSE(tex.LoadImage(bytes));
        EXPECT_EQ(tex.GetWidth(), 2);
        EXPECT_EQ(tex.GetHeight(), 3);
        EXPECT_EQ(tex.GetPixels().size(), 2u * 3u * 4u);
    }
}

TEST(TextureTest, LoadingAnImageGivesTheTextureTheImageSize) {
    Texture tex(256, 256);
    ASSERT_TRUE(tex.LoadImage(TestImage::Make(7, 9)));
    EXPECT_EQ(tex.GetWidth(), 7);
    EXPECT_EQ(tex.GetHeight(), 9);
    EXPECT_EQ(PixelAt(tex, 6, 8), (std::array<int, 4>{6, 8, 14, 249}));
}

}  // namespace
