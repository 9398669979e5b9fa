// The face piece of an avatar part shows the quarter of its face texture that the material's
// offset and tiling pick, one expression of four.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "support/PresentationTest.h"
#include "title/PlayerAvatarPart.h"

namespace {

class PlayerAvatarFaceTest : public PresentationTest {
protected:
    void SetUp() override {
        width = 32;
        height = 32;
        PresentationTest::SetUp();
    }
    engine::Color32 Center() {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(presentation->GetGraphics().ReadPixels(px, w, h));
        const size_t i =
            (static_cast<size_t>(h / 2) * static_cast<size_t>(w) + static_cast<size_t>(w / 2)) * 4;
        return engine::Color32(px[i], px[i + 1], px[i + 2], px[i + 3]);
    }
};

}  // namespace

TEST_F(PlayerAvatarFaceTest, TheOffsetPicksTheExpressionsQuarter) {
    // A 2 x 2 texture, rows from the top: red, green over blue, yellow. Offsets count v from the
    // bottom, so (0, 0) is the bottom left quarter.
    auto tex = std::make_shared<engine::Texture>(2, 2);
    tex->MutablePixels() = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
    tex->Apply();
    auto* cameraObj = engine::GameObject::Create("Camera");
    cameraObj->transform()->SetLocalPosition({0, 0, -5});
    auto* camera = cameraObj->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 0.5f;
    camera->backgroundColor = engine::Color::black;
    auto* face = engine::GameObject::Create("pl_hd")->AddComponent<PlayerAvatarPartRenderer>();
    auto material = std::make_shared<engine::Material>();
    material->SetTexture("_Sampler", tex);
    material->mainTextureScale = {0.5f, 0.5f};
    face->materials.push_back(material);
    face->pieces.push_back(
        PlayerAvatarPartRenderer::Piece{{0, 0, 0}, {2, 2}, engine::Color::white, 0, "", true});

    struct Case {
        engine::Vector2 offset;
        engine::Color32 shown;
    };
    const Case cases[] = {{{0.0f, 0.0f}, {0, 0, 255, 255}},
                          {{0.5f, 0.0f}, {255, 255, 0, 255}},
                          {{0.0f, 0.5f}, {255, 0, 0, 255}},
                          {{0.5f, 0.5f}, {0, 255, 0, 255}}};
    for (const Case& c : cases) {
        material->mainTextureOffset = c.offset;
        Frames(1);
        const engine::Color32 got = Center();
        EXPECT_EQ(got.r, c.shown.r) << c.offset.x << ", " << c.offset.y;
        EXPECT_EQ(got.g, c.shown.g) << c.offset.x << ", " << c.offset.y;
        EXPECT_EQ(got.b, c.shown.b) << c.offset.x << ", " << c.offset.y;
    }
}
