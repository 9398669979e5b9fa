// The devserver's feature paths that change a player's record.
#include <gtest/gtest.h>

#include "ServerClient.h"
#include "support/DevServer.h"

namespace {

using Json = nlohmann::json;

// Plays through the game requests that change a player's record and reads each change back through
// a later request or the other player's view. One devserver serves the whole suite, and every test
// that changes a record creates its own users, so the tests do not disturb each other's records.
// Within a test the order counts, since most steps rely on what earlier ones paid, received or
// sent. Failures come back as an Error code, though some friend requests report through result or
// errorCode instead.
class FeatureHandlersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start());
    }
    static void TearDownTestSuite() { s_Server.reset(); }

    // Posts the operation's fields, then the common ones, as the client does.
    Json Post(const LoggedInUser& user, const std::string& path, ServerClient::Fields fields = {}) {
        for (auto& field : user.Common()) fields.push_back(field);
        return m_Client.PostJson("v1/" + path, fields);
    }

    static inline std::unique_ptr<DevServer> s_Server;
    // Made anew for each test from the shared server, which must already be running.
    ServerClient m_Client{*s_Server};
};

TEST_F(FeatureHandlersTest, PresentsAreReceivedIntoTheRecordOnceAndLeaveTheBox) {
    LoggedInUser user = CreateAndLogin(m_Client);
    // The first home visit of the day adds the login bonus to the box.
    Json home = Post(user, "Game/Home/GetHomeMainInfo.php");
    EXPECT_EQ(home["nowTime"].get<std::string>().size(), 19u);
    Json box = Post(user, "Game/PresentBox/GetPresentBoxInfo.php");
    ASSERT_EQ(box["Error"], 0);
    // The count includes the login bonus, so the home visit has to come before this request.
    ASSERT_EQ(box["presentBoxInfoList"].size(), 8u);
    // The home reply carries the same list as the box itself, already with the bonus in it.
    EXPECT_EQ(home["homeMainInfo"]["presentBoxInfoList"], box["presentBoxInfoList"]);
    EXPECT_EQ(box["presentBoxInfoList"][0]["userID"], user.userID);
    // Hours left, rounded up; the entry's end stays on the server.
    EXPECT_EQ(box["presentBoxInfoList"][0]["timeLimit"], 720);
    // An entry with a shorter life than the 720 hours, or 30 days, of the others checked here.
    EXPECT_EQ(box["presentBoxInfoList"][3]["timeLimit"], 20);
    EXPECT_EQ(box["presentBoxInfoList"][7]["timeLimit"], 720);
    EXPECT_FALSE(box["presentBoxInfoList"][0].contains("limitEnd"));

    // 500 gold, 10 stones and 3 salves; 99 is in no box and is skipped.
    Json after = Post(user, "Game/PresentBox/ReceivePresent.php",
                      {{"PresentIDList[]", "1"},
                       {"PresentIDList[]", "2"},
                       {"PresentIDList[]", "3"},
                       {"PresentIDList[]", "99"}});
    ASSERT_EQ(after["Error"], 0);
    // Eight less the three received leaves five, and the first one left is number 4.
    ASSERT_EQ(after["presentBoxInfoList"].size(), 5u);
    EXPECT_EQ(after["presentBoxInfoList"][0]["presentID"], 4);
    EXPECT_EQ(after["receivePresentNum"], 3);
    EXPECT_EQ(after["isUnreceivedItemExist"], false);
    EXPECT_EQ(after["isUnreceivedMonsterExist"], false);
    // Gold and stones are counted in gm and rm, so the salves are the only item that changed: 5 +
    // 3 = 8.
    ASSERT_EQ(after["updatedPlayerItemInfoList"].size(), 1u);
    EXPECT_EQ(after["updatedPlayerItemInfoList"][0]["itemID"], 100001);
    EXPECT_EQ(after["updatedPlayerItemInfoList"][0]["num"], 8);  // a new player holds 5
    // A lower bound, since a new player already has some gold before the present is added.
    EXPECT_GE(after["gm"].get<int>(), 500);
    EXPECT_GE(after["rm"].get<int>(), 10);

    // The monster joins the four of a new player's box of 50; 99 more salves pass the maximum of
    // 99 and stay.
    Json kept = Post(user, "Game/PresentBox/ReceivePresent.php",
                     {{"PresentIDList[]", "6"}, {"PresentIDList[]", "7"}});
    // Two presents were asked for and only the monster fits: the 8 salves held and 99 more would
    // make 107. The reply is no error but says through isUnreceivedItemExist that an item was
    // left.
    EXPECT_EQ(kept["receivePresentNum"], 1);
    EXPECT_EQ(kept["isUnreceivedItemExist"], true);
    EXPECT_EQ(kept["isUnreceivedMonsterExist"], false);
    ASSERT_EQ(kept["updatedPlayerMonsterInfoList"].size(), 1u);
    EXPECT_EQ(kept["updatedPlayerMonsterInfoList"][0]["monsterID"], 1);
    // Numbers go on from the four monsters a new player has.
    EXPECT_EQ(kept["updatedPlayerMonsterInfoList"][0]["playerMonsterID"], 5);
    // Only the received monster left the box, so five became four.
    EXPECT_EQ(kept["presentBoxInfoList"].size(), 4u);

    Json again = Post(user, "Game/PresentBox/ReceivePresent.php", {{"PresentIDList[]", "1"}});
    EXPECT_EQ(again["presentBoxInfoList"].size(), 4u);
    // A present already taken is skipped like an unknown one, without an error and without paying
    // again. Only an id that is no number refuses the request.
    EXPECT_EQ(again["receivePresentNum"], 0);
    Json bad = Post(user, "Game/PresentBox/ReceivePresent.php", {{"PresentIDList[]", "x"}});
    EXPECT_EQ(bad["Error"], 103);
}

