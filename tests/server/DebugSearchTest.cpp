// The developer tools' user search in the devserver's store.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "server/Database.h"

namespace fs = std::filesystem;

namespace {

// Searches a store opened directly in the test process, without a devserver. Each test gets an
// empty directory named after the process id, so runs side by side do not share a store. Player()
// fills the store and hands back the ids from which the expected results are built.
class DebugSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::temp_directory_path() / ("vandrel-debug-search-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    int Player(Database& db, const std::string& name) {
        const int id = db.CreateUser().userID;
        EXPECT_TRUE(db.UpdatePlayer(id, [&](nlohmann::json& r) {
            r["name"] = name;
            return true;
        }));
        return id;
    }

    fs::path m_Dir;
};

}  // namespace

// Typed names are matched as text: quotes, wildcards and statement pieces find only players whose
// names hold them, and never change the query.
TEST_F(DebugSearchTest, TypedNamesAreTextNeverPartOfTheQuery) {
    // Local to the test body, so the store is closed before TearDown removes its directory.
    Database db(m_Dir / "store.db", {{"userID", 0}, {"name", ""}});
    const int taro = Player(db, "たろう");
    const int quote = Player(db, "O'Brien");
    const int percent = Player(db, "100%");
    Player(db, "jiro");
    using Found = std::vector<std::pair<int, std::string>>;
    struct Case {
        const char* typed;
        Found found;
    };
    // As wildcards, % and _ would match nearly every name; as text, % finds one player and _ none.
    // An empty search finds nobody rather than everybody.
    const Case cases[] = {
        {"たろ", {{taro, "たろう"}}},
        {"'", {{quote, "O'Brien"}}},
        {"%", {{percent, "100%"}}},
        {"_", {}},
        {"' OR '1'='1", {}},
        {"x'); DROP TABLE players; --", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(db.FindPlayersByName(c.typed, 50), c.found) << c.typed;
    EXPECT_EQ(db.FindPlayersByName("r", 50).size(), 2u) << "O'Brien and jiro";
    EXPECT_EQ(db.FindPlayersByName("r", 1).size(), 1u) << "the limit holds";
    // Loading a player after the DROP TABLE text was searched shows that the table is still there.
    EXPECT_TRUE(db.LoadPlayer(taro)) << "the store is whole";
}
