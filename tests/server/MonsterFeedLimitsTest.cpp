// The feed limits the devserver keeps, from a new player whose monster already stands at them.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/text/Format.h"
#include "server/ServerClient.h"
#include "support/DevData.h"

namespace {

namespace fs = std::filesystem;

// Monster 1 of the new player becomes a ヒナツバメ (no aptitude for fang techniques) holding
// 火花はじき (151) at level 10 in slot 0, with 45 status feeds taken. Monster 2, of the same form,
// keeps the form's locked base skill (110) in slot 0.
class MonsterFeedLimitsTest : public ::testing::Test {
protected:
    // The limits are reached by editing the new player's file before the server starts. A user
    // created afterwards then stands at them from the first request, with no feeding needed to get
    // there.
    void SetUp() override {
        // The process ID keeps test programs that run side by side out of each other's directory.
        // What an earlier run with the same ID left behind is removed first.
        m_DevData = fs::temp_directory_path() /
                    engine::Format("vandrel-feedlimits-{0}", static_cast<int>(::getpid()));
        fs::remove_all(m_DevData);
        fs::create_directories(m_DevData / "player");
        const fs::path repo = fs::path(VANDREL_SOURCE_DIR) / "devdata";
        // The master data is only linked. Removing the directory in TearDown deletes the link and
        // leaves the repository's files alone.
        fs::create_directory_symlink(repo / "master", m_DevData / "master");
        if (fs::exists(repo / "version.json"))
            fs::copy_file(repo / "version.json", m_DevData / "version.json");
        nlohmann::json player = nlohmann::json::parse(ReadDevData("player/NewPlayer.json"));
        nlohmann::json& monster = player["monsterList"][0];
        monster["monsterID"] = 37;
        monster["activeSkillIDList"] = {151, 201, -1, -1, -1, -1};
        monster["activeSkillLevelList"] = {10, 1, 1, 1, 1, 1};
        // The limit the cases show is 50: from 45, six more are refused and five pass.
        monster["feedEffectStatusAddCount"] = 45;
        nlohmann::json& locked = player["monsterList"][1];
        locked["monsterID"] = 37;
        locked["activeSkillIDList"] = {110, 201, -1, -1, -1, -1};
        // The stock covers every case, so no refusal can come from running out. The five status
        // items that pass leave five of ten, and the two skill feeds that pass use two of the
        // three 230001.
        for (auto [item, num] : {std::pair{230001, 3}, {230008, 1}, {250001, 10}})
            player["itemList"].push_back({{"playerID", 0}, {"itemID", item}, {"num", num}});
        // The stream is a temporary that closes at the end of this statement, so the file is fully
        // written before the server starts.
        std::ofstream(m_DevData / "player" / "NewPlayer.json") << player.dump(1);
        ASSERT_TRUE(m_Server.Start({"--devdata", m_DevData.string(), "--seed", "3"}));
    }
    void TearDown() override { fs::remove_all(m_DevData); }

    // Returns the reply's error code, or -1 when the reply has none. No case expects -1, so a
    // malformed reply always fails.
    int Post(ServerClient& client, const LoggedInUser& user, const char* path, const std::string& request) {
        ServerClient::Fields fields = {{"Request", request}};
        for (auto& field : user.Common()) fields.push_back(field);
        nlohmann::json reply = client.PostJson(std::string("v1/Game/Monster/") + path, fields);
        return reply.value("Error", -1);
    }

    fs::path m_DevData;
    DevServer m_Server;
};

TEST_F(MonsterFeedLimitsTest, FeedsTheScreenWouldRefuseAreRefusedHereTooAndTheRestPass) {
    ServerClient client(m_Server);
    LoggedInUser user = CreateAndLogin(client);
    struct Case {
        const char* name;
        const char* path;
        const char* request;
        int error;
    } cases[] = {
        {"a skill at level 10", "FeedActiveSkillMonster.php",
         R"({"basePlayerMonsterID":1,"feedItemID":230001,"skillSlotIndex":0})", 10004},
        {"a technique without aptitude", "FeedActiveSkillMonster.php",
         R"({"basePlayerMonsterID":1,"feedItemID":230008,"skillSlotIndex":1})", 10004},
        {"an active slot not opened", "FeedActiveSkillMonster.php",
         R"({"basePlayerMonsterID":1,"feedItemID":230001,"skillSlotIndex":2})", 10001},
        {"six status items on 45", "FeedStatusMonster.php",
         R"({"basePlayerMonsterID":1,"feedItemID":250001,"feedItemNum":6})", 10004},
        {"five status items on 45", "FeedStatusMonster.php",
         R"({"basePlayerMonsterID":1,"feedItemID":250001,"feedItemNum":5})", 0},
        {"one more at the limit", "FeedStatusMonster.php",
         R"({"basePlayerMonsterID":1,"feedItemID":250001,"feedItemNum":1})", 10004},
        {"over a locked skill of the form", "FeedActiveSkillMonster.php",
         R"({"basePlayerMonsterID":2,"feedItemID":230001,"skillSlotIndex":0})", 10004},
        {"beside the locked skill", "FeedActiveSkillMonster.php",
         R"({"basePlayerMonsterID":2,"feedItemID":230001,"skillSlotIndex":1})", 0},
        {"a known skill below the top into an open slot", "FeedActiveSkillMonster.php",
         R"({"basePlayerMonsterID":1,"feedItemID":230001,"skillSlotIndex":1})", 0},
    };
    // The order matters, because the cases share one user. The refused six must leave the count at
    // 45 for the five to pass, and those five bring it to 50, where one more is refused. The name
    // in the message tells which case failed, as several share a path.
    for (const auto& c : cases) EXPECT_EQ(Post(client, user, c.path, c.request), c.error) << c.name;
}

}  // namespace