TEST_F(FeatureHandlersTest, AMissionRewardIsReceivedOnce) {
    LoggedInUser user = CreateAndLogin(m_Client);
    // A mission of no master, and the demo's first login mission before any login.
    EXPECT_EQ(Post(user, "Game/Mission/AchieveMission.php", {{"MissionID", "7"}})["Error"], 10001);
    // The mission exists but is not yet fulfilled, which has a code of its own; the home visit
    // below changes that.
    EXPECT_EQ(Post(user, "Game/Mission/AchieveMission.php", {{"MissionID", "101"}})["Error"], 10004);
    Post(user, "Game/Home/GetHomeMainInfo.php");  // the day's first visit counts a login
    EXPECT_EQ(Post(user, "Game/Mission/AchieveMission.php", {{"MissionID", "101"}})["Error"], 0);
    // A second try gets the same code as a mission that does not exist.
    EXPECT_EQ(Post(user, "Game/Mission/AchieveMission.php", {{"MissionID", "101"}})["Error"], 10001);
    Json home = Post(user, "Game/Home/GetHomeMainInfo.php");
    ASSERT_EQ(home["homeMainInfo"]["missionInfoList"].size(), 1u);
    EXPECT_EQ(home["homeMainInfo"]["missionInfoList"][0]["missionID"], 101);
    // The mission stays in the list after its reward was paid and is only marked as received.
    EXPECT_EQ(home["homeMainInfo"]["missionInfoList"][0]["isRewardReceived"], true);
}

