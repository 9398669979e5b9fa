/*
 * Checks the sea under the quest map: nine tiles per layer laid around the camera's block, the
 * choice of the second layer's template, the texture drift, and the quad mesh helper. Tile
 * placement, drift and mesh are static functions tested with plain numbers. The layer test builds
 * a whole sea from world master data and a camera, then runs a frame to see the tiles follow.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/PlayerDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/MeshQuad.h"
#include "quest/runtime/QuestSea.h"
#include "quest/runtime/QuestSeaUVScroll.h"
#include "support/EngineTest.h"

namespace {

class QuestSeaTest : public EngineTest {};

}  // namespace

// Camera at (100.7, -10.2): block (1, 0), since -10 / 64 truncates to 0.
TEST_F(QuestSeaTest, NineTilesAroundTheCameraBlock) {
    struct Case {
        int i;
        float x, y;
    };
    // Tile i sits at column i % 3 and row i / 3, each shifted by -1 to 1 blocks of 64. For i = 8
    // that is (1 + 1) * 64 = 128 and (0 + 1) * 64 = 64.
    for (const Case& c :
         {Case{0, 0, -64}, Case{4, 64, 0}, Case{8, 128, 64}, Case{2, 128, -64}, Case{6, 0, 64}}) {
        SCOPED_TRACE(c.i);
        const engine::Vector3 p = QuestSea::TilePosition(c.i, 100.7f, -10.2f);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.z, 0.0f);
    }
    // Negative positions truncate towards zero too: -70 / 64 is -1 and -130 / 64 is -2, and tile 4
    // is the centre block itself.
    EXPECT_EQ(QuestSea::TilePosition(4, -70.0f, -130.0f).x, -64.0f);
    EXPECT_EQ(QuestSea::TilePosition(4, -70.0f, -130.0f).y, -128.0f);
}

// The second layer of a world of sea type 1 is its own template; every other type takes the
// ordinary one. The tiles follow the camera after the frame's updates.
TEST_F(QuestSeaTest, SecondLayerBySeaTypeAndFollowing) {
    for (int seaType : {0, 1, 2}) {
        SCOPED_TRACE(seaType);
        auto worlds = std::make_shared<std::vector<std::shared_ptr<AreaWorldMasterInfo>>>();
        auto world = std::make_shared<AreaWorldMasterInfo>();
        world->worldID = 1;
        world->seaType = seaType;
        worlds->push_back(world);
        // Must come before CreateDefault, as the sea type reaches the sea only through this master
        // data.
        AreaDataManager::Instance()->SetAreaWorldMasterInfoList(worlds);
        PlayerDataManager::Instance()->SetPlayerInfo(std::make_shared<PlayerInfo>());

        auto* cam = engine::GameObject::Create("Cam");
        // The ground lies in x and z, so the camera's z of -10.2 is what TilePosition takes as its
        // second coordinate; the height of 64 plays no part.
        cam->transform()->SetPosition({100.7f, 64.0f, -10.2f});
        QuestSea* sea = QuestSea::CreateDefault(cam);
        engine::GameObject* go = sea->gameObject();
        ASSERT_EQ(sea->GetWave1()->transform()->childCount(), 9);
        ASSERT_EQ(sea->GetWave2()->transform()->childCount(), 9);
        EXPECT_EQ(sea->GetWave2()->transform()->localPosition().z, 1.0f);
        EXPECT_EQ(sea->GetWave2()->transform()->GetChild(0)->gameObject()->GetName(),
                  seaType == 1 ? "Wave03(Clone)" : "Wave02(Clone)");
        Frames(1);
        EXPECT_EQ(sea->GetWave1()->transform()->GetChild(8)->localPosition().x, 128.0f);
        EXPECT_EQ(sea->GetWave2()->transform()->GetChild(0)->localPosition().y, -64.0f);
        engine::Object::Destroy(go);
        engine::Object::Destroy(cam);
        // Runs a frame after the two Destroy calls, so that the next sea type starts without the
        // old camera and sea.
        Frames(1);
    }
}

TEST_F(QuestSeaTest, TextureDriftWraps) {
    struct Case {
        engine::Vector2 offset, add, result;
    };
    // A sum above 1 loses 1 (1.001 becomes 0.001) and one below 0 gains 1 (-0.002 becomes 0.998).
    // Exactly 1 stays as it is.
    for (const Case& c :
         {Case{{0.999f, 0.5f}, {0.002f, 0}, {0.001f, 0.5f}}, Case{{1.0f, 0}, {0, 0}, {1.0f, 0}},
          Case{{0.0f, 0.001f}, {-0.002f, -0.002f}, {0.998f, 0.999f}}}) {
        const engine::Vector2 v = QuestSeaUVScroll::Step(c.offset, c.add);
        EXPECT_NEAR(v.x, c.result.x, 1e-5f);
        EXPECT_NEAR(v.y, c.result.y, 1e-5f);
    }
}

TEST_F(QuestSeaTest, QuadMeshAndItsCoordinates) {
    // The quad has side 1 around the centre, so x starts at 1 - 0.5. The second argument is x, y,
    // width and height: the right edge is 0.25 + 0.5 and the top 0.5 + 0.25.
    const auto mesh = MeshQuad::Create({1, 2, 3}, {0.25f, 0.5f, 0.5f, 0.25f}, {1, 0, 0, 1});
    ASSERT_EQ(mesh->vertices.size(), 4u);
    EXPECT_EQ(mesh->vertices[0].x, 0.5f);
    EXPECT_EQ(mesh->vertices[3].y, 2.5f);
    EXPECT_EQ(mesh->triangles, (std::vector<int>{2, 1, 0, 1, 2, 3}));
    EXPECT_EQ(mesh->colors[2].r, 1.0f);
    EXPECT_EQ(mesh->uv[1].x, 0.75f);
    EXPECT_EQ(mesh->uv[2].y, 0.75f);
    // Pixel rectangles are divided by the texture size without turning y over: the upper edge is
    // (32 + 16) / 128.
    const auto px = MeshQuad::CalcUV({16, 32, 16, 16}, {256, 128});
    EXPECT_EQ(px[0].x, 16.0f / 256);
    EXPECT_EQ(px[3].y, 48.0f / 128);
}
