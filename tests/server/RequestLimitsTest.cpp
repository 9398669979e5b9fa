// What a request cannot do to the devserver: apply twice, overflow a number, send a body without
// end, starve other requests by holding connections, or forge lines of the log.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ServerClient.h"
#include "server/ServerLog.h"
#include "support/ConnectionCrowd.h"
#include "support/DevServer.h"

namespace {

using Json = nlohmann::json;

class RequestLimitsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start());
    }
    static void TearDownTestSuite() { s_Server.reset(); }
    void TearDown() override { s_Server->ClearFaults(); }

    static ServerClient::Fields With(const LoggedInUser& user, ServerClient::Fields fields) {
        for (auto& field : user.Common()) fields.push_back(field);
        return fields;
    }
    Json Post(const LoggedInUser& user, const std::string& path, ServerClient::Fields fields = {}) {
        return m_Client.PostJson("v1/" + path, With(user, std::move(fields)));
    }
    Json Player(const LoggedInUser& user) {
        return Post(user, "Game/Player/GetPlayerInfo.php")["playerInfo"];
    }
    // Ten stones from the present box, as a new player's first home visit leaves them there.
    void GiveStones(const LoggedInUser& user) {
        Post(user, "Game/Home/GetHomeMainInfo.php");
        Post(user, "Game/PresentBox/ReceivePresent.php", {{"PresentIDList[]", "2"}});
        ASSERT_EQ(Player(user)["rm"], 10);
    }

    static inline std::unique_ptr<DevServer> s_Server;
    ServerClient m_Client{*s_Server};
};

const ServerClient::Fields c_buy = {
    {"Category", "1"}, {"SyouhinID", "5"},  {"BuyDate", "01/01/0001 00:00:00"},
    {"Price", "300"},  {"Num", "1"},        {"Sale", "0"},
    {"ID", "8"},       {"PurchaseID", "p"}, {"BuyNum", "1"}};

TEST_F(RequestLimitsTest, ARequestPostedAgainUnchangedIsAnsweredWithoutApplyingItTwice) {
    LoggedInUser user = CreateAndLogin(m_Client);
    ASSERT_EQ(Player(user)["gm"], 1000);

    // The answer is lost after the purchase was made; the same request posted again (as a transfer
    // library re-sends it) gets the first reply and costs nothing more.
    s_Server->SetFaults({{"Game/Shop/BuyGoldShopItem.php", {{"fault", "dropreply"}, {"once", true}}}});
    auto lost = m_Client.Post("v1/Game/Shop/BuyGoldShopItem.php", With(user, c_buy));
    EXPECT_FALSE(lost) << "the answer came through: " << lost->body;
    Json again = m_Client.PostJson("v1/Game/Shop/BuyGoldShopItem.php", With(user, c_buy));
    EXPECT_EQ(again["Error"], 0);
    // That answer got through: the same purchase once more is the player's second, alike to the
    // byte (the nonce is the login's), and is charged.
    Json second = m_Client.PostJson("v1/Game/Shop/BuyGoldShopItem.php", With(user, c_buy));
    EXPECT_EQ(second["Error"], 0);
    EXPECT_EQ(Player(user)["gm"], 400);
    EXPECT_EQ(Post(user, "Game/Player/GetPlayerGoldShopInfo.php")["info"].size(), 2u);
    const std::string log = s_Server->Log();
    const std::string repeated =
        "repeated request to Game/Shop/BuyGoldShopItem.php answered with its first reply";
    ASSERT_NE(log.find(repeated), std::string::npos);
    EXPECT_EQ(log.find(repeated, log.find(repeated) + 1), std::string::npos) << "answered from there twice";

    // With another request in between, the same purchase is a new one; and a repeat whose answer
    // was delivered is applied again (a player may buy twice), here refused for too little gold.
    EXPECT_EQ(Post(user, "Game/Shop/BuyGoldShopItem.php", c_buy)["Error"], 0);
    EXPECT_EQ(Post(user, "Game/Shop/BuyGoldShopItem.php", c_buy)["Error"], 10003);
    EXPECT_EQ(Player(user)["gm"], 100);

    // Another user's identical request is its own.
    LoggedInUser other = CreateAndLogin(m_Client);
    EXPECT_EQ(Post(other, "Game/Shop/BuyGoldShopItem.php", c_buy)["Error"], 0);
    EXPECT_EQ(Player(other)["gm"], 700);
}