TEST_F(FeatureHandlersTest, FriendRequestsReachTheOtherSideAndBecomeFriendsWhenAccepted) {
    LoggedInUser a = CreateAndLogin(m_Client);
    LoggedInUser b = CreateAndLogin(m_Client);
    // Form fields are text, so the ids are needed as strings for the requests and as numbers for
    // the comparisons.
    const std::string aID = std::to_string(a.userID), bID = std::to_string(b.userID);

    EXPECT_EQ(Post(a, "Game/Friend/RequestFriend.php", {{"RequestUserID", bID}})["result"], 0);
    EXPECT_EQ(Post(a, "Game/Friend/RequestFriend.php", {{"RequestUserID", bID}})["result"],
              3);  // already sent
    EXPECT_EQ(Post(a, "Game/Friend/RequestFriend.php", {{"RequestUserID", aID}})["Error"], 103);  // oneself
    // An id that belongs to nobody is refused with the same code as one's own.
    EXPECT_EQ(Post(a, "Game/Friend/RequestFriend.php", {{"RequestUserID", "999999"}})["Error"], 103);

    Json theirs = Post(b, "Game/Friend/GetFriendRequestList.php");
    ASSERT_EQ(theirs["friendRequestTheirs"].size(), 1u);
    EXPECT_EQ(theirs["friendRequestTheirs"][0]["userID"], a.userID);
    // The home reply shows waiting requests too, so the player learns of them without opening the
    // friend list.
    EXPECT_EQ(Post(b, "Game/Home/GetHomeMainInfo.php")["homeMainInfo"]["friendRequestTheirs"].size(), 1u);
    EXPECT_EQ(Post(a, "Game/Friend/GetFriendRequestList.php")["friendRequestMine"].size(), 1u);

    Json accepted = Post(b, "Game/Friend/AcceptFriendRequest.php", {{"RequestUserID", aID}});
    EXPECT_EQ(accepted["errorCode"], 0);
    EXPECT_TRUE(accepted["friendRequestTheirs"].empty());
    // Accepting took the request away, so a second try finds none and reports it in errorCode.
    EXPECT_EQ(Post(b, "Game/Friend/AcceptFriendRequest.php", {{"RequestUserID", aID}})["errorCode"], 1);
    // One acceptance by b makes the friendship on both sides: a's list has b without a further
    // step.
    EXPECT_EQ(Post(a, "Game/Friend/GetFriendList.php")["friendList"][0]["userID"], b.userID);

    // The & would split the form if it were not encoded, so it must come back within the comment.
    EXPECT_EQ(Post(b, "Game/Friend/UpdateFriendComment.php", {{"Comment", "よろしく & ね"}})["comment"],
              "よろしく & ね");
    // The comment was changed after the two became friends and still shows in a's list, so the
    // list is not a copy from the time of accepting.
    EXPECT_EQ(Post(a, "Game/Friend/GetFriendList.php")["friendList"][0]["comment"], "よろしく & ね");

    Json removed = Post(a, "Game/Friend/RemoveFriend.php", {{"FriendUserID", bID}});
    EXPECT_TRUE(removed["friendList"].empty());
    // Removing is mutual as well: a removed b, and b's list is empty too.
    EXPECT_TRUE(Post(b, "Game/Friend/GetFriendList.php")["friendList"].empty());
}

TEST_F(FeatureHandlersTest, RefusedAndWithdrawnRequestsLeaveBothSides) {
    LoggedInUser a = CreateAndLogin(m_Client);
    LoggedInUser b = CreateAndLogin(m_Client);
    LoggedInUser c = CreateAndLogin(m_Client);
    Post(a, "Game/Friend/RequestFriend.php", {{"RequestUserID", std::to_string(c.userID)}});
    Post(b, "Game/Friend/RequestFriend.php", {{"RequestUserID", std::to_string(c.userID)}});
    ASSERT_EQ(Post(c, "Game/Friend/GetFriendRequestList.php")["friendRequestTheirs"].size(), 2u);
    // The field is repeated once per user, so one request refuses both a and b.
    Json refused =
        Post(c, "Game/Friend/RefuseFriendRequest_Array.php",
             {{"ReqUserID[]", std::to_string(a.userID)}, {"ReqUserID[]", std::to_string(b.userID)}});
    EXPECT_TRUE(refused["friendRequestTheirs"].empty());
    EXPECT_TRUE(Post(a, "Game/Friend/GetFriendRequestList.php")["friendRequestMine"].empty());

    // The refusal leaves nothing that blocks a new request, and this one gives a something to
    // withdraw.
    Post(a, "Game/Friend/RequestFriend.php", {{"RequestUserID", std::to_string(c.userID)}});
    Json withdrawn =
        Post(a, "Game/Friend/WithdrawFriendRequest.php", {{"ToUserID", std::to_string(c.userID)}});
    EXPECT_TRUE(withdrawn["friendRequestMine"].empty());
    // The withdrawal must also clear the receiver's list, not just the sender's own.
    EXPECT_TRUE(Post(c, "Game/Friend/GetFriendRequestList.php")["friendRequestTheirs"].empty());
}

