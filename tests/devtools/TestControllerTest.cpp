/*
 * Runs the self tests of TestController and compares what they log with the exact lines expected,
 * in order. The capture is cleared between the groups of the first test so that each comparison
 * sees one group alone. The binary message test also needs the server and frames to run, since its
 * answer comes back later.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "devtools/TestController.h"
#include "engine/core/GameObject.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "support/DevData.h"
#include "support/LogCapture.h"
#include "support/NetTest.h"

namespace {

class TestControllerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        tests = engine::GameObject::Create("TestController")->AddComponent<TestController>();
    }
    TestController* tests = nullptr;
};

}  // namespace

TEST_F(TestControllerTest, TheLoggedSelfTestsAnswerAsTheRulesSay) {
    ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
    LogCapture log;
    tests->TestWaitTaskFinish();
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "empty task:True", " null + true task:True", "true + false task:False",
                  "true + false - false task:True", "true1 + true2 task:True",
                  "true1 + true2 - true1 - true2 + false1 + false2 task:False", "replace true task:True"}));
    log.Clear();
    // The player record puts no cap on the monster list: exactly these two checks fail.
    tests->TestPlayerInfo();
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"playerInfo.monsterList.Count != playerInfo.maxMonsterNum",
                                        "playerInfo.monsterList.Count != playerInfo.maxMonsterNum - 1"}));
    log.Clear();
    tests->TestJsonDictionary();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"message:SampleText"});

    tests->TestCryptTime();
    // The times differ from run to run, so only their shape is checked: hours, minutes, seconds
    // and seven decimals. The pattern must match the whole text.
    EXPECT_TRUE(std::regex_match(
        tests->Log(), std::regex(R"(Time serialize:\d\d:\d\d:\d\d\.\d{7} encrypt:\d\d:\d\d:\d\d\.\d{7})")))
        << tests->Log();
}

// The message goes to the loopback echo path and what comes back reads as the message sent.
TEST_F(TestControllerTest, TheBinaryMessageComesBackFromTheLoopbackServer) {
    // The port is read from the running server, so the address is built here and not written out.
    EXPECT_EQ(TestController::BinaryTestUrl(),
              "https://127.0.0.1:" + std::to_string(s_Server->Port()) + TestController::kBinaryPath);
    LogCapture log;
    tests->TestBinaryMessage();
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string sent = log.Lines()[0];
    ASSERT_EQ(sent.rfind("send:", 0), 0u);
    // No frame has run since the call, so the message still counts as pending.
    EXPECT_EQ(tests->PendingSends(), 1);
    ASSERT_TRUE(RunUntil([&] { return tests->PendingSends() == 0; }));
    // "send:" is five characters long, so a logged "send:abc" has to come back as "recv:abc".
    EXPECT_TRUE(log.Contains("recv:" + sent.substr(5))) << testing::PrintToString(log.Lines());
}