TEST_F(RequestLimitsTest, NumbersBeyondThirtyTwoBitsAreRefusedNotWrapped) {
    LoggedInUser user = CreateAndLogin(m_Client);
    GiveStones(user);
    struct Case {
        const char* request;
        int error;
    };
    const Case summons[] = {
        {R"({"summonID":1,"summonCount":4294967298,"weekIndex":0})", 103},   // 2 in 32 bits
        {R"({"summonID":1,"summonCount":-4294967294,"weekIndex":0})", 103},  // 2 in 32 bits
        {R"({"summonID":4294967297,"summonCount":1,"weekIndex":0})", 103},
        {R"({"summonID":1,"summonCount":18446744073709551615,"weekIndex":0})", 103},
        {R"({"summonID":1,"summonCount":1e300,"weekIndex":0})", 103},
    };
    for (const Case& c : summons)
        EXPECT_EQ(Post(user, "Game/Summon/Summon.php", {{"Request", c.request}})["Error"], c.error)
            << c.request;
    EXPECT_EQ(Player(user)["rm"], 10);
    // The highest id names no summon: nothing is paid. Two single summons of shop 1 spend all.
    EXPECT_EQ(Post(user, "Game/Summon/Summon.php",
                   {{"Request", R"({"summonID":2147483647,"summonCount":1,"weekIndex":-1})"}})["Error"],
              10001);
    EXPECT_EQ(Player(user)["rm"], 10);
    const std::string single = R"({"summonID":1,"summonCount":1,"weekIndex":-1})";
    for (int i = 0; i < 2; ++i) {
        Json won = Post(user, "Game/Summon/Summon.php", {{"Request", single}});
        EXPECT_EQ(won["Error"], 0);
        EXPECT_EQ(won["addPlayerMonsterInfoList"].size(), 1u);
    }
    EXPECT_EQ(Player(user)["rm"], 0);

    const struct {
        const char* path;
        ServerClient::Fields fields;
    } forms[] = {
        {"Game/Shop/BuyGoldShopItem.php",
         {{"Category", "1"},
          {"SyouhinID", "5"},
          {"BuyDate", "x"},
          {"Price", "4294967596"},
          {"Num", "1"},
          {"Sale", "0"},
          {"ID", "8"},
          {"PurchaseID", "p"},
          {"BuyNum", "1"}}},
        {"Game/Player/SellItem.php", {{"ItemID", "100001"}, {"ItemNum", "4294967297"}}},
        {"Game/Farm/AddManureNormal.php", {{"FarmID", "1"}, {"Num", "99999999999999999999"}}},
    };
    for (const auto& f : forms) EXPECT_EQ(Post(user, f.path, f.fields)["Error"], 103) << f.path;
    EXPECT_EQ(Player(user)["gm"], 1000);
}

TEST_F(RequestLimitsTest, BodiesPastTheLimitAreRefused) {
    LoggedInUser user = CreateAndLogin(m_Client);
    // A quest finish with a whole result passes 8 KB; such forms are taken.
    const std::string result(40 * 1024, 'r');
    Json echo = Post(user, "Test/Echo.php", {{"Request", result}});
    ASSERT_EQ(echo["Error"], 0);
    EXPECT_EQ(echo["fields"][0][1], result);

    auto huge = m_Client.PostBody("v1/Test/Echo.php", "Request=" + std::string(300 * 1024, 'x'));
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
    auto download =
        m_Client.PostBody("res/android/Motion/adbd_ac.asb", "abc=def&pad=" + std::string(100, 'p'));
    ASSERT_TRUE(download);
    EXPECT_EQ(download->status, 413);
    auto plain = m_Client.PostBody("res/android/Motion/adbd_ac.asb", "abc=def");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->status, 200);
}

