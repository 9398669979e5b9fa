// What the devserver keeps of one player for the friends who look at it: the last login the
// friend lists show, and the vermin on the player's farms that a friend may exterminate.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "server/ServerClient.h"
#include "support/DevData.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kFeed = 200003;        // 45 minutes a plant
constexpr int kRewardItem = 200001;  // the demo's thanks for exterminating

// New players with two farms and feed to plant.
class FriendStateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_DevData = fs::temp_directory_path() /
                    engine::Format("vandrel-friendstate-{0}", static_cast<int>(::getpid()));
        fs::remove_all(s_DevData);
        fs::create_directories(s_DevData / "player");
        const fs::path repo = fs::path(VANDREL_SOURCE_DIR) / "devdata";
        fs::create_directory_symlink(repo / "master", s_DevData / "master");
        fs::create_directory_symlink(repo / "replies", s_DevData / "replies");
        if (fs::exists(repo / "version.json"))
            fs::copy_file(repo / "version.json", s_DevData / "version.json");
        Json player = Json::parse(ReadDevData("player/NewPlayer.json"));
        for (int farmID : {1, 2})
            player["farmList"].push_back({{"farmID", farmID}, {"isRelease", true}, {"farmRank", 1}});
        player["itemList"].push_back({{"playerID", 0}, {"itemID", kFeed}, {"num", 40}});
        std::ofstream(s_DevData / "player" / "NewPlayer.json") << player.dump(1);
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string(), "--seed", "11"}));
    }
    static void TearDownTestSuite() {
        s_Server.reset();
        fs::remove_all(s_DevData);
    }
    void TearDown() override { s_Server->SetClockShift(0); }

    Json Post(const LoggedInUser& user, const std::string& path, ServerClient::Fields fields = {}) {
        for (auto& field : user.Common()) fields.push_back(field);
        return m_Client.PostJson("v1/" + path, fields);
    }
    void BeFriends(const LoggedInUser& a, const LoggedInUser& b) {
        ASSERT_EQ(
            Post(a, "Game/Friend/RequestFriend.php", {{"RequestUserID", std::to_string(b.userID)}})["result"],
            0);
        ASSERT_EQ(Post(b, "Game/Friend/AcceptFriendRequest.php",
                       {{"RequestUserID", std::to_string(a.userID)}})["Error"],
                  0);
    }
    // The one friend of `viewer`, as the friend list shows it.
    Json OnlyFriend(const LoggedInUser& viewer) {
        const Json list = Post(viewer, "Game/Friend/GetFriendList.php")["friendList"];
        EXPECT_EQ(list.size(), 1u);
        return list.empty() ? Json::object() : list[0];
    }
    Json Erase(const LoggedInUser& helper, const LoggedInUser& owner) {
        return Post(helper, "Game/Friend/FriendVerminErase.php",
                    {{"FriendID", std::to_string(owner.userID)}});
    }
    Json Player(const LoggedInUser& user) { return Post(user, "Game/Player/GetPlayerInfo.php"); }
    int Held(const LoggedInUser& user, int itemID) {
        const Json player = Player(user);
        for (const Json& item : player["playerItemInfoList"])
            if (item["itemID"] == itemID) return item["num"];
        return 0;
    }
    Json Farm(const LoggedInUser& user, int farmID) {
        const Json player = Player(user);
        for (const Json& farm : player["playerFarmInfoList"])
            if (farm["farmID"] == farmID) return farm;
        return Json::object();
    }

    static inline fs::path s_DevData;
    static inline std::unique_ptr<DevServer> s_Server;
    ServerClient m_Client{*s_Server};
};

