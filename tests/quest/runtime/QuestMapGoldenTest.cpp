#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/QuestSea.h"
#include "quest/runtime/TiledMapData.h"
#include "quest/runtime/TiledMapRenderer.h"
#include "support/DevData.h"
#include "support/GoldenFrame.h"
#include "ui/models/ModelNetTest.h"

namespace {

const std::filesystem::path kGoldenDir =
    std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/quest/runtime/golden";

class QuestMapGoldenTest : public ModelNetTest {
protected:
    QuestMapGoldenTest() {
        width = 540;
        height = 960;
    }

    // The demo map of a quest script drawn around its player, over the sea, through the quest
    // camera, as the quest scene sets them up.
    void DrawDemoMap(int scriptId) {
        const std::string name = "maps/Tmx/" + std::string(4 - std::to_string(scriptId).size(), '0') +
                                 std::to_string(scriptId) + "_quest.tmx";
        ASSERT_TRUE(m_Map.LoadXml(ReadDevData(name), name));
        const TiledMapData::ObjectGroup* group = m_Map.GetObjectGroup("Object");
        ASSERT_NE(group, nullptr);
        const TiledMapData::ObjectElement& player = group->objElement.front();
        ASSERT_EQ(player.name, "Player");
        const int px = static_cast<int>(player.x) / m_Map.TileWidth();
        const int py = m_Map.Height() - static_cast<int>(player.y) / m_Map.TileHeight();

        auto* camObject = engine::GameObject::Create("QuestCamera");
        auto* camera = camObject->AddComponent<engine::Camera>();
        camera->backgroundColor = {0.05f, 0.08f, 0.12f, 1.0f};
        auto* questCam = camObject->AddComponent<QuestCamera>();
        questCam->Init({static_cast<float>(px), 0.0f, static_cast<float>(py)}, 0.2f);

        QuestSea::CreateDefault(camObject);

        auto* renderer = engine::GameObject::Create("QuestMap")->AddComponent<TiledMapRenderer>();
        ASSERT_TRUE(renderer->Create(m_Map));
        ASSERT_TRUE(RunUntil([renderer] { return renderer->IsLoadTexture(); }));
        renderer->UpdateMap(m_Map, px, py);
        for (int i = 0; i < 3; ++i) {
            questCam->UpdatePosition(0.2f, 1.0f / 30.0f);
            Frames(1);
        }
    }

    TiledMapData m_Map;
};

}  // namespace

// An island with its shore and surf, the sea around it; a cave of rock walls; a large forest.
TEST_F(QuestMapGoldenTest, DemoMapsThroughTheQuestCamera) {
    for (const auto& [scriptId, golden] :
         {std::pair{1, "Island"}, std::pair{2, "Cave"}, std::pair{48, "Forest"}}) {
        SCOPED_TRACE(golden);
        DrawDemoMap(scriptId);
        EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, golden));
        app->Scenes().LoadScene("Empty");
        Frames(1);
    }
}
