#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "net/FileLoadMgr.h"
#include "net/FileLoadObj.h"
#include "ui/Billboard.h"
#include "ui/MapModel.h"
#include "ui/RenderSetting.h"
#include "ui/models/ModelNetTest.h"

namespace {

class MapModelTest : public ModelNetTest {
protected:
    void SetUp() override {
        ModelNetTest::SetUp();
        engine::RenderSettings::Reset();
        auto* go = engine::GameObject::Create("StageCamera");
        camera = go->AddComponent<engine::Camera>();
        camera->orthographic = false;
    }
    static std::string FileOf(int loadId) {
        const FileLoadObj* obj = FileLoadMgr::GetLoadObj(loadId);
        if (!obj) return "-";
        const std::string& url = obj->GetUrl();
        const size_t at = url.find("/android/");
        return at == std::string::npos ? url : url.substr(at + 9);
    }
    engine::Camera* camera = nullptr;
};

}  // namespace

// A battle stage of a motif requests the motif's battle stage, its light and render setting and no
// option; a home stage its "sh" files, built without its light. Billboards of the stage get the
// camera, and the stage's render setting applies itself.
TEST_F(MapModelTest, StagesRequestTheirFilesAndBuildOnceAllHaveArrived) {
    MapModel* battle = ModelFactory::Instance()->MakeMapModel();
    battle->LoadBattleMap(eQuestMotifID::Forest, camera);
    EXPECT_EQ(battle->GetMapID(), 2);
    EXPECT_EQ(FileOf(battle->GetHdlMainModel()), "Map/bm02.asb");
    EXPECT_EQ(FileOf(battle->GetHdlLight()), "Map/bm02_dlight.asb");
    EXPECT_EQ(FileOf(battle->GetHdlRenderSetting()), "Map/bm02_rendersetting.asb");
    EXPECT_EQ(battle->GetHdlOptionModel(), -1);
    EXPECT_FALSE(battle->IsLoaded());
    ASSERT_TRUE(Loaded(battle));
    EXPECT_NE(battle->GetMainModel(), nullptr);
    EXPECT_EQ(battle->GetLight(), nullptr);
    ASSERT_NE(battle->GetRenderSetting(), nullptr);
    Frames(1);
    // The forest's linear fog is in force.
    EXPECT_TRUE(engine::RenderSettings::fog);
    EXPECT_EQ(engine::RenderSettings::fogMode, engine::RenderSettings::eFogMode::Linear);

    MapModel* home = ModelFactory::Instance()->MakeMapModel();
    home->LoadHomeMap(eHomeMapModelType::Summon, camera, false);
    EXPECT_EQ(FileOf(home->GetHdlMainModel()), "Map/sh03.asb");
    EXPECT_EQ(FileOf(home->GetHdlLight()), "Map/sh03_dlight.asb");
    ASSERT_TRUE(Loaded(home));
    EXPECT_EQ(home->GetLight(), nullptr);
    Frames(1);
    // The newest stage's setting applies; when it goes, the earlier one's comes back.
    EXPECT_FALSE(engine::RenderSettings::fog);
    engine::Object::Destroy(home->gameObject());
    Frames(1);
    EXPECT_TRUE(engine::RenderSettings::fog);

    MapModel* grass = ModelFactory::Instance()->MakeMapModel();
    grass->Load(1, -1, static_cast<int>(AssetBundleMgr::eMapType::Quest), camera, true);
    EXPECT_EQ(FileOf(grass->GetHdlMainModel()), "Map/fm01.asb");
    ASSERT_TRUE(Loaded(grass));
    EXPECT_NE(grass->GetLight(), nullptr);
    std::vector<Billboard*> billboards;
    grass->GetMainModel()->GetComponentsInChildren(billboards, true);
    ASSERT_FALSE(billboards.empty());
    for (Billboard* b : billboards) EXPECT_EQ(b->m_Camera.Get(), camera);
}

// Two stages of the same files share their loads; each holds one reference while it lives and
// lets go of it when it goes, so the files are freed with the last stage (and with the scene).
TEST_F(MapModelTest, StageDownloadsAreReleasedWhenTheStagesGo) {
    MapModel* first = ModelFactory::Instance()->MakeMapModel();
    MapModel* second = ModelFactory::Instance()->MakeMapModel();
    first->LoadBattleMap(eQuestMotifID::Ice, camera);
    second->LoadBattleMap(eQuestMotifID::Ice, camera);
    const std::vector<int> loads = {first->GetHdlMainModel(), first->GetHdlLight(),
                                    first->GetHdlRenderSetting()};
    EXPECT_EQ(second->GetHdlMainModel(), loads[0]);
    ASSERT_TRUE(Loaded(first));
    ASSERT_TRUE(Loaded(second));

    // Loading a stage again keeps the files it asks for once more.
    first->LoadBattleMap(eQuestMotifID::Ice, camera);
    EXPECT_EQ(first->GetHdlMainModel(), loads[0]);
    ASSERT_TRUE(Loaded(first));

    engine::Object::Destroy(first->gameObject());
    Frames(1);
    for (int id : loads) EXPECT_NE(FileLoadMgr::GetLoadObj(id), nullptr) << id;
    engine::Object::Destroy(second->gameObject());
    Frames(1);
    for (int id : loads) EXPECT_EQ(FileLoadMgr::GetLoadObj(id), nullptr) << id;
}

// With an option model, only the billboards of the option get the stage's camera.
TEST_F(MapModelTest, WithAnOptionOnlyItsBillboardsGetTheCamera) {
    MapModel* arena = ModelFactory::Instance()->MakeMapModel();
    arena->LoadBattleMap(eQuestMotifID::Arena, 2, camera);
    EXPECT_EQ(FileOf(arena->GetHdlOptionModel()), "Map/bm09_02.asb");
    ASSERT_TRUE(Loaded(arena));
    ASSERT_NE(arena->GetOptionModel(), nullptr);
    std::vector<Billboard*> main, option;
    arena->GetMainModel()->GetComponentsInChildren(main, true);
    arena->GetOptionModel()->GetComponentsInChildren(option, true);
    ASSERT_FALSE(main.empty());
    ASSERT_FALSE(option.empty());
    for (Billboard* b : main) EXPECT_EQ(b->m_Camera.Get(), nullptr);
    for (Billboard* b : option) EXPECT_EQ(b->m_Camera.Get(), camera);
}

// A stage whose files came without usable stage data stays loading and builds nothing.
TEST_F(MapModelTest, AStageWithoutItsFilesStaysLoading) {
    LogCapture quiet;
    MapModel* stage = ModelFactory::Instance()->MakeMapModel();
    stage->Load(1, 5, static_cast<int>(AssetBundleMgr::eMapType::Battle), camera, false);
    EXPECT_EQ(FileOf(stage->GetHdlOptionModel()), "Map/bm01_05.asb");
    ASSERT_TRUE(RunUntil([stage] { return AssetBundleMgr::isLoaded(stage->GetHdlOptionModel()); }));
    Frames(3);
    EXPECT_FALSE(stage->IsLoaded());
    EXPECT_EQ(stage->GetMainModel(), nullptr);
}
