/*
 * Exercises the long-lived owner of run-wide state: the current scene, values carried between
 * scenes, server time, links and the skip flag. Most tests call Boot first, which loads the Boot
 * scene and steps a frame so that the owner and its network and login children exist. They then
 * use the static calls and step further frames before looking at the active scene. The stored skip
 * flag and the clock source outlast a single test, so the fixture resets both.
 */
#include <gtest/gtest.h>

#include "app/SceneTable.h"
#include "battle/engine/BattleMgrInfo.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "engine/text/DateTime.h"
#include "frame/DataStoreManager.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "net/LoginMgr.h"
#include "net/NetworkMgr.h"
#include "support/EngineTest.h"

namespace {

using engine::DateTime;
using engine::GameObject;
using eSceneID = GlobalMgr::eSceneID;

class GlobalMgrTest : public EngineTest {
protected:
    void SetUp() override {
        // Cleared before the engine starts, so that no owner can pick up a flag stored by an
        // earlier test.
        DataStoreManager::Instance()->DeleteKey("SkipModeFlag");
        EngineTest::SetUp();
        // Boot and ChangeScene load by name, so the game's scenes have to be registered first.
        RegisterScenes(app->Scenes(), {});
    }
    void TearDown() override {
        EngineTest::TearDown();
        // A test's clock may capture one of its locals by reference, so it must not stay installed
        // for the next test.
        DateTime::SetNowSource(nullptr);
    }
    void Boot() {
        app->Scenes().LoadScene("Boot");
        Frames(1);
        ASSERT_NE(GlobalMgr::GetInstance(), nullptr);
    }
    std::string ActiveScene() { return app->Scenes().GetActiveScene().GetName(); }
};

TEST_F(GlobalMgrTest, CreationSetsUpTheRunAndItsTwoChildren) {
    // Stored before Boot because creation reads it. The value 2 shows that the flag is not limited
    // to a stored 1.
    DataStoreManager::Instance()->SetInt("SkipModeFlag", 2);
    // A different rate beforehand, so the 30 below can only come from creating the owner.
    engine::Application::SetTargetFrameRate(60);
    Boot();
    GlobalMgr* g = GlobalMgr::GetInstance();
    EXPECT_EQ(engine::Application::GetTargetFrameRate(), 30);
    EXPECT_EQ(GlobalMgr::GetCurrentSceneID(), eSceneID::Boot);
    EXPECT_EQ(GlobalMgr::GetMotifID(), eQuestMotifID::Forest);
    EXPECT_TRUE(GlobalMgr::GetSkipModeFlag());
    ASSERT_NE(GlobalMgr::GetBattleMgrInfo(), nullptr);
    EXPECT_EQ(GlobalMgr::GetBattleMgrInfo()->m_MapOptionID, -1);
    EXPECT_FLOAT_EQ(GlobalMgr::GetBattleMgrInfo()->m_EnemyDamageRate, 1.0f);
    ASSERT_NE(NetworkMgr::GetInstance(), nullptr);
    ASSERT_NE(LoginMgr::GetInstance(), nullptr);
    EXPECT_EQ(NetworkMgr::GetInstance()->transform()->parent(), g->transform());
    EXPECT_EQ(LoginMgr::GetInstance()->GetName(), "LoginMgr");
    EXPECT_EQ(GlobalMgr::GetPHPVer(), g->m_PHPVer);
}

TEST_F(GlobalMgrTest, SceneChangesLoadByNameAndKeepWhatMustSurvive) {
    Boot();
    GlobalMgr* g = GlobalMgr::GetInstance();
    GlobalMgr::SetSceneParam(2);
    GlobalMgr::SetMotifID(eQuestMotifID::Cave);
    BattleMgrInfo* info = GlobalMgr::GetBattleMgrInfo();

    GlobalMgr::ChangeScene(eSceneID::CharaMake);
    // The id changes at once, but the scene itself is active only after the next frame. Id and
    // scene name can differ: CharaMake loads "UserRegistration".
    EXPECT_EQ(GlobalMgr::GetCurrentSceneID(), eSceneID::CharaMake);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "UserRegistration");
    EXPECT_EQ(GlobalMgr::GetInstance(), g);
    EXPECT_NE(NetworkMgr::GetInstance(), nullptr);
    EXPECT_EQ(GlobalMgr::GetSceneParam(), 2);  // only the reader clears it
    EXPECT_EQ(GlobalMgr::GetMotifID(), eQuestMotifID::Cave);
    // Compares addresses: the same info object must survive the change, not an equal new one.
    EXPECT_EQ(GlobalMgr::GetBattleMgrInfo(), info);
}

TEST_F(GlobalMgrTest, OutOfRangeIdsBecomeTitle) {
    Boot();
    struct Case {
        eSceneID id;
        const char* logged;
    };
    // Max is logged by its name, the values without a name by their number. All three end up in
    // Title.
    for (Case c :
         {Case{eSceneID::Max, "wrong scene_id Max\n"}, Case{static_cast<eSceneID>(-1), "wrong scene_id -1\n"},
          Case{static_cast<eSceneID>(40), "wrong scene_id 40\n"}}) {
        LogCapture logs;
        GlobalMgr::ChangeScene(c.id);
        Frames(1);
        EXPECT_EQ(ActiveScene(), "Title");
        EXPECT_EQ(GlobalMgr::GetCurrentSceneID(), eSceneID::Title);
        // The log is checked only when debug output is enabled; the scene checks hold either way.
        if (Debug::IsEnable()) {
            ASSERT_GE(logs.Lines().size(), 2u);
            EXPECT_EQ(logs.Lines()[0], c.logged);
            EXPECT_EQ(logs.Lines()[1], "async scene change Title");
        }
    }
}

