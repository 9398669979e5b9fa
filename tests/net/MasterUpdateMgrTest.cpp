#include <gtest/gtest.h>

#include <string>

#include "data/ItemDataManager.h"
#include "data/MonsterDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/CacheFolder.h"
#include "frame/Crypt.h"
#include "frame/Debug.h"
#include "net/MasterUpdateMgr.h"
#include "net/VersionInfoManager.h"
#include "support/NetTest.h"

namespace {

using eType = MasterUpdateMgr::eType;

class MasterUpdateMgrTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        engine::CacheFolder::Temporary().DeleteAll();
        ASSERT_TRUE(Login());
        VersionInfoManager::SetVerMaster(1);  // what the devserver holds
    }
    // Runs an update of version `ver` to its end in a fresh scene; the number of frames it took.
    int Update(int ver) {
        app->Scenes().LoadScene("QuestDataPrefabExporter");  // a scene that sends nothing
        Frames(1);
        MasterUpdateMgr::Initialize(ver);
        int frames = 0;
        EXPECT_TRUE(RunUntil([&] {
            ++frames;
            return MasterUpdateMgr::isReady() || (MessageWindow() && MessageWindow()->IsOpen());
        }));
        return frames;
    }
    static engine::CacheFolder Cache() { return engine::CacheFolder::Temporary(); }
};

TEST_F(MasterUpdateMgrTest, FirstRunFetchesEverySetAndLaterRunsReadTheCache) {
    Update(1);
    ASSERT_TRUE(MasterUpdateMgr::isReady());
    for (int t = 0; t < 17; ++t)
        EXPECT_TRUE(Cache().Exists(MasterUpdateMgr::GetLocalPath(static_cast<eType>(t), 1))) << t;
    ASSERT_TRUE(MonsterDataManager::Instance()->GetMonsterMasterInfoList());
    EXPECT_GE(MonsterDataManager::Instance()->GetMonsterMasterInfoList()->size(), 160u);
    // The cache is enciphered: it deciphers to the set's JSON, and is not that JSON itself.
    engine::Result<std::string> cached = Cache().ReadText("MastItem_1");
    ASSERT_TRUE(cached);
    const std::string& cipher = *cached;
    EXPECT_EQ(cipher.find("itemMasterInfoList"), std::string::npos);
    EXPECT_NE(Crypt::DecryptRJ256(cipher).value_or("").find("itemMasterInfoList"), std::string::npos);

    // A second run requests nothing: every set answers 500 if it were asked for.
    for (const char* set : {"Area", "Item", "Monster", "User"})
        s_Server->SetFaults({{std::string("Game/Version/GetMast") + set + "Info.php", "status=500"}});
    int frames = Update(1);
    EXPECT_TRUE(MasterUpdateMgr::isReady());
    EXPECT_FALSE(MessageWindow()->IsOpen());
    EXPECT_LE(frames, 36);  // two updates a set
}

TEST_F(MasterUpdateMgrTest, ProgressRisesPerSet) {
    app->Scenes().LoadScene("QuestDataPrefabExporter");  // a scene that sends nothing
    Frames(1);
    MasterUpdateMgr::Initialize(1);
    EXPECT_FLOAT_EQ(MasterUpdateMgr::GetProgress(), 0.0f);
    ASSERT_TRUE(RunUntil([] { return MasterUpdateMgr::GetInstance()->GetType() == eType::Battle; }));
    EXPECT_FLOAT_EQ(MasterUpdateMgr::GetProgress(), 2.0f / 17.0f);
}

TEST_F(MasterUpdateMgrTest, AFeatureErrorEndsWithTheDialogAndLeadsToTheTitle) {
    s_Server->SetFaults({{"Game/Version/GetMastEventInfo.php", "error=10005"}});
    Update(1);
    EXPECT_FALSE(MasterUpdateMgr::isReady());
    ASSERT_TRUE(MessageWindow()->IsOpen());
    EXPECT_NE(MessageWindow()->Windows().back().text.find("10005"), std::string::npos);
    EXPECT_TRUE(TapOK());
    Frames(1);
    EXPECT_EQ(app->Scenes().GetActiveScene().GetName(), "Title");
}

TEST_F(MasterUpdateMgrTest, ADamagedCacheFileIsFetchedAgainOnce) {
    Update(1);
    ASSERT_TRUE(MasterUpdateMgr::isReady());
    ASSERT_TRUE(Cache().WriteText("MastItem_1", "not a cipher text"));
    Update(1);
    EXPECT_TRUE(MasterUpdateMgr::isReady());
    engine::Result<std::string> cached = Cache().ReadText("MastItem_1");
    ASSERT_TRUE(cached);
    const std::string& cipher = *cached;
    EXPECT_TRUE(Crypt::DecryptRJ256(cipher).has_value());

    // Damaged again and the server sends what cannot be read: the update stops with the dialog.
    ASSERT_TRUE(Cache().WriteText("MastItem_1", "still broken"));
    s_Server->SetFaults(
        {{"Game/Version/GetMastItemInfo.php", "text={\"Error\":0,\"itemMasterInfoList\":7}"}});
    Update(1);
    EXPECT_FALSE(MasterUpdateMgr::isReady());
    EXPECT_TRUE(MessageWindow()->IsOpen());
}

TEST_F(MasterUpdateMgrTest, NegativeVersionNeverReadsTheCache) {
    VersionInfoManager::SetVerMaster(-1);
    Update(-1);
    ASSERT_TRUE(MasterUpdateMgr::isReady());
    EXPECT_TRUE(Cache().Exists("MastUser_-1"));
    s_Server->SetFaults({{"Game/Version/GetMastAreaInfo.php", "error=10009"}});
    Update(-1);
    EXPECT_TRUE(MessageWindow()->IsOpen());  // fetched again, so the fault was met
}

TEST_F(MasterUpdateMgrTest, WithoutAnInstanceTheQueriesWarn) {
    LogCapture logs;
    EXPECT_FALSE(MasterUpdateMgr::isReady());
    EXPECT_FLOAT_EQ(MasterUpdateMgr::GetProgress(), 0.0f);
    if (Debug::IsEnable()) {
        EXPECT_TRUE(logs.Contains("MasterMgr is already Destroied."));
    }
}

}  // namespace