TEST_F(FeatureHandlersTest, PurchasesAndSummonsPayAndAreKept) {
    LoggedInUser user = CreateAndLogin(m_Client);
    // BuyNum stands last because the test later removes it with pop_back. The cost is price times
    // BuyNum, 300 * 2 = 600.
    ServerClient::Fields buy = {{"Category", "1"}, {"SyouhinID", "5"},  {"BuyDate", "01/01/0001 00:00:00"},
                                {"Price", "300"},  {"Num", "1"},        {"Sale", "0"},
                                {"ID", "8"},       {"PurchaseID", "p"}, {"BuyNum", "2"}};
    EXPECT_EQ(Post(user, "Game/Shop/BuyGoldShopItem.php", buy)["Error"], 0);      // 1000 - 600 gold
    // The first purchase left 400 gold, less than the 600 needed again.
    EXPECT_EQ(Post(user, "Game/Shop/BuyGoldShopItem.php", buy)["Error"], 10003);  // too little gold
    Json purchases = Post(user, "Game/Player/GetPlayerGoldShopInfo.php");
    // One entry shows that the refused purchase was not recorded.
    ASSERT_EQ(purchases["info"].size(), 1u);
    EXPECT_EQ(purchases["info"][0]["SyouhinID"], 5);
    EXPECT_EQ(purchases["info"][0]["BuyNum"], 2);
    buy.pop_back();
    // Without BuyNum the request is malformed, which is reported as 103 although gold is short as
    // well.
    EXPECT_EQ(Post(user, "Game/Shop/BuyGoldShopItem.php", buy)["Error"], 103);

    // No stones yet: nothing is summoned. The present box holds 10, two single summons of shop 1.
    // Shop 1's summon has no pick-ups, so no week.
    const std::string summon = R"({"summonID":1,"summonCount":1,"weekIndex":-1})";
    EXPECT_EQ(Post(user, "Game/Summon/Summon.php", {{"Request", summon}})["Error"], 40007);
    // Present 2 holds the 10 stones, enough for two summons at 5 each. The third one below must
    // therefore fail again.
    Post(user, "Game/PresentBox/ReceivePresent.php", {{"PresentIDList[]", "2"}});
    Json won = Post(user, "Game/Summon/Summon.php", {{"Request", summon}});
    ASSERT_EQ(won["Error"], 0);
    ASSERT_EQ(won["addPlayerMonsterInfoList"].size(), 1u);
    Json again = Post(user, "Game/Summon/Summon.php", {{"Request", summon}});
    ASSERT_EQ(again["Error"], 0);
    EXPECT_EQ(Post(user, "Game/Summon/Summon.php", {{"Request", summon}})["Error"], 40007);
    // Numbered on from the monsters the record holds.
    int first = won["addPlayerMonsterInfoList"][0]["playerMonsterID"];
    EXPECT_GE(first, 1);
    // The second summon counts on from the first, so the first monster was really stored in the
    // record.
    EXPECT_EQ(again["addPlayerMonsterInfoList"][0]["playerMonsterID"], first + 1);
    // The prize shown to the player and the monster added to the record must be the same.
    EXPECT_EQ(again["winPrizeInfoList"][0]["monsterID"], again["addPlayerMonsterInfoList"][0]["monsterID"]);
    // Valid JSON that is not an object is refused as malformed.
    EXPECT_EQ(Post(user, "Game/Summon/Summon.php", {{"Request", "[1]"}})["Error"], 103);
    // The player has no stones left, yet the code is 103 and not 40007: the request is checked
    // before the payment.
    EXPECT_EQ(Post(user, "Game/Summon/Summon.php",
                   {{"Request", R"({"summonID":1,"summonCount":2,"weekIndex":0})"}})["Error"],
              103);  // only 1 and 11 are sold

    // A new player holds no stones: the continue is refused with the not-enough code.
    EXPECT_EQ(Post(user, "Game/Battle/ContinueBattle.php", {{"QuestID", "3"}})["Error"], 40007);
}

