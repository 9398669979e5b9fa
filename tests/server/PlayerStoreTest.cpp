// Each user's player record in the devserver's store.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <filesystem>

#include "data/PlayerInfo.h"
#include "server/Database.h"
#include "server/GameRules.h"
#include "support/DevData.h"

namespace fs = std::filesystem;

namespace {

class PlayerStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::temp_directory_path() / ("vandrel-player-store-" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }
    fs::path File() const { return m_Dir / "store.db"; }

    const nlohmann::json m_NewPlayer = {{"userID", 0}, {"gm", 1000}, {"name", ""}};
    fs::path m_Dir;
};

}  // namespace

TEST_F(PlayerStoreTest, AUserStartsFromTheNewPlayerRecordAndKeepsChangesAcrossReopening) {
    int id = 0;
    {
        Database db(File(), m_NewPlayer);
        id = db.CreateUser().userID;
        auto first = db.LoadPlayer(id);
        ASSERT_TRUE(first);
        EXPECT_EQ((*first)["userID"], id);
        EXPECT_EQ((*first)["gm"], 1000);
        EXPECT_TRUE(db.UpdatePlayer(id, [](nlohmann::json& r) {
            r["gm"] = r["gm"].get<int>() - 300;
            return true;
        }));
        // A declined change stores nothing.
        EXPECT_FALSE(db.UpdatePlayer(id, [](nlohmann::json& r) {
            r["gm"] = 0;
            return false;
        }));
    }
    Database reopened(File(), m_NewPlayer);
    EXPECT_EQ((*reopened.LoadPlayer(id))["gm"], 700);
}

TEST_F(PlayerStoreTest, UnknownUsersHaveNoRecordAndGetNone) {
    Database db(File(), m_NewPlayer);
    EXPECT_FALSE(db.LoadPlayer(42));
    bool called = false;
    EXPECT_FALSE(db.UpdatePlayer(42, [&](nlohmann::json&) { return called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(PlayerStoreTest, ADamagedRecordIsAStoreFailure) {
    int id = 0;
    {
        Database db(File(), m_NewPlayer);
        id = db.CreateUser().userID;
        db.LoadPlayer(id);
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "UPDATE players SET record = '{\"gm\":'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    Database db(File(), m_NewPlayer);
    EXPECT_THROW(db.LoadPlayer(id), DatabaseError);
}

TEST_F(PlayerStoreTest, AChangeByTheGameRulesKeepsTheServersOwnStateInTheRecord) {
    auto newPlayer = nlohmann::json::parse(ReadDevData("player/NewPlayer.json"));
    Database db(File(), newPlayer);
    Session session{db, std::nullopt, db.CreateUser()};
    const int id = session.user->userID;
    ASSERT_TRUE(db.UpdatePlayer(id, [](nlohmann::json& r) {
        r["devserver"] = {{"friends", {7, 9}}};
        return true;
    }));

    EXPECT_EQ(game_rules::ChangePlayer(session,
                                       [](PlayerInfo& player) {
                                           player.gm += 5;
                                           return 0;
                                       }),
              0);
    auto record = *db.LoadPlayer(id);
    EXPECT_EQ(record["gm"], newPlayer["gm"].get<int>() + 5);
    EXPECT_EQ(record["devserver"]["friends"], nlohmann::json({7, 9}));
}
