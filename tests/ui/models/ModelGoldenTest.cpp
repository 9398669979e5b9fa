/*
 * Draws two monsters on a battle stage offscreen and checks the picture twice, against a stored
 * golden image and by average colour. All three models are requested first and then awaited one
 * after another, so their loads can overlap while frames run. The colour check reads the pixels
 * back from the same presentation and still runs when the golden comparison fails, because that
 * one is an EXPECT.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/GoldenFrame.h"
#include "ui/MapModel.h"
#include "ui/MonsterCharaModel.h"
#include "ui/models/ModelNetTest.h"

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/ui/models/golden";

engine::Camera* MakeCamera(engine::Vector3 position, engine::Vector3 euler, float fov) {
    auto* go = engine::GameObject::Create("ModelCamera");
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(euler);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = fov;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 200.0f;
    return camera;
}

// Average colour of a block of the frame, as 0..255 channels.
struct Rgb {
    double r = 0, g = 0, b = 0;
};
// Expects tightly packed rows of four bytes per pixel and ignores the fourth. x1 and y1 are
// exclusive, and the block must hold at least one pixel, or the means become 0/0.
Rgb Average(const std::vector<uint8_t>& px, int w, int x0, int y0, int x1, int y1) {
    Rgb sum;
    double n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            sum.r += px[i];
            sum.g += px[i + 1];
            sum.b += px[i + 2];
            ++n;
        }
    return {sum.r / n, sum.g / n, sum.b / n};
}

class ModelGoldenTest : public ModelNetTest {};

}  // namespace

// A fire wolf and an air bird on the grass battle stage: two bodies of their own build and
// colour, each with its round shadow, under the stage's sky.
TEST_F(ModelGoldenTest, TwoMonstersOnAStage) {
    engine::Camera* camera = MakeCamera({0, 1.3f, -5.5f}, {8, 0, 0}, 35);
    MapModel* stage = ModelFactory::Instance()->MakeMapModel();
    ASSERT_NE(stage, nullptr);
    stage->LoadBattleMap(eQuestMotifID::Grass, camera);

    MonsterCharaModel* wolf = ModelFactory::Instance()->MakeMonsterCharaModel();
    MonsterCharaModel* bird = ModelFactory::Instance()->MakeMonsterCharaModel();
    ASSERT_NE(wolf, nullptr);
    ASSERT_NE(bird, nullptr);
    wolf->Load(MonsterModelIDMasterInfo(eMonsterModelCategory::Wolf, eMonsterModelGeneration::Adult, 1));
    bird->Load(MonsterModelIDMasterInfo(eMonsterModelCategory::Bird, eMonsterModelGeneration::Adult, 2));
    wolf->transform()->SetLocalPosition({-1.1f, 0, 0});
    wolf->transform()->SetLocalEulerAngles({0, 210, 0});
    bird->transform()->SetLocalPosition({1.1f, 0, 0});
    bird->transform()->SetLocalEulerAngles({0, 160, 0});
    ASSERT_TRUE(Loaded(stage));
    ASSERT_TRUE(Loaded(wolf));
    ASSERT_TRUE(Loaded(bird));
    Frames(2);

    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "TwoMonstersOnAStage"));

    // The two halves of the picture where the monsters stand are told apart by colour.
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(presentation->GetGraphics().ReadPixels(px, w, h));
    // In a 320 by 240 picture the blocks span x 40 to 140 and 180 to 280, both over y 80 to 180,
    // leaving 40 columns between them.
    const Rgb left = Average(px, w, w / 8, h / 3, w / 2 - w / 16, h * 3 / 4);
    const Rgb right = Average(px, w, w / 2 + w / 16, h / 3, w * 7 / 8, h * 3 / 4);
    // Red minus blue cancels brightness that lifts both channels alike. A left 140/100 against a
    // right 110/100 gives 40 > 10 + 20 and passes.
    EXPECT_GT(left.r - left.b, right.r - right.b + 20) << "the fire wolf is redder than the air bird";
}