TEST_F(FeatureHandlersTest, FarmRequestsNeedAFarmOfThePlayer) {
    LoggedInUser user = CreateAndLogin(m_Client);
    // A new player has no farm until the character is made.
    EXPECT_EQ(Post(user, "Game/Farm/HarvestFarmPlant.php", {{"FarmID", "1"}})["Error"], 10001);
    // Here no FarmID is sent at all, so the request is malformed, whereas the harvest above names
    // a farm the player lacks.
    EXPECT_EQ(Post(user, "Game/Farm/ExpandFarmSize.php", {})["Error"], 103);
    EXPECT_EQ(Post(user, "Game/Farm/UpdateFarmPlant.php",
                   {{"FarmID", "1"},
                    {"ItemID", "100000"},
                    {"Num", "0"},
                    {"LocalPlantTime", "2017-03-05 14:07:09"}})["Error"],
              103);
}

TEST_F(FeatureHandlersTest, HomeRequestsCheckTheirFields) {
    LoggedInUser user = CreateAndLogin(m_Client);
    struct Case {
        const char* path;
        ServerClient::Fields fields;
        int error;
    };
    // A latitude of 95 lies beyond the 90 degrees there are, and nan is not taken as a longitude.
    // Val is accepted as 0 and refused as 2. The BP recovery is well formed and fails only for
    // want of stones.
    const Case cases[] = {
        {"Game/Home/SetReviewReqDone.php", {{"Val", "0"}}, 0},
        {"Game/Home/SetReviewReqDone.php", {{"Val", "2"}}, 103},
        {"Game/Home/UpdateLocation.php", {{"lati", "35.68949"}, {"longi", "139.6917"}}, 0},
        {"Game/Home/UpdateLocation.php", {{"lati", "95"}, {"longi", "139.6917"}}, 103},
        {"Game/Home/UpdateLocation.php", {{"lati", "1E-05"}, {"longi", "nan"}}, 103},
        {"Game/Home/SetTutorialPlayed.php", {{"ID", "4"}}, 0},
        {"Game/Home/SetTutorialPlayed.php", {}, 103},
        {"Game/Home/RecoverPlayerBP.php", {}, 40007},  // too few stones
        {"Game/User/ChangePassword.php", {{"Request", "not json"}}, 103},
    };
    // The cases run in order on one user, so what the accepted ones store is still there for the
    // check below.
    for (const Case& c : cases) EXPECT_EQ(Post(user, c.path, c.fields)["Error"], c.error) << c.path;
    // Tutorial 4 was stored by the accepted case, and the refused one without an ID put nothing
    // ahead of it.
    EXPECT_EQ(Post(user, "Game/Home/GetHomeMainInfo.php")["homeMainInfo"]["tutorialPlayedList"][0]["ID"], 4);
}

}  // namespace

namespace {

TEST_F(FeatureHandlersTest, TheGamePagesAreServedAndNothingElseUnderThem) {
    // Pages are posted without the v1/ prefix, and a user id that was never logged in here is
    // enough.
    auto page = m_Client.Post("html/Game/legal/gacha.php", ServerClient::Fields{{"UID", "1"}});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("召喚の提供割合"), std::string::npos);
    // The first path leads back into the same folder but is not resolved, and a folder without a
    // file name has no page either.
    for (const char* path :
         {"html/Game/../Game/faq/index.php", "html/Game/legal/missing.php", "html/Game/"}) {
        auto missing = m_Client.Post(path, {});
        ASSERT_TRUE(missing) << path;
        EXPECT_EQ(missing->status, 404) << path;
    }
}

}  // namespace
