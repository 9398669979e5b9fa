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
#include "support/GoldenFrame.h"
#include "support/PresentationTest.h"

using namespace engine;

namespace {
const std::filesystem::path kGoldenDir =
    std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/engine/render/golden";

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
        EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, name));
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
