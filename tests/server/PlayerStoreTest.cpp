// Each user's player record in the devserver's store.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include "data/PlayerInfo.h"
#include "server/Database.h"
#include "server/GameRules.h"
#include "support/DevData.h"

namespace fs = std::filesystem;

namespace {

// Every test starts with an empty directory and opens its own Database on the file in it. Opening
// a second one on the same file stands for a restart of the server, and a raw SQLite connection
// stands for another program writing to it.
class PlayerStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::temp_directory_path() / ("vandrel-player-store-" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }
    fs::path File() const { return m_Dir / "store.db"; }

    // The userID of 0 is a placeholder that the store replaces with the real ID. The tests count
    // their expected values from the gm of 1000.
    const nlohmann::json m_NewPlayer = {{"userID", 0}, {"gm", 1000}, {"name", ""}};
    fs::path m_Dir;
};

}  // namespace

TEST_F(PlayerStoreTest, AUserStartsFromTheNewPlayerRecordAndKeepsChangesAcrossReopening) {
    int id = 0;
    {
        // The inner scope closes this Database before the next one opens, so the final check can
        // only be met from the file.
        Database db(File(), m_NewPlayer);
        id = db.CreateUser().userID;
        auto first = db.LoadPlayer(id);
        ASSERT_TRUE(first);
        EXPECT_EQ((*first)["userID"], id);
        EXPECT_EQ((*first)["gm"], 1000);
        // The callback edits the record in place, and its return value decides whether the edit is
        // stored.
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
    // 1000 - 300 = 700. A 0 here would mean the declined edit had reached the file.
    EXPECT_EQ((*reopened.LoadPlayer(id))["gm"], 700);
}

TEST_F(PlayerStoreTest, UnknownUsersHaveNoRecordAndGetNone) {
    Database db(File(), m_NewPlayer);
    EXPECT_FALSE(db.LoadPlayer(42));
    bool called = false;
    // The assignment also yields true, so the callback would accept the change if it ran. The
    // false result therefore comes from the missing record alone.
    EXPECT_FALSE(db.UpdatePlayer(42, [&](nlohmann::json&) { return called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(PlayerStoreTest, ADamagedRecordIsAStoreFailure) {
    int id = 0;
    {
        Database db(File(), m_NewPlayer);
        id = db.CreateUser().userID;
        // Loading gives the user a stored record for the UPDATE below to damage. An UPDATE that
        // matches no row would still return SQLITE_OK and leave nothing to test.
        db.LoadPlayer(id);
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "UPDATE players SET record = '{\"gm\":'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    // A newly opened store has no parsed copy from before the damage, so it has to read the broken
    // text. The failure must be an exception, because an empty result already means an unknown
    // user.
    Database db(File(), m_NewPlayer);
    EXPECT_THROW(db.LoadPlayer(id), DatabaseError);
}

TEST_F(PlayerStoreTest, AChangeByTheGameRulesKeepsTheServersOwnStateInTheRecord) {
    auto newPlayer = nlohmann::json::parse(ReadDevData("player/NewPlayer.json"));
    Database db(File(), newPlayer);
    Session session{db, std::nullopt, db.CreateUser()};
    const int id = session.user->userID;
    ASSERT_TRUE(db.UpdatePlayer(id, [](nlohmann::json& r) {
        // The change below is handed only a PlayerInfo and never sees this list, so the list
        // survives only if the rules carry it over when they write the record back.
        r["devserver"] = {{"friends", {7, 9}}};
        return true;
    }));

    // The callback's 0 means the change is accepted, and ChangePlayer passes that code on to its
    // caller.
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

// The store keeps parsed records between requests; these are the ways a kept record could go stale.
TEST_F(PlayerStoreTest, AKeptRecordNeverOutlivesWhatTheFileHolds) {
    Database db(File(), m_NewPlayer);
    const int id = db.CreateUser().userID;
    // This first load lets the store keep a parsed copy, which each step below then tries to make
    // stale.
    ASSERT_TRUE(db.LoadPlayer(id));

    // A declined or failed change leaves nothing of its edits behind.
    EXPECT_FALSE(db.UpdatePlayer(id, [](nlohmann::json& r) {
        r["gm"] = 1;
        return false;
    }));
    EXPECT_THROW(db.UpdatePlayer(id,
                                 [](nlohmann::json& r) -> bool {
                                     r["gm"] = 2;
                                     // The exception comes after the edit, when the working record
                                     // already differs from the stored one. It has to pass through
                                     // UpdatePlayer to the caller.
                                     throw DatabaseError("midway");
                                 }),
                 DatabaseError);
    // A 1 or a 2 here would show that a callback had edited the kept copy itself.
    EXPECT_EQ((*db.LoadPlayer(id))["gm"], 1000);

    // A transaction that rolls back takes the records written in it along.
    EXPECT_FALSE(db.InTransaction([&] {
        db.UpdatePlayer(id, [](nlohmann::json& r) {
            r["gm"] = 3;
            return true;
        });
        // The update inside has already been accepted. Returning false from the outer callback
        // still undoes it, in the file and in what the store keeps.
        return false;
    }));
    EXPECT_EQ((*db.LoadPlayer(id))["gm"], 1000);

    // Another connection's write shows at once.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(raw, "UPDATE players SET record = '{\"userID\":1,\"gm\":4}'", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(raw);
    EXPECT_EQ((*db.LoadPlayer(id))["gm"], 4);
    bool read = false;
    // The return value only says that a record was found, so the flag checks separately that the
    // callback saw the new content.
    EXPECT_TRUE(db.ReadPlayer(id, [&](const nlohmann::json& r) { read = r["gm"] == 4; }));
    EXPECT_TRUE(read);
}

TEST_F(PlayerStoreTest, PurchasesKeptInAnOlderStoresRecordsMoveToTheirTablesOnOpening) {
    int id = 0;
    {
        Database db(File(), m_NewPlayer);
        id = db.CreateUser().userID;
        db.LoadPlayer(id);
    }
    // Purchase IDs are the user ID, a dash and a running number. Two are taken, which is why the
    // old record gives 3 as the next.
    const std::string t1 = std::to_string(id) + "-1", t2 = std::to_string(id) + "-2";
    const nlohmann::json old = {{"userID", id},
                                {"gm", 1000},
                                {"devserver",
                                 {{"friends", {7}},
                                  {"purchase",
                                   {{"yearMonth", 200804},
                                    {"nextTid", 3},
                                    {"transactions",
                                     {{{"tid", t1},
                                       {"productID", "p120"},
                                       {"price", 120},
                                       {"month", "2026-12"},
                                       {"orderId", "GPA.1"},
                                       {"credited", true}},
                                      {{"tid", t2},
                                       {"productID", "p500"},
                                       {"price", 500},
                                       {"month", "2026-12"},
                                       {"orderId", ""},
                                       {"credited", false}}}}}}}}};
    // What a store of before the purchase tables held.
    sqlite3* raw = nullptr;
    // The store just created already has the purchase tables, so they are dropped and the record
    // is overwritten to get the older layout. The JSON can stand inside the SQL quotes because
    // none of its values holds a single quote.
    ASSERT_EQ(sqlite3_open(File().c_str(), &raw), SQLITE_OK);
    const std::string sql =
        "DROP TABLE purchases; DROP TABLE purchase_people; UPDATE players SET record = '" + old.dump() + "'";
    ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    // The first opening moves the purchases. The second must find them in the tables and neither
    // move nor number them again.
    for (int opening = 0; opening < 2; ++opening) {
        Database db(File(), m_NewPlayer);
        EXPECT_EQ(db.PurchaseYearMonth(id), 200804);
        auto credited = db.FindPurchase(id, t1);
        ASSERT_TRUE(credited);
        EXPECT_TRUE(credited->credited);
        EXPECT_EQ(credited->orderId, "GPA.1");
        auto open = db.FindPurchase(id, t2);
        ASSERT_TRUE(open);
        EXPECT_FALSE(open->credited);
        // Only the credited 120 counts for the month. Adding the open purchase of 500 would give
        // 620.
        EXPECT_EQ(open->productID, "p500");
        // The open one of the old store holds nothing against the limit: it has no start time.
        EXPECT_EQ(db.MonthSpending(id, "2026-12", 2), 120);
        // Seen from the second purchase, the order already belongs to the first one, which is
        // credited, so the moved rows still guard against crediting an order twice.
        EXPECT_TRUE(db.OrderCreditedElsewhere(id, "GPA.1", t2));
        const auto record = *db.LoadPlayer(id);
        EXPECT_FALSE(record["devserver"].contains("purchase"));
        // Only the purchase part leaves the record; what else the server keeps there has to stay.
        EXPECT_EQ(record["devserver"]["friends"], nlohmann::json({7}));
        // The numbering goes on where the record left it, once, not again on the second opening.
        if (opening == 0)
            EXPECT_EQ(db.AddPurchase(id, "p120", 120, "2026-12", 1), std::to_string(id) + "-3");
        else
            EXPECT_FALSE(db.FindPurchase(id, std::to_string(id) + "-4"));
    }
}

// A change by the game rules writes the record's text itself; what it read back must be the whole
// record, extra keys included, for the next request of the same store.
TEST_F(PlayerStoreTest, AChangeWrittenAsTextIsWhatTheNextRequestReads) {
    Database db(File(), m_NewPlayer);
    Session session{db, std::nullopt, db.CreateUser()};
    const int id = session.user->userID;
    ASSERT_TRUE(db.UpdatePlayer(id, [](nlohmann::json& r) {
        r["note"] = {{"kept", true}};
        return true;
    }));
    // Each round builds on what the one before stored: gm goes 1010, 1020, 1030 and the comment x,
    // xx, xxx. Reading a stale record or losing part of the written text would break the series.
    for (int round = 1; round <= 3; ++round) {
        ASSERT_EQ(game_rules::ChangePlayer(session,
                                           [](PlayerInfo& player, DevServerState& state) {
                                               player.gm += 10;
                                               state.comment += "x";
                                               return 0;
                                           }),
                  0);
        const auto record = *db.LoadPlayer(id);
        EXPECT_EQ(record["gm"], 1000 + 10 * round);
        EXPECT_EQ(record["devserver"]["comment"], std::string(static_cast<size_t>(round), 'x'));
        EXPECT_EQ(record["note"], nlohmann::json({{"kept", true}}));
    }
    // A refused change leaves the record as the last one stored.
    EXPECT_EQ(game_rules::ChangePlayer(session, [](PlayerInfo& player) { return player.gm = 0, 7; }), 7);
    // The refused callback had set gm to 0 before it returned 7. The value must still be 1000 + 3
    // * 10.
    EXPECT_EQ((*db.LoadPlayer(id))["gm"], 1030);
    Database reopened(File(), m_NewPlayer);
    // The reopened store has only the file to read, which shows that the text was written there as
    // well as kept in memory.
    EXPECT_EQ((*reopened.LoadPlayer(id))["devserver"]["comment"], "xxx");
}

namespace {

// A digest that stands for the record's gm, as a list over other players would read it.
struct GmDigest : RecordDigest {
    int gm = 0;
};

// Makes digests for the store and counts how many were made, which is how the tests tell a kept
// digest from a new one. The maker it hands out points back to this object, so the object has to
// outlive every use of that maker.
struct GmDigests {
    int made = 0;
    std::function<void()> whileMaking;

    Database::MakeDigest Maker() {
        return [this](int, const nlohmann::json& record) -> DigestPtr {
            ++made;
            // The hook is emptied before it is called, so it runs for one digest only. It runs
            // after the store has handed over the record, so a write made in it comes too late for
            // this digest.
            if (whileMaking) std::exchange(whileMaking, nullptr)();
            // A null digest says that the record cannot be read as a player.
            if (!record.contains("gm")) return nullptr;
            auto digest = std::make_shared<GmDigest>();
            digest->gm = record["gm"];
            return digest;
        };
    }
    // Returns -1 when there is no digest. The cast holds because every digest given to the store
    // in these tests is a GmDigest.
    int Gm(Database& db, int userID) {
        auto digest = std::static_pointer_cast<const GmDigest>(db.Digest(userID, Maker()));
        return digest ? digest->gm : -1;
    }
};

// Text and digest come from the same number, so they agree. The store takes the digest as given,
// so a caller that supplies one must make it match the text.
RecordWrite TextWithGm(int userID, int gm) {
    auto digest = std::make_shared<GmDigest>();
    digest->gm = gm;
    return {nlohmann::json{{"userID", userID}, {"gm", gm}, {"name", ""}}.dump(), digest};
}

}  // namespace

TEST_F(PlayerStoreTest, WhatOtherPlayersReadOfARecordFollowsEveryWayItIsWritten) {
    Database db(File(), m_NewPlayer);
    const int id = db.CreateUser().userID;
    GmDigests digests;
    // Made from the stored record once, then kept.
    EXPECT_EQ(digests.Gm(db, id), 1000);
    EXPECT_EQ(digests.Gm(db, id), 1000);
    EXPECT_EQ(digests.made, 1);

    // A write's own digest stands without being made again; a declined write leaves it.
    ASSERT_TRUE(db.UpdatePlayerText(id, [&](const nlohmann::json&) { return TextWithGm(id, 10); }));
    EXPECT_FALSE(db.UpdatePlayerText(id, [](const nlohmann::json&) { return std::optional<RecordWrite>(); }));
    EXPECT_EQ(digests.Gm(db, id), 10);
    // The count is still 1, so the 10 came from the digest handed over with the write and not from
    // reading the text again.
    EXPECT_EQ(digests.made, 1);

    // A write without one is digested anew from what it stored.
    ASSERT_TRUE(db.UpdatePlayer(id, [](nlohmann::json& r) { return r["gm"] = 20, true; }));
    EXPECT_EQ(digests.Gm(db, id), 20);

    // A rolled back transaction takes its writes' digests along.
    EXPECT_FALSE(db.InTransaction([&] {
        db.UpdatePlayerText(id, [&](const nlohmann::json&) { return TextWithGm(id, 30); });
        // Inside the transaction the write is already visible to its own reader, although it is
        // undone a moment later.
        EXPECT_EQ(digests.Gm(db, id), 30);
        return false;
    }));
    EXPECT_EQ(digests.Gm(db, id), 20);

    // Another connection's write shows at once.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "UPDATE players SET record = '{\"gm\":40}'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    EXPECT_EQ(digests.Gm(db, id), 40);

    // Unknown users have none; a user who never played gets the new player's.
    EXPECT_EQ(digests.Gm(db, 42), -1);
    // This user's record was never loaded, so asking for the digest has to start from the new
    // player record.
    EXPECT_EQ(digests.Gm(db, db.CreateUser().userID), 1000);
}

TEST_F(PlayerStoreTest, ADigestMadeWhileItsRecordIsWrittenServesOnceAndIsNotKept) {
    Database db(File(), m_NewPlayer);
    const int id = db.CreateUser().userID;
    ASSERT_TRUE(db.LoadPlayer(id));
    GmDigests digests;
    // Digests are made outside the store's lock: a write may land meanwhile.
    digests.whileMaking = [&] { db.UpdatePlayer(id, [](nlohmann::json& r) { return r["gm"] = 5, true; }); };
    // The digest was made from the record as it stood before the hook wrote 5, so this one answer
    // is out of date. Keeping it would make every later reader see 1000, so the next call has to
    // make a new one.
    EXPECT_EQ(digests.Gm(db, id), 1000);
    EXPECT_EQ(digests.Gm(db, id), 5);
    EXPECT_EQ(digests.made, 2);
}

TEST_F(PlayerStoreTest, TheRecentPlayersListIsNewestFirstWithoutTheAskerOrUnreadableRecords) {
    Database db(File(), m_NewPlayer);
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i) {
        ids.push_back(db.CreateUser().userID);
        // A user whose record was never loaded has none stored and must not appear in either list.
        if (i != 3) {  // the fourth never played
            ASSERT_TRUE(db.LoadPlayer(ids.back()));
        }
    }
    // One record reads as JSON but not as a player: its maker answers none. One is not JSON at all.
    ASSERT_TRUE(db.UpdatePlayer(ids[1], [](nlohmann::json& r) { return r.erase("gm"), true; }));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &raw), SQLITE_OK);
    // The WHERE clause limits the damage to the third user. Without it every record would become
    // unreadable and the list would be empty.
    const std::string damage = "UPDATE players SET record = '{' WHERE user_id = " + std::to_string(ids[2]);
    ASSERT_EQ(sqlite3_exec(raw, damage.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    GmDigests digests;
    std::vector<int> listed;
    // The limit of 10 exceeds the five users, so whoever is absent was filtered out and not cut
    // off.
    for (const auto& [userID, digest] : db.RecentDigests(ids[4], 10, digests.Maker()))
        listed.push_back(userID);
    EXPECT_EQ(listed, std::vector<int>{ids[0]});
    // The plain ID list does not depend on the records being readable, so the second and third
    // users stay in it. Only the asker and the user who never played are left out.
    EXPECT_EQ(db.RecentUserIDs(ids[4], 10), (std::vector<int>{ids[2], ids[1], ids[0]}));
    // No user has the ID 0, so nobody is left out as the asker. The fourth user takes up no place,
    // and the limit of 2 reaches the third.
    EXPECT_EQ(db.RecentUserIDs(0, 2), (std::vector<int>{ids[4], ids[2]}));
}

TEST_F(PlayerStoreTest, ChangesOfOneRecordNeverInterleaveWhileOtherRecordsChangeMeanwhile) {
    Database db(File(), m_NewPlayer);
    const int busy = db.CreateUser().userID, other = db.CreateUser().userID;
    // A change of one player that waits midway holds up no other player's change.
    std::promise<void> otherDone;
    auto slow = std::async(std::launch::async, [&] {
        return db.UpdatePlayer(busy, [&](nlohmann::json& r) {
            // The wait is bounded so that a store which locked all players at once would fail with
            // -1 and not hang the test.
            const bool released =
                otherDone.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
            r["gm"] = released ? 1 : -1;
            return true;
        });
    });
    ASSERT_TRUE(db.UpdatePlayer(other, [](nlohmann::json& r) { return r["gm"] = 2, true; }));
    // The slow change is released only after the other player's change has returned.
    otherDone.set_value();
    ASSERT_TRUE(slow.get());
    EXPECT_EQ((*db.LoadPlayer(busy))["gm"], 1);

    // Changes of one player from many threads: none is lost.
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 25; ++i)
                db.UpdatePlayerText(busy, [&](const nlohmann::json& r) -> std::optional<RecordWrite> {
                    // The record is const here, so the next version is built on a copy. Reading
                    // the old value and storing the new one must form a single step for each
                    // player, or two threads could write the same number.
                    nlohmann::json next = r;
                    next["gm"] = r["gm"].get<int>() + 1;
                    return RecordWrite{next.dump(), nullptr};
                });
        });
    for (auto& thread : threads) thread.join();
    // Eight threads add 25 each to the 1 stored above: 1 + 200 = 201. A lower number means that
    // changes were lost.
    EXPECT_EQ((*db.LoadPlayer(busy))["gm"], 201);
}

TEST_F(PlayerStoreTest, AChangeIsNotStoredOverAnotherConnectionsWriteOfTheRecordMeanwhile) {
    Database db(File(), m_NewPlayer);
    const int id = db.CreateUser().userID;
    ASSERT_TRUE(db.LoadPlayer(id));
    EXPECT_THROW(db.UpdatePlayer(id,
                                 [&](nlohmann::json& r) {
                                     // The foreign write lands inside the callback, after the
                                     // store has read the record and before it stores the change.
                                     // That it succeeds also requires that the store holds no
                                     // write lock on the file while the callback runs.
                                     sqlite3* raw = nullptr;
                                     EXPECT_EQ(sqlite3_open(File().c_str(), &raw), SQLITE_OK);
                                     EXPECT_EQ(sqlite3_exec(raw, "UPDATE players SET record = '{\"gm\":7}'",
                                                            nullptr, nullptr, nullptr),
                                               SQLITE_OK);
                                     sqlite3_close(raw);
                                     r["gm"] = 8;
                                     return true;
                                 }),
                 DatabaseError);
    // The other connection's 7 stays and the 8 is dropped. The exception tells the caller that its
    // change was not stored.
    EXPECT_EQ((*db.LoadPlayer(id))["gm"], 7);
}
