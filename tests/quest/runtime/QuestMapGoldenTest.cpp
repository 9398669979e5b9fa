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

// One map of each area's kind of land, around its player: the meadow of the first quest with its
// ponds, hedges and roads, the forest, the lake village, the windy hills, the misty harbour, the
// ash canyon, the castle ruins, the star tower, the desert gate, the mirage valley, the volcano
// with its lava and the sun temple.
TEST_F(QuestMapGoldenTest, EachAreaKindThroughTheQuestCamera) {
    const std::pair<int, const char*> maps[] = {
        {2, "Meadow"}, {6, "Forest"}, {8, "Lake"},    {12, "Hills"},  {14, "Harbour"}, {17, "Canyon"},
        {21, "Ruins"}, {24, "Tower"}, {27, "Desert"}, {29, "Mirage"}, {32, "Volcano"}, {35, "Temple"},
    };
    for (const auto& [scriptId, golden] : maps) {
        SCOPED_TRACE(golden);
        DrawDemoMap(scriptId);
        EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, golden));
        app->Scenes().LoadScene("Empty");
        Frames(1);
    }
}
