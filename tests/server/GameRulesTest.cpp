// The devserver's game paths as a client program sees them: chance from the seeded generator,
// refused forms, the stone balance.
#include <gtest/gtest.h>

#include "server/ServerClient.h"

namespace {

// The fields come in by value, so the common fields are added to a copy and the case table below
// keeps its own lists as written.
ServerClient::Fields With(ServerClient::Fields fields, const LoggedInUser& user) {
    for (auto& field : user.Common()) fields.push_back(field);
    return fields;
}

// The result types of one composition (monster 1 fed monster 2) by each of `users` new players.
std::vector<int> CompositionResults(DevServer& server, int users) {
    ServerClient client(server);
    std::vector<int> results;
    // Each player is new and composes once, so every request meets the same starting record and
    // only the server's draws can set the results apart.
    for (int i = 0; i < users; ++i) {
        LoggedInUser user = CreateAndLogin(client);
        nlohmann::json reply = client.PostJson(
            "v1/Game/Monster/ComposeMonster.php",
            With({{"Request", R"({"basePlayerMonsterID":1,"feedPlayerMonsterIDList":[2]})"}}, user));
        EXPECT_EQ(reply.value("Error", -1), 0) << reply.dump();
        // A reply without a result is stored as -1, which keeps one entry per player and falls
        // outside the range the seed test accepts.
        results.push_back(reply.value("resultType", -1));
    }
    return results;
}

}  // namespace

TEST(GameRulesTest, TheSameSeedDrawsTheSameResults) {
    DevServer first, second;
    ASSERT_TRUE(first.Start({"--seed", "11"}));
    ASSERT_TRUE(second.Start({"--seed", "11"}));
    std::vector<int> a = CompositionResults(first, 12);
    // The lists are compared entry by entry, so the draws must match in order and not just in how
    // often each type comes up.
    EXPECT_EQ(a, CompositionResults(second, 12));
    // Equality alone would also hold if both servers failed alike, with twelve times -1 on each
    // side. The range check rules that out.
    for (int type : a) {
        EXPECT_GE(type, 0);
        EXPECT_LE(type, 3);
    }
}

TEST(GameRulesTest, RefusedRequestsAndTheStoneBalance) {
    DevServer server;
    ASSERT_TRUE(server.Start({"--seed", "1"}));
    ServerClient client(server);
    LoggedInUser user = CreateAndLogin(client);
    // In these cases 103 answers a form that is missing or of the wrong shape or type, such as an
    // ID sent as a string inside the JSON. 10001 answers a readable form with values the game
    // refuses, such as the same monster listed twice or zero items to sell.
    struct Case {
        const char* path;
        ServerClient::Fields fields;
        int error;
    } cases[] = {
        {"Game/Monster/ComposeMonster.php", {}, 103},
        {"Game/Monster/ComposeMonster.php", {{"Request", "[1,2]"}}, 103},
        {"Game/Monster/ComposeMonster.php", {{"Request", R"({"basePlayerMonsterID":"1"})"}}, 103},
        {"Game/Monster/ComposeMonster.php",
         {{"Request", R"({"basePlayerMonsterID":1,"feedPlayerMonsterIDList":[2,2]})"}},
         10001},
        {"Game/Monster/LeaveMonster.php", {{"Request", R"({"leavePlayerMonsterIDList":[1,1]})"}}, 10001},
        {"Game/Monster/RearrangeMonsterActiveSkill.php",
         {{"Request", R"({"playerMonsterID":1,"skillIndexList":[7]})"}},
         10001},
        {"Game/Player/SellItem.php", {{"ItemID", "100001"}, {"ItemNum", "0"}}, 10001},
        {"Game/Player/SellItem.php", {{"ItemID", "x"}, {"ItemNum", "1"}}, 103},
        {"Game/Player/SetPlayerPartyInfo.php",
         {{"PartyIndex", "5"}, {"PartyInfoList", "[]"}, {"SupportPlayerMonsterID", "0"}},
         10001},
        {"Game/Player/UseBonusTicket.php", {{"ItemID", "110001"}}, 10003},
    };
    // All cases run against the same user, so the one look at the record afterwards covers every
    // refusal together.
    for (const Case& c : cases) {
        nlohmann::json reply = client.PostJson(std::string("v1/") + c.path, With(c.fields, user));
        EXPECT_EQ(reply.value("Error", -1), c.error) << c.path << " " << reply.dump();
    }
    // Nothing above changed the record.
    nlohmann::json player = client.PostJson("v1/Game/Player/GetPlayerInfo.php", user.Common());
    ASSERT_EQ(player.value("Error", -1), 0);
    EXPECT_EQ(player["playerMonsterInfoList"].size(), 4u);
    EXPECT_EQ(player["playerInfo"]["gm"], 1000);

    nlohmann::json coins = client.PostJson("v1/Game/Purchase/GetCoinRest.php", user.Common());
    // The whole reply is compared, so an unexpected extra key fails here as well as a wrong
    // balance.
    EXPECT_EQ(coins, (nlohmann::json{{"Error", 0}, {"Coin", 0}, {"Free", 0}}));
}