// The login stamps the time; the player's later requests leave it.
TEST_F(FriendStateTest, TheLastLoginFriendsSeeIsTheLogin) {
    LoggedInUser viewer = CreateAndLogin(m_Client), player = CreateAndLogin(m_Client);
    BeFriends(viewer, player);
    s_Server->SetClockTo(engine::DateTime(2026, 12, 19, 9, 0, 0));
    Json login = m_Client.PostJson("v1/Game/Login.php", {{"UUID", player.uuid}, {"Platform", "android"}});
    ASSERT_EQ(login["Error"], 0);
    player.nonce = login["Nonce"];
    s_Server->SetClockTo(engine::DateTime(2026, 12, 19, 12, 0, 0));
    ASSERT_EQ(Post(player, "Game/Friend/GetFriendList.php")["Error"], 0);
    EXPECT_EQ(OnlyFriend(viewer)["lastLoginTime"].get<std::string>().substr(0, 15), "2026-12-19 09:0");
}

// Vermin that have come on a friend's growing farm are exterminated once: the farm then grows well
// and names its helper, and the helper is thanked once a game day (later help that day stands,
// answered 10001). Not a friend, not come yet, or nothing left: 10000.
TEST_F(FriendStateTest, AFriendExterminatesComeVerminAndIsThankedOnceADay) {
    LoggedInUser owner = CreateAndLogin(m_Client), helper = CreateAndLogin(m_Client),
                 stranger = CreateAndLogin(m_Client);
    BeFriends(helper, owner);
    // The seeded server gives vermin to some plantings: plant both farms (harvesting a day later)
    // until both have them. The server's clock only moves forward.
    std::map<int, engine::DateTime> comes;
    int shift = 0;
    for (int round = 0; round < 20 && comes.size() < 2; ++round) {
        if (round > 0) {
            s_Server->SetClockShift(shift += 24 * 3600);
            for (int farmID : {1, 2})
                Post(owner, "Game/Farm/HarvestFarmPlant.php", {{"FarmID", std::to_string(farmID)}});
        }
        comes.clear();
        for (int farmID : {1, 2}) {
            Json planted = Post(owner, "Game/Farm/UpdateFarmPlant.php",
                                {{"FarmID", std::to_string(farmID)},
                                 {"ItemID", std::to_string(kFeed)},
                                 {"Num", "1"},
                                 {"LocalPlantTime", "2026-12-19 09:00:00"}});
            ASSERT_EQ(planted["Error"], 0) << planted.dump();
            if (planted["verminData"]["hasVermin"] == true)
                comes[farmID] = *engine::DateTime::ParseExact(
                    planted["verminData"]["verminAppearTime"].get<std::string>(), "yyyy-MM-dd HH:mm:ss");
        }
    }
    ASSERT_EQ(comes.size(), 2u);
    EXPECT_EQ(Erase(helper, owner)["Error"], 10000);  // not come yet
    EXPECT_EQ(OnlyFriend(helper)["vermin"], 0);

    s_Server->SetClockTo(std::max(comes[1], comes[2]).AddSeconds(5));
    EXPECT_EQ(OnlyFriend(helper)["vermin"], 2);
    EXPECT_EQ(Erase(stranger, owner)["Error"], 10000);
    EXPECT_EQ(Erase(helper, helper)["Error"], 103);
    const int held = Held(helper, kRewardItem);

    Json thanked = Erase(helper, owner);
    ASSERT_EQ(thanked["Error"], 0) << thanked.dump();
    EXPECT_EQ(thanked["incentiveData"]["ItemID"], kRewardItem);
    EXPECT_EQ(thanked["incentiveData"]["ItemNum"], 2);
    EXPECT_EQ(Held(helper, kRewardItem), held + 2);
    EXPECT_EQ(Farm(owner, 1)["plantCondition"], 3);  // good
    EXPECT_EQ(Farm(owner, 1)["friendVermin"], helper.userID);
    EXPECT_EQ(OnlyFriend(helper)["vermin"], 1);

    EXPECT_EQ(Erase(helper, owner)["Error"], 10001);  // the second farm: no thanks today
    EXPECT_EQ(Farm(owner, 2)["plantCondition"], 3);
    EXPECT_EQ(Held(helper, kRewardItem), held + 2);
    EXPECT_EQ(OnlyFriend(helper)["vermin"], 0);
    EXPECT_EQ(Erase(helper, owner)["Error"], 10000);  // nothing left
}

}  // namespace
