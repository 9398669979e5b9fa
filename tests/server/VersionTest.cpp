/*
 * The tests write a versions file, start a DevServer on it and ask over its game endpoints which
 * versions it announces and whether it serves a client holding a given master version. Files are
 * rewritten while the server runs, and the next request is expected to follow them without a
 * restart. The fixture changes the version by hand, while the last test changes a master set and
 * expects the number to rise by itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "server/ServerClient.h"
#include "support/DevServer.h"

namespace {

class VersionTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Versions = m_Server.DataDir().parent_path() / "versions.json";
        // Written before the start, because the server is given this path on its command line.
        WriteVersions(3, 5);
        // The ServerCheck test expects this minimum, 2, back as verApp.
        ASSERT_TRUE(m_Server.Start({"--versions", m_Versions.string(), "--min-server-ver", "2"}));
    }
    void WriteVersions(int master, int file) {
        std::filesystem::create_directories(m_Versions.parent_path());
        // The temporary stream closes at the end of the statement, so the whole file is on disk
        // when the method returns; opening it again replaces the old content.
        std::ofstream(m_Versions)
            << nlohmann::json{{"verMaster", master},
                              {"verFile", file},
                              {"asbList", {"monster/m0030.asb"}},
                              {"fileList", nlohmann::json::array()},
                              {"urls", {"https://store.example/app", "https://store.example/r"}}}
                   .dump();
    }
    DevServer m_Server;
    std::filesystem::path m_Versions;
};

TEST_F(VersionTest, ServerCheckAnnouncesTheVersionsAndLinks) {
    ServerClient client(m_Server);
    auto reply =
        client.PostJson("v2/Game/Version/ServerCheck.php", {{"Request", "0.5"}, {"Platform", "android"}});
    ASSERT_TRUE(reply.is_object()) << reply.dump();
    EXPECT_EQ(reply["Error"], 0);
    EXPECT_EQ(reply["verMaster"], 3);
    EXPECT_EQ(reply["verFile"], 5);
    EXPECT_EQ(reply["verApp"], 2);
    EXPECT_EQ(reply["asbList"][0], "monster/m0030.asb");
    EXPECT_EQ(reply["urls"].size(), 2u);
}

TEST_F(VersionTest, MasterSetsComeFromTheDemoDataAndStaleVersionsAreTurnedAway) {
    ServerClient client(m_Server);
    LoggedInUser user = CreateAndLogin(client);
    ASSERT_NE(user.userID, 0);
    ServerClient::Fields fields = {{"Request", "0.25"}};
    // These match the fixture: minimum server version 2, verFile 5 and verMaster 3, so the first
    // request is served.
    for (auto& f : user.Common(2, 5, 3)) fields.push_back(f);
    auto items = client.PostJson("v2/Game/Version/GetMastItemInfo.php", fields);
    ASSERT_TRUE(items.is_object());
    EXPECT_TRUE(items.contains("itemMasterInfoList"));

    // The master data moves on while the client holds version 3.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    WriteVersions(4, 5);
    // The same fields are sent again, so only the file's step from 3 to 4 can cause the refusal.
    // Post is used because the refusal is plain text, not JSON.
    auto stale = client.Post("v2/Game/Version/GetMastItemInfo.php", fields);
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->body, "game_server_error^master_ver");
}

// The master sets of a devdata folder of the test's own change under a running server.
TEST(MasterVersionTest, ChangedMasterSetsRaiseTheMasterVersionSoDevicesFetchThem) {
    DevServer server;
    const auto root = server.DataDir().parent_path();
    const auto devdata = root / "devdata";
    std::filesystem::create_directories(root);
    // A real copy, so the append to Item.json below leaves the source tree's file alone.
    std::filesystem::copy(std::filesystem::path(VANDREL_SOURCE_DIR) / "devdata", devdata,
                          std::filesystem::copy_options::recursive);
    const auto versions = root / "versions.json";
    std::ofstream(versions) << nlohmann::json{{"verMaster", 3}, {"verFile", 5}}.dump();
    ASSERT_TRUE(server.Start({"--devdata", devdata.string(), "--versions", versions.string()}));
    // Each call asks through a new client; a reply object without verMaster gives -1, which
    // matches no expected version.
    auto check = [&] {
        ServerClient client(server);
        return client
            .PostJson("v1/Game/Version/ServerCheck.php", {{"Request", "0.5"}, {"Platform", "android"}})
            .value("verMaster", -1);
    };
    // Sets seen first keep the file's version; an unchanged file keeps it.
    EXPECT_EQ(check(), 3);
    EXPECT_EQ(check(), 3);

    // A regeneration changes a set: one more, and a device still on 3 is told to fetch.
    {
        // The inner scope closes the stream before the next check. The added newline changes the
        // file's bytes but not its JSON content.
        std::ofstream item(devdata / "master" / "Item.json", std::ios::app);
        item << "\n";
    }
    EXPECT_EQ(check(), 4);
    ServerClient client(server);
    LoggedInUser user = CreateAndLogin(client);
    ServerClient::Fields fields = {{"Request", "0.25"}};
    for (auto& f : user.Common(1, 5, 3)) fields.push_back(f);
    auto stale = client.Post("v1/Game/Version/GetMastItemInfo.php", fields);
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->body, "game_server_error^master_ver");

    // The version the sets were given outlives a restart; a version raised by hand still counts.
    server.Stop();
    // The test has not touched the versions file, which it wrote with 3, so the 4 must come from
    // what the server kept.
    ASSERT_TRUE(server.Start({"--devdata", devdata.string(), "--versions", versions.string()}));
    EXPECT_EQ(check(), 4);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ofstream(versions) << nlohmann::json{{"verMaster", 9}, {"verFile", 5}}.dump();
    // The file's 9 is announced as it stands, with nothing added for the earlier change of a set.
    EXPECT_EQ(check(), 9);
}

}  // namespace
