// The arena's web pages on the devserver: the ranking of the stored players and the pages of the
// point rewards.
#include <gtest/gtest.h>

#include "ServerClient.h"
#include "support/DevServer.h"

namespace {

using Json = nlohmann::json;

// Checks the arena's ranking and reward pages against one devserver that the whole suite shares.
// The ranking test first plays a battle through the game requests and then reads its points back
// from the page, so both run on the same store. Users and points stay in that store for as long as
// the suite runs. The fixture object and its client are new for each test and are built after the
// server has started.
class ArenaPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start());
    }
    static void TearDownTestSuite() { s_Server.reset(); }

    // The fields are taken by value, so adding the user's common fields behind them leaves the
    // caller's list unchanged.
    Json Post(const LoggedInUser& user, const std::string& path, ServerClient::Fields fields = {}) {
        for (auto& field : user.Common()) fields.push_back(field);
        return m_Client.PostJson("v1/" + path, fields);
    }
    // Pages are posted without the v1/ prefix and without the common fields. A missing reply is
    // recorded as a failure and gives an empty string, so the caller's text searches still run.
    std::string Page(const std::string& path, const ServerClient::Fields& fields = {}) {
        auto page = m_Client.Post(path, fields);
        EXPECT_TRUE(page);
        if (!page) return "";
        EXPECT_EQ(page->status, 200) << path;
        return page->body;
    }

    static inline std::unique_ptr<DevServer> s_Server;
    // Built from the running server, so s_Server must be set before a fixture object exists.
    ServerClient m_Client{*s_Server};
};

TEST_F(ArenaPagesTest, TheRankingShowsThePostedPlayersPlaceAmongThoseWithPoints) {
    LoggedInUser user = CreateAndLogin(m_Client);
    // Read before the user's first arena request, when the page still says that the player takes
    // no part.
    EXPECT_NE(Page("html/Game/arena/ranking.php", {{"UserID", std::to_string(user.userID)}})
                  .find("参加していません"),
              std::string::npos);
    ASSERT_EQ(Post(user, "Game/Arena/GetPlayerArenaEventInfo.php")["Error"], 0);
    ASSERT_EQ(Post(user, "Game/Arena/StartArenaBattle.php", {{"ArenaEventID", "101"}})["result"], 0);
    // The battle report travels as JSON text inside one form field. The 100 points of this win are
    // the figure the page must show below.
    Json won = Post(user, "Game/Arena/ReportArenaBattleResult.php",
                    {{"Request", R"({"arenaEventID":101,"isWin":true,"isFinishWithSkillBoost":false})"}});
    ASSERT_EQ(won["arenaPoint"], 100);
    // First place holds because no other test of this suite earns points on the shared server.
    const std::string page = Page("html/Game/arena/ranking.php", {{"UserID", std::to_string(user.userID)}});
    EXPECT_NE(page.find("あなたの順位: 1位 (100pt)"), std::string::npos);
    EXPECT_NE(page.find("<tr class=\"mine\">"), std::string::npos);
}

TEST_F(ArenaPagesTest, RewardPagesListFiveEachAndAPageOutsideTheListIsEmpty) {
    // With 150 points, page 0 has rows and nothing after it, page 1 lies past the end, and page -1
    // has no rows but still links onward. The close link is there in each case.
    struct Case {
        const char* query;
        bool rows;
        bool next;
    } cases[] = {{"Event=101&Point=150&Page=0", true, false},
                 {"Event=101&Point=150&Page=1", false, false},
                 {"Event=101&Point=150&Page=-1", false, true}};
    for (const Case& c : cases) {
        const std::string page = Page(std::string("html/Game/arena/reward.php?") + c.query);
        EXPECT_EQ(page.find("<tr><td>") != std::string::npos, c.rows) << c.query;
        EXPECT_EQ(page.find("vandrel-app:next") != std::string::npos, c.next) << c.query;
        EXPECT_NE(page.find("vandrel-app:close"), std::string::npos) << c.query;
    }
    const std::string first = Page("html/Game/arena/reward.php?Event=101&Point=150&Page=0");
    // The 150 points lie between the two rewards, so 100pt is shown as reached and 300pt as not
    // reached.
    EXPECT_NE(first.find("<tr><td>100pt</td><td>達成"), std::string::npos);
    EXPECT_NE(first.find("<tr><td>300pt</td><td>未達成"), std::string::npos);
    // Posted directly because Page() expects status 200, while a Point that is no number is
    // answered with 400.
    auto bad = m_Client.Post("html/Game/arena/reward.php?Event=101&Point=x&Page=0", {});
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
}

}  // namespace