TEST_F(RequestLimitsTest, IdleConnectionsDoNotKeepARequestWaiting) {
    // More connections than the client ever opens (and than the server once had workers),
    // connected and silent.
    std::vector<int> idle;
    for (int i = 0; i < 40; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(s_Server->Port()));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        idle.push_back(fd);
    }
    // Well inside the time the server gives a silent connection.
    ServerClient quick(*s_Server, 2);
    LoggedInUser user = CreateAndLogin(quick);
    EXPECT_EQ(quick.PostJson("v1/Test/Echo.php", user.Common())["Error"], 0);
    for (int fd : idle) ::close(fd);
}

TEST_F(RequestLimitsTest, SlowSendersBeyondTheWorkersNeitherStarveRequestsNorOutliveTheirDeadline) {
    // More senders than workers, each sending its request's head a line a second: no single read
    // ever waits long, only the whole request is late.
    ConnectionCrowd crowd(s_Server->Port(), 200, 150, std::chrono::seconds(1));
    ASSERT_TRUE(crowd.WaitUntilFull(std::chrono::seconds(30)));
    ServerClient client(*s_Server, 10);
    LoggedInUser user = CreateAndLogin(client);
    EXPECT_EQ(client.PostJson("v1/Test/Echo.php", user.Common())["Error"], 0);
    EXPECT_GT(crowd.OpenSlow(), 128);  // more than there are workers, all the while

    // The server cuts each sender at its request's deadline, though it keeps sending.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (crowd.Closed() < 350 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_GE(crowd.Closed(), 350);
    EXPECT_EQ(client.PostJson("v1/Test/Echo.php", user.Common())["Error"], 0);
}

TEST_F(RequestLimitsTest, RequestPathsAreLoggedEscaped) {
    const std::string forged = "v1/Game/%0D%0A12:00:00 FORGED line%1B[2J%E2%80%A8%C2%9B.php";
    auto reply = m_Client.PostBody(forged, "");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 404);
    const std::string log = s_Server->Log();
    EXPECT_NE(
        log.find(
            "/appli/qz3/v1/Game/\\x0d\\x0a12:00:00 FORGED line\\x1b[2J\\xe2\\x80\\xa8\\xc2\\x9b.php 404"),
        std::string::npos)
        << log;
    EXPECT_EQ(log.find("\n12:00:00 FORGED"), std::string::npos);
    EXPECT_EQ(log.find('\x1b'), std::string::npos);
}

TEST(ServerLogEscape, KeepsTextAndEscapesWhatCouldForgeALine) {
    const std::pair<std::string, std::string> cases[] = {
        {"POST /appli/qz3/v1/Game/Login.php 200", "POST /appli/qz3/v1/Game/Login.php 200"},
        {"本日メンテナンス中です", "本日メンテナンス中です"},
        {"a\r\nb", "a\\x0d\\x0ab"},
        {"tab\there", "tab\\x09here"},
        {"back\\slash", "back\\x5cslash"},
        {"\x7f", "\\x7f"},
        {"\xc2\x85", "\\xc2\\x85"},           // next line, C1
        {"\xe2\x80\xa9", "\\xe2\\x80\\xa9"},  // paragraph separator
        {"\xff\xfe", "\\xff\\xfe"},           // no UTF-8
        {"\xe3\x81", "\\xe3\\x81"},           // cut off
        {"\xc0\xaf", "\\xc0\\xaf"},           // overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
        {std::string("nul\0byte", 8), "nul\\x00byte"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(ServerLog::Escape(text), escaped) << escaped;
}

}  // namespace
