/*
 * Checks what one debug request does with the server's answer, by having the test server reply on
 * its path with a fixed text, an error code or a dropped connection. The fault must be set before
 * the request goes out.
 */
#include <gtest/gtest.h>

#include <optional>

#include "devtools/DebugTransactionManager.h"
#include "events/ArenaDataManager.h"
#include "net/WebAct.h"
#include "support/NetTest.h"

namespace {

class DebugTransactionManagerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_TRUE(Login());
    }
    // Sends the request and runs frames until the delegate has stored its copy of the reply, or
    // for exactly `frames` frames if that is above 0. Empty when the delegate was not called in
    // that time.
    std::optional<GetDebugArenaBattleInfoResponse> Ask(int frames = 0) {
        std::optional<GetDebugArenaBattleInfoResponse> got;
        DebugTransactionManager::Instance()->GetDebugArenaBattleInfo(
            [&](const GetDebugArenaBattleInfoResponse& r) { got = r; });
        if (frames > 0)
            Frames(frames);
        else
            RunUntil([&] { return got.has_value(); });
        return got;
    }
    static constexpr const char* kPath = "Game/Debug/GetDebugArenaBattleInfo.php";
};

}  // namespace

TEST_F(DebugTransactionManagerTest, AReplyReplacesTheArenaDataAndAFeatureErrorLeavesIt) {
    s_Server->SetFaults({{kPath,
                          "text={\"Error\":0,\"arenaMasterInfoList\":[{\"arenaID\":7,\"name\":\"A\"}],"
                          "\"arenaEventOpponentInfoList\":[{\"arenaEventID\":3,\"userID\":42}]}"}});
    auto got = Ask();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Error, eNetworkError::Success);
    ArenaDataManager* arena = ArenaDataManager::Instance();
    ASSERT_TRUE(arena->GetArenaMasterInfo(7));
    EXPECT_TRUE(arena->GetArenaEventOpponentInfo(3, 42));

    // An error code of the feature itself still reaches the delegate as a reply, unlike a
    // transport failure.
    s_Server->SetFaults({{kPath, "error=10001"}});
    got = Ask();
    ASSERT_TRUE(got);
    EXPECT_EQ(static_cast<int>(got->Error), 10001);
    EXPECT_TRUE(arena->GetArenaMasterInfo(7)) << "the arena data stays as it was";
}

// A transport failure is one of the codes the request's own dialog answers: it leads away from the
// screen and the delegate is not called.
TEST_F(DebugTransactionManagerTest, ATransportFailureEndsInTheRequestsDialog) {
    s_Server->SetFaults({{kPath, "drop"}});
    bool called = false;
    DebugTransactionManager::Instance()->GetDebugArenaBattleInfo(
        [&](const GetDebugArenaBattleInfoResponse&) { called = true; });
    ASSERT_TRUE(RunUntil([] { return WebAct::IsWarnDialogOpen(); }));
    // Extra frames give a late delegate call the chance to show itself.
    Frames(10);
    EXPECT_FALSE(called);
}
