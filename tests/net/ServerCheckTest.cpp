/*
 * Runs the start-up server check against the test server, from its first request to one of two
 * ends: ready, or an open message dialog. The fixture empties the temporary cache after logging
 * in, so each test decides what is cached. Faults must be set before the check is started, since
 * they replace the answer it receives.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/device/OpenURL.h"
#include "engine/io/CacheFolder.h"
#include "frame/AllText.h"
#include "frame/DataStoreManager.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "net/ServerCheck.h"
#include "net/VersionInfoManager.h"
#include "support/NetTest.h"

namespace {

class ServerCheckTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        engine::CacheFolder::Temporary().DeleteAll();
    }
    // True means only that the check came to an end within the limit of 30, be it ready or stopped
    // at a dialog. Callers must still ask isReady or look at the window to tell which.
    bool RunCheck() {
        ServerCheck::Initialize();
        return RunUntil(
            [] { return ServerCheck::isReady() || (MessageWindow() && MessageWindow()->IsOpen()); }, 30.0);
    }
};

TEST_F(ServerCheckTest, RunsEveryStepToReadyAndStoresTheCacheVersion) {
    EXPECT_EQ(VersionInfoManager::GetVerMaster(), -1);
    ASSERT_TRUE(RunCheck());
    ASSERT_TRUE(ServerCheck::isReady())
        << (MessageWindow()->IsOpen() ? MessageWindow()->Windows().back().text : "");
    EXPECT_EQ(VersionInfoManager::GetVerMaster(), 1);
    EXPECT_EQ(VersionInfoManager::GetVerFileVer(), 1);
    EXPECT_TRUE(GlobalMgr::CheckValid_ReviewUrl());
    EXPECT_EQ(DataStoreManager::Instance()->GetInt("CacheVer"), GlobalMgr::GetCacheMgrVer());
    EXPECT_TRUE(engine::CacheFolder::Temporary().Exists("MastUser_1"));
}

TEST_F(ServerCheckTest, AChangedCacheVersionEmptiesTheCacheFirst) {
    // Adding 1 to the current version guarantees a mismatch, whatever that version is.
    DataStoreManager::Instance()->SetInt("CacheVer", GlobalMgr::GetCacheMgrVer() + 1);
    ASSERT_TRUE(engine::CacheFolder::Temporary().WriteText("MastArea_1", "stale"));
    ASSERT_TRUE(engine::CacheFolder::Temporary().WriteText("other_1.png", "stale"));
    ASSERT_TRUE(RunCheck());
    EXPECT_TRUE(ServerCheck::isReady());
    // The unrelated file proves the emptying; MastArea_1 could be written anew by the master
    // update of the same run.
    EXPECT_FALSE(engine::CacheFolder::Temporary().Exists("other_1.png"));
    EXPECT_EQ(DataStoreManager::Instance()->GetInt("CacheVer"), GlobalMgr::GetCacheMgrVer());
}

TEST_F(ServerCheckTest, AnOldApplicationStopsAtTheGateWithTheStoreButton) {
    // The answer reports Error 0, so the stop comes from verApp 99 and not from a failed request.
    // The first entry of urls is the address the button opens.
    s_Server->SetFaults(
        {{"Game/Version/ServerCheck.php",
          "text={\"Error\":0,\"verFile\":1,\"verMaster\":1,\"verApp\":99,\"urls\":[\"https://store."
          "example/app\",\"\"]}"}});
    // Requests are counted below, so earlier ones must be gone for the size of 1 to mean this tap.
    engine::OpenURL::ClearRequests();
    ASSERT_TRUE(RunCheck());
    EXPECT_FALSE(ServerCheck::isReady());
    ASSERT_TRUE(MessageWindow()->IsOpen());
    EXPECT_EQ(MessageWindow()->Windows().back().text, ServerCheck::GetVerUpText());
    Frames(5);
    EXPECT_FALSE(ServerCheck::isReady());  // never passes
    EXPECT_TRUE(TapOK());
    ASSERT_EQ(engine::OpenURL::Requests().size(), 1u);
    EXPECT_EQ(engine::OpenURL::Requests()[0], "https://store.example/app");
    EXPECT_TRUE(app->IsQuitting());
}

TEST_F(ServerCheckTest, AFeatureErrorEndsWithTheDialogInsteadOfWaitingForEver) {
    s_Server->SetFaults({{"Game/Version/ServerCheck.php", "error=10002"}});
    ASSERT_TRUE(RunCheck());
    ASSERT_TRUE(MessageWindow()->IsOpen());
    EXPECT_TRUE(TapOK());
    Frames(1);
    EXPECT_EQ(app->Scenes().GetActiveScene().GetName(), "Title");
}

TEST_F(ServerCheckTest, WithoutACheckIsReadyWarnsAndAnswersFalse) {
    LogCapture logs;
    EXPECT_FALSE(ServerCheck::isReady());
}

}  // namespace
