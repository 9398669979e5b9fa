/*
 * Runs cameras on a small 100 by 50 screen and checks their projections, then the pixels they
 * produce, image effects and screenshots. Each test builds a scene of game objects, steps it with
 * Frames and reads the finished picture back through Graphics. Expected colours follow from the
 * draw order: cameras by depth, then effects on a camera's picture, then the canvas.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/assets/Texture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/PresentationTest.h"

using namespace engine;

namespace {
class CameraTest : public PresentationTest {
protected:
    void SetUp() override {
        // Set before the base SetUp runs, so that it can use this size; the 2:1 aspect and the
        // pixel positions in the tests depend on it.
        width = 100;
        height = 50;
        PresentationTest::SetUp();
    }
    // The screen pixel at (x, y) from the top-left.
    Color32 Pixel(int x, int y) {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        presentation->GetGraphics().ReadPixels(px, w, h);
        // Four bytes a pixel, row after row: (90, 25) starts at (25 * 100 + 90) * 4 = 10360.
        const uint8_t* p =
            &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
        return Color32(p[0], p[1], p[2], p[3]);
    }
    static std::shared_ptr<Sprite> Solid(Color32 c) {
        auto t = std::make_shared<Texture>(4, 4);
        auto& px = t->MutablePixels();
        for (size_t i = 0; i < px.size(); i += 4)
            px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
        // Comes after the pixels are written and before the sprite is made, so the sprite never
        // shows an unfilled texture.
        t->Apply();
        return Sprite::Create(t, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
    }
};

class Invert : public ImageEffect {
    ENGINE_COMPONENT(Invert)
public:
    int frames = 0;
    bool pixelwise = false;
    // Each call moves _Line on by one, so frames counts the steps and the shader can tell which
    // step it is shading.
    void OnRenderImage(Material& m) override { m.SetInt("_Line", ++frames); }
    bool Pixelwise() const override { return pixelwise; }
};

// Inverts the picture and darkens the row the frame's step names: each pixel from itself alone.
void InvertWithLine(std::vector<uint8_t>& px, int w, int, const Material& m) {
    // Wraps at the screen's 50 rows: step 1 picks row 1, step 50 row 0.
    const size_t line = static_cast<size_t>(m.GetInt("_Line") % 50) * static_cast<size_t>(w) * 4;
    // Halving first keeps results within a byte: 255 becomes 128 on a normal row and 128 - 127 = 1
    // on the dark one. Alpha stays as it was.
    for (size_t i = 0; i < px.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            px[i + c] = static_cast<uint8_t>(
                (i >= line && i < line + static_cast<size_t>(w) * 4 ? 128 : 255) - px[i + c] / 2);
}
}  // namespace

TEST_F(CameraTest, ProjectionsAndRays) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->orthographicSize = 5;  // 10 units high, 20 wide on a 2:1 screen
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // Half the view is 10 wide and 5 high, so 5 / 10 and 2.5 / 5 both lie halfway from the centre
    // to the edge: 0.5 + 0.25 = 0.75. z keeps the distance.
    Vector3 v = cam->WorldToViewportPoint({5, 2.5f, 10});
    EXPECT_FLOAT_EQ(v.x, 0.75f);
    EXPECT_FLOAT_EQ(v.y, 0.75f);
    EXPECT_FLOAT_EQ(v.z, 10.0f);
    Vector3 s = cam->WorldToScreenPoint({5, 2.5f, 10});
    EXPECT_FLOAT_EQ(s.x, 75.0f);
    // 0.75 of 50 rows. Screen points count y upwards, unlike Pixel, which counts from the top.
    EXPECT_FLOAT_EQ(s.y, 37.5f);
    Vector3 back = cam->ScreenToWorldPoint({75, 37.5f, 10});
    EXPECT_NEAR(back.x, 5, 1e-4f);

    cam->orthographic = false;
    cam->fieldOfView = 90;  // tan(45) = 1: at distance 10 the view is 20 high
    // At distance 10 the half height is 10 and, at 2:1, the half width 20, so 10 / 20 and 5 / 10
    // give 0.75 again.
    v = cam->WorldToViewportPoint({10, 5, 10});
    EXPECT_NEAR(v.x, 0.75f, 1e-5f);
    EXPECT_NEAR(v.y, 0.75f, 1e-5f);
    Ray ray = cam->ScreenPointToRay({50, 25, 0});
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-5f);
    // The rect is in fractions of the screen: half of 100 starts the view at pixel 50 and makes it
    // 50 wide.
    cam->rect = Rect(0.5f, 0, 0.5f, 1);
    EXPECT_EQ(cam->pixelRect(), Rect(50, 0, 50, 50));
}

TEST_F(CameraTest, DepthOrderViewportsCullingAndClearColour) {
    auto* back = GameObject::Create("back")->AddComponent<Camera>();
    back->backgroundColor = Color(0, 0, 1, 1);
    auto* front = GameObject::Create("front")->AddComponent<Camera>();
    front->depth = 1;
    front->rect = Rect(0.5f, 0, 0.5f, 1);
    front->backgroundColor = Color(0, 1, 0, 1);
    // One bit for each layer: this mask lets through layer 3 alone, and the sprite starts on layer
    // 0.
    front->cullingMask = 1 << 3;
    auto* red = GameObject::Create("red");
    red->transform()->SetLocalPosition({0, 0, 5});
    // Large enough to cover both sampled pixels, so their colour depends on culling and not on
    // where the sprite ends.
    red->transform()->SetLocalScale({1000, 1000, 1});
    red->AddComponent<SpriteRenderer>()->sprite = Solid(Color32(255, 0, 0, 255));
    Frames(1);
    EXPECT_EQ(Pixel(10, 25), Color32(255, 0, 0, 255));  // the back camera films the sprite
    EXPECT_EQ(Pixel(90, 25), Color32(0, 255, 0, 255));  // the front one clears its half, layer 0 culled
    red->SetLayer(3);
    Frames(1);
    EXPECT_EQ(Pixel(90, 25), Color32(255, 0, 0, 255));
    // Disabled renderers and cameras draw nothing.
    red->GetComponent<SpriteRenderer>()->SetEnabled(false);
    front->SetEnabled(false);
    Frames(1);
    // With the sprite and the front camera off, the back camera's blue clear reaches the right
    // half too, since its view is the whole screen.
    EXPECT_EQ(Pixel(90, 25), Color32(0, 0, 255, 255));
    RenderSettings::fog = true;  // kept as data
    EXPECT_TRUE(RenderSettings::fog);
    // The settings are static, so the fog would stay on for later tests.
    RenderSettings::Reset();
}

TEST_F(CameraTest, ImageEffectsShadeTheCameraPicture) {
    auto* go = GameObject::Create("cam");
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = Color(1, 0, 0, 1);
    auto* fx = go->AddComponent<Invert>();
    fx->material = std::make_shared<Material>();
    fx->material->shader = [](std::vector<uint8_t>& px, int, int, const Material& m) {
        for (size_t i = 0; i < px.size(); i += 4)
            for (size_t c = 0; c < 3; ++c) px[i + c] = static_cast<uint8_t>(255 - px[i + c]);
        // Passes only if OnRenderImage has set the value before the shader runs.
        EXPECT_GT(m.GetInt("_Line"), 0);
    };
    Frames(2);
    EXPECT_EQ(fx->frames, 2);
    // Red 255, 0, 0 inverted once; a second pass in one frame would turn it back to red.
    EXPECT_EQ(Pixel(50, 25), Color32(0, 255, 255, 255));
}

// A camera whose effect shades each pixel from itself alone, under an opaque panel of the UI: what
// the panel replaces is left out of the camera's frame, its effect takes one step a frame even
// when a missed guess draws the frame again, and every frame is the one drawn whole.
TEST_F(CameraTest, PixelwiseEffectsLeaveOutWhatLaterDrawsReplace) {
    GameObject* canvas = MakeCanvas();
    // Builds the same scene for both modes, takes eight shots and reports through partly how many
    // draws were partly covered. Each run has a new Invert whose count starts at 0, so the dark
    // row is the same in both runs frame by frame.
    auto run = [&](bool pixelwise, uint64_t& partly) {
        std::vector<std::vector<uint8_t>> shots;
        auto* go = GameObject::Create("cam");
        auto* cam = go->AddComponent<Camera>();
        cam->backgroundColor = Color(1, 0, 0, 1);
        auto* fx = go->AddComponent<Invert>();
        fx->pixelwise = pixelwise;
        fx->material = std::make_shared<Material>();
        fx->material->shader = &InvertWithLine;
        auto* under = GameObject::Create("under");
        under->transform()->SetLocalPosition({5, 0, 5});
        under->transform()->SetLocalScale({150, 150, 1});
        under->AddComponent<SpriteRenderer>()->sprite = Solid(Color32(0, 200, 0, 255));
        auto* panel = GameObject::Create("panel");
        panel->transform()->SetParent(canvas->transform());
        RectTransform* place = Place(panel, 50, 0, 50, 50);
        panel->AddComponent<Image>()->color = Color(0, 0, 1, 1);
        const uint64_t before = Graphics::PartlyCoveredDraws();
        for (int frame = 0; frame < 8; ++frame) {
            // Four frames with the panel at rest come first, so there is something to guess from
            // before it moves by 3.
            if (frame == 4) place->anchoredPosition = {53, 0};  // the guess misses
            Frames(1);
            std::vector<uint8_t> px;
            int w = 0, h = 0;
            presentation->GetGraphics().ReadPixels(px, w, h);
            shots.push_back(std::move(px));
        }
        partly = Graphics::PartlyCoveredDraws() - before;
        // A redrawn frame that stepped the effect twice would give more than 8 here and also move
        // the dark row.
        EXPECT_EQ(fx->frames, 8) << pixelwise;
        // The canvas is shared by both runs. The extra frame lets the destroyed objects go before
        // the next run builds its own.
        for (GameObject* o : {go, under, panel}) Object::Destroy(o);
        Frames(1);
        return shots;
    };
    uint64_t guessed = 0, whole = 0;
    const auto left = run(true, guessed);
    const auto drawn = run(false, whole);
    // Shows that the two runs really took different ways; without it, equal pictures would prove
    // little.
    EXPECT_GT(guessed, 0u);
    EXPECT_EQ(whole, 0u);
    ASSERT_EQ(left.size(), drawn.size());
    for (size_t i = 0; i < left.size(); ++i) EXPECT_TRUE(left[i] == drawn[i]) << "frame " << i;
}

TEST_F(CameraTest, ScreenshotsOnRequest) {
    // The process id in the name keeps test processes that run side by side from writing the same
    // file.
    auto path = std::filesystem::temp_directory_path() /
                (std::string("vandrel-shot-").append(std::to_string(::getpid())).append(".png"));
    GameObject::Create("cam")->AddComponent<Camera>()->backgroundColor = Color(0, 1, 0, 1);
    // Due two frames ahead, so after one frame it must still be open and after the second done.
    presentation->Render().RequestScreenshot(path.string(), Time::frameCount() + 2);
    Frames(1);
    EXPECT_FALSE(presentation->Render().ScreenshotDone());
    Frames(1);
    ASSERT_TRUE(presentation->Render().ScreenshotDone());
    ASSERT_TRUE(presentation->Render().ScreenshotResult().IsOk())
        << presentation->Render().ScreenshotResult().Error();
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // A failed decode becomes null, and the assertion below stops the test before the pointer is
    // used.
    auto shot = Texture::FromImage(bytes.str()).ValueOr(nullptr);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetWidth(), 100);
    // Byte 1 is the green of the first pixel, full because the camera clears to green.
    EXPECT_EQ(shot->GetPixels()[1], 255);
    std::filesystem::remove(path);
}