TEST_F(GlobalMgrTest, BackToTitleLogsOutAndChangesDirectly) {
    Boot();
    LogCapture logs;
    GlobalMgr::BackToTitle();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Title");
    EXPECT_EQ(LoginMgr::GetState(), LoginMgr::eState::Init);
    if (Debug::IsEnable()) {
        // This path logs "direct", where ChangeScene logs "async".
        EXPECT_TRUE(logs.Contains("direct scene change Title"));
    }
}

TEST_F(GlobalMgrTest, SecondOwnerDestroysItselfAndLeavesTheFirst) {
    Boot();
    GlobalMgr* first = GlobalMgr::GetInstance();
    // A marker value: it would read 0 if the second owner had replaced the first.
    GlobalMgr::SetSceneParam(7);
    LogCapture logs;
    // A later Boot load makes another owner.
    GlobalMgr::ChangeScene(eSceneID::Boot);
    Frames(2);
    EXPECT_EQ(GlobalMgr::GetInstance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<GlobalMgr>(true).size(), 1u);
    // The extra owner must not leave a second network manager behind either.
    EXPECT_EQ(engine::FindObjectsOfType<NetworkMgr>(true).size(), 1u);
    EXPECT_EQ(GlobalMgr::GetSceneParam(), 7);
    if (Debug::IsEnable()) {
        EXPECT_TRUE(logs.Contains("GlobalMgr multi create"));
    }
}

TEST_F(GlobalMgrTest, NoOwnerIsMadeAgainOnceTheOwnerIsGone) {
    Boot();
    engine::Object::Destroy(GlobalMgr::GetInstance()->gameObject());
    Frames(1);
    // Asking for the instance does not build a new one after the owner was destroyed. From here
    // getters answer 0 or null and setters do nothing.
    EXPECT_EQ(GlobalMgr::GetInstance(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<GlobalMgr>(true).empty());
    EXPECT_EQ(GlobalMgr::GetSceneParam(), 0);
    EXPECT_EQ(GlobalMgr::GetBattleMgrInfo(), nullptr);
    GlobalMgr::SetSceneParam(3);  // ignored
    EXPECT_EQ(GlobalMgr::GetSceneParam(), 0);
}

// Boot is not called here, so GetInstance makes the owner itself.
TEST_F(GlobalMgrTest, OwnerMadeOnDemandInAForeignSceneHasNoSceneId) {
    // The fixture's scene "Empty" is not one of the game's.
    GlobalMgr* g = GlobalMgr::GetInstance();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetName(), "GlobalMgr");
    EXPECT_EQ(static_cast<int>(GlobalMgr::GetCurrentSceneID()), -1);
}

TEST_F(GlobalMgrTest, ServerTimeOffsetFollowsTheDeviceClock) {
    DateTime device(2017, 3, 1, 12, 0, 0);
    // Captured by reference, so assigning to device below moves the clock.
    DateTime::SetNowSource([&] { return device; });
    Boot();
    EXPECT_EQ(GlobalMgr::GetNow().Ticks(), device.Ticks());

    DateTime server(2017, 3, 1, 4, 0, 0, engine::eDateTimeKind::Utc);
    // Keeps the distance between server and device, here 04:00 - 12:00 = -8 hours. Ten seconds
    // later the device reads 12:00:10 and GetNow gives 04:00:10.
    GlobalMgr::SetServerTime(server);
    device = device.AddSeconds(10);
    EXPECT_EQ(GlobalMgr::GetNow().Ticks(), server.AddSeconds(10).Ticks());
}

TEST_F(GlobalMgrTest, LinksAndSkipMode) {
    Boot();
    EXPECT_FALSE(GlobalMgr::CheckValid_ReviewUrl());
    GlobalMgr::SetUrl("https://store.example/app", "");
    // The first link alone is not enough; the review link must be non-empty.
    EXPECT_FALSE(GlobalMgr::CheckValid_ReviewUrl());
    GlobalMgr::SetUrl("https://store.example/app", "https://store.example/review");
    EXPECT_TRUE(GlobalMgr::CheckValid_ReviewUrl());

    GlobalMgr::SetSkipModeFlag(true);
    EXPECT_TRUE(GlobalMgr::GetSkipModeFlag());
    // The setter writes through to the store as 1 or 0, which is where a new owner reads the flag.
    EXPECT_EQ(DataStoreManager::Instance()->GetInt("SkipModeFlag"), 1);
    GlobalMgr::SetSkipModeFlag(false);
    EXPECT_EQ(DataStoreManager::Instance()->GetInt("SkipModeFlag"), 0);
}

TEST_F(GlobalMgrTest, SceneNamesMatchTheTable) {
    EXPECT_EQ(GlobalMgr::GetSceneName(eSceneID::CharaMake), "UserRegistration");
    EXPECT_EQ(GlobalMgr::GetSceneName(eSceneID::QuestDataPrefabExporter), "QuestDataPrefabExporter");
    // Scenes are loaded by these names, so a table entry that is not registered could not be
    // loaded.
    for (const std::string& name : GlobalMgr::SceneNameTable())
        EXPECT_TRUE(app->Scenes().HasScene(name)) << name;
}

}  // namespace
