#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/assets/Texture.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Widgets.h"
#include "support/PresentationTest.h"

using namespace engine;

namespace {
const std::filesystem::path kGoldenDir =
    std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/engine/render/golden";

void WritePng(const std::filesystem::path& path, const std::vector<uint8_t>& rgba, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// Small templates drawn offscreen at a quarter of the 1080 x 1920 layout and compared with the
// committed pictures: a pixel differs when a channel is off by more than 16, and up to 0.5% of
// the pixels may differ (font rasterizers round differently). A failing run writes
// NAME.actual.png beside NAME.png; VANDREL_UPDATE_GOLDEN=1 rewrites the pictures.
class GoldenFrameTest : public PresentationTest {
protected:
    void SetUp() override {
        width = 270;
        height = 480;
        PresentationTest::SetUp();
    }

    void Compare(const std::string& name) {
        std::vector<uint8_t> actual;
        int w = 0, h = 0;
        ASSERT_TRUE(presentation->GetGraphics().ReadPixels(actual, w, h));
        const auto expectedPath = kGoldenDir / (name + ".png");
        const auto actualPath = kGoldenDir / (name + ".actual.png");
        if (std::getenv("VANDREL_UPDATE_GOLDEN")) {
            WritePng(expectedPath, actual, w, h);
            return;
        }
        std::ifstream in(expectedPath, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        auto expected = Texture::FromImage(bytes.str());
        if (!expected || expected->GetWidth() != w || expected->GetHeight() != h) {
            WritePng(actualPath, actual, w, h);
            FAIL() << "no golden picture of the right size at " << expectedPath << "; wrote " << actualPath;
        }
        const auto& e = expected->GetPixels();
        size_t differing = 0;
        for (size_t i = 0; i < actual.size(); i += 4) {
            int worst = 0;
            for (size_t c = 0; c < 4; ++c)
                worst = std::max(worst, std::abs(int(actual[i + c]) - int(e[i + c])));
            if (worst > 16) ++differing;
        }
        const size_t allowed = static_cast<size_t>(w) * static_cast<size_t>(h) / 200;
        if (differing > allowed) {
            WritePng(actualPath, actual, w, h);
            FAIL() << differing << " pixels differ from " << expectedPath << " (at most " << allowed
                   << "); wrote " << actualPath;
        }
        std::error_code ec;
        std::filesystem::remove(actualPath, ec);
    }
};
}  // namespace

TEST_F(GoldenFrameTest, DialogWithJapaneseText) {
    ASSERT_NE(Template::Instantiate("Templates/Test/GoldenDialog"), nullptr);
    Frames(2);
    Compare("dialog");
}

TEST_F(GoldenFrameTest, ScrolledList) {
    GameObject* list = Template::Instantiate("Templates/Test/GoldenList");
    ASSERT_NE(list, nullptr);
    Frames(1);
    auto* scroll = list->transform()->Find("view")->gameObject()->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0.5f);
    Frames(2);
    Compare("list");
}

TEST_F(GoldenFrameTest, SlicedAndFilledImages) {
    ASSERT_NE(Template::Instantiate("Templates/Test/GoldenSliced"), nullptr);
    Frames(2);
    Compare("sliced");
}

TEST_F(GoldenFrameTest, CameraIntoARenderTexture) {
    GameObject* root = Template::Instantiate("Templates/Test/GoldenCamera");
    ASSERT_NE(root, nullptr);
    // A vertex-coloured triangle in front of the sprites.
    auto* tri = GameObject::Create("triangle", root->transform()->Find("world"));
    tri->transform()->SetLocalPosition({0, -0.4f, 3});
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-0.8f, -0.5f, 0}, {0.0f, 0.6f, 0}, {0.8f, -0.5f, 0}};
    mesh->colors = {Color::red, Color::green, Color::blue};
    mesh->triangles = {0, 1, 2};
    tri->AddComponent<MeshFilter>()->mesh = mesh;
    tri->AddComponent<MeshRenderer>();
    Frames(2);
    Compare("camera");
}
