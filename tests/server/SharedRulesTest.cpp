// The devserver's answers against the client's own rules: the login-bonus sheet, BP coming back
// over time, the pay-service prices and new monsters. The handlers run in-process on a clock the
// test sets.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <set>
#include <thread>

#include "ServerClient.h"
#include "data/MonsterLogic.h"
#include "data/PayServiceLogic.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "frame/JsonWrapper.h"
#include "home/HomeLogic.h"
#include "home/HomeTransactionRecords.h"
#include "net/ContinueBattleTransaction.h"
#include "quest/runtime/QuestTransactionRecords.h"
#include "server/Database.h"
#include "server/FeatureHandlers.h"
#include "server/GameRules.h"
#include "server/Router.h"
#include "summon/SummonTransactionRecords.h"
#include "support/DevData.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

// Fixture that runs the server's handlers without a socket: a form is built by Body, sent through
// Router::Dispatch against a private Database, and read back either as JSON or as the client's own
// record type. State is prepared by Edit and checked by Record, both of which go to the stored
// record and not to a copy in the test. Time is m_Now, which stands still until a test calls
// Advance, so waiting times can be checked to the second.
class SharedRulesTest : public ::testing::Test {
protected:
    // The rules are loaded once for the suite and not per test, so they are shared state: tests
    // change player records through Edit, never the loaded rules.
    static void SetUpTestSuite() { game_rules::Load(DevDataDir(), 7); }

    static fs::path DevDataDir() { return fs::path(VANDREL_SOURCE_DIR) / "devdata"; }

    // Builds a new store for each test. The directory name depends only on the process id, so
    // tests of one process reuse the same path one after another; clearing it first also removes
    // what an aborted run with the same id left behind. The directory must exist before the
    // Database opens its file there.
    void SetUp() override {
        m_Dir = fs::temp_directory_path() / ("vandrel-shared-rules-" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        m_Db =
            std::make_unique<Database>(m_Dir / "store.db", Json::parse(ReadDevData("player/NewPlayer.json")));
        RegisterHomeHandlers(m_Router, DevDataDir());
        RegisterQuestHandlers(m_Router, DevDataDir());
        RegisterShopHandlers(m_Router, DevDataDir());
        RegisterFarmHandlers(m_Router, DevDataDir());
        RegisterSummonHandlers(m_Router, DevDataDir());
        // The source captures this and reads m_Now on each call, so a later Advance takes effect
        // at once. It is installed before NewUser so that the first user is already created on the
        // test's clock.
        engine::DateTime::SetNowSource([this] { return m_Now; });
        m_User = NewUser();
    }
    // Undoes SetUp in an order that matters: the clock source goes first because it points into
    // this fixture, and the Database is destroyed before its directory is deleted so that the file
    // is no longer in use.
    void TearDown() override {
        engine::DateTime::SetNowSource({});
        m_Db.reset();
        fs::remove_all(m_Dir);
    }

    // The record returned by RenewNonce is the one to keep, because Body sends its nonce with each
    // request. The optional is dereferenced unchecked, so this relies on the user just created
    // being found.
    UserRecord NewUser() { return *m_Db->RenewNonce(m_Db->CreateUser().userID); }

    // The form of one request by `user`: the operation's fields, then the common ones.
    static std::string Body(const UserRecord& user, ServerClient::Fields fields) {
        // The user's record is not updated between requests, so a test sends the same nonce again
        // and again. Fields are appended after the operation's own, which keeps the order the
        // client uses.
        for (auto [name, value] : ServerClient::Fields{{"UserID", std::to_string(user.userID)},
                                                       {"Nonce", std::to_string(user.nonce)},
                                                       {"ServerVer", "1"},
                                                       {"FileVerVer", "-1"},
                                                       {"MasterVer", "-1"},
                                                       {"Platform", "android"}})
            fields.emplace_back(name, value);
        return ServerClient::Encode(fields);
    }
    // A missing reply is recorded as a failure and turned into an empty string. Post then throws
    // on parsing that string, while Read reports it and carries on with a default record.
    std::string PostText(const UserRecord& user, const std::string& path, ServerClient::Fields fields = {}) {
        auto text = m_Router.Dispatch(1, path, Body(user, std::move(fields)), *m_Db);
        EXPECT_TRUE(text) << path;
        return text ? *text : std::string();
    }
    Json Post(const UserRecord& user, const std::string& path, ServerClient::Fields fields = {}) {
        return Json::parse(PostText(user, path, std::move(fields)));
    }
    // The reply as the client maps it.
    template <class T>
    T Read(const std::string& text) {
        // On a mapping failure the raw text is shown and a default T is returned, so later
        // expectations of the test still run, against default values.
        auto record = JsonWrapper::ToObject<T>(text);
        EXPECT_TRUE(record) << text;
        return record ? std::move(*record) : T{};
    }

    // Changes the stored player through ChangePlayer, with a session made by hand instead of by a
    // request. The callback's 0 means success and is expected back. The ASSERT leaves only this
    // helper, so after a failure the calling test goes on with the unedited record.
    void Edit(const UserRecord& user, const std::function<void(PlayerInfo&)>& edit) {
        Session session{*m_Db, std::nullopt, user};
        ASSERT_EQ(game_rules::ChangePlayer(session,
                                           [&](PlayerInfo& player) {
                                               edit(player);
                                               return 0;
                                           }),
                  0);
    }
    // Loads the record anew on each call, so a result taken before a request does not show what
    // that request changed.
    Json Record(const UserRecord& user) { return *m_Db->LoadPlayer(user.userID); }

    void Advance(double seconds) { m_Now = m_Now.AddSeconds(seconds); }

    // Starting at noon is what lets the login-bonus test reach 03:59 by adding 15 h 59 min. The
    // member has no lock; the tests that start threads do not move the clock while they run.
    engine::DateTime m_Now{2026, 3, 1, 12, 0, 0, engine::eDateTimeKind::Utc};
    fs::path m_Dir;
    std::unique_ptr<Database> m_Db;
    Router m_Router{1};
    UserRecord m_User;
};

// Plays 36 game days in a row and compares two independent sources: the present the server put in
// the box and the row the client's own GetLoginBonusRewardInfo names for that login count.
TEST_F(SharedRulesTest, EachGameDaysLoginBonusIsTheRewardTheClientsSheetRuleNames) {
    for (int day = 1; day <= 36; ++day) {
        SCOPED_TRACE(day);
        auto home =
            Read<GetHomeMainInfoTransaction::Response>(PostText(m_User, "Game/Home/GetHomeMainInfo.php"));
        ASSERT_TRUE(home.loginBonusInfo);
        ASSERT_TRUE(home.homeMainInfo);
        const LoginBonusInfo& info = *home.loginBonusInfo;
        ASSERT_EQ(info.sheetNum, 3);
        EXPECT_EQ(info.loginCount, day);
        auto row = info.GetLoginBonusRewardInfo(day);
        ASSERT_TRUE(row);
        // The newest present of the box is that day's reward.
        std::shared_ptr<PresentBoxInfo> newest;
        // The test never collects its presents, so those of earlier days can still be in the box.
        // Picking the highest presentID finds the latest without relying on the order of the list.
        for (const auto& present : home.homeMainInfo->presentBoxInfoList)
            if (!newest || present->presentID > newest->presentID) newest = present;
        ASSERT_TRUE(newest);
        EXPECT_EQ(newest->title, "ログインボーナス");
        EXPECT_EQ(newest->itemType, row->Type);
        EXPECT_EQ(newest->itemID, row->ID);
        EXPECT_EQ(newest->itemNum, row->Num);
        EXPECT_EQ(newest->timeLimit, 720);

        // Later visits of the same game day carry none; the next one begins at 04:00.
        Advance(15 * 3600 + 59 * 60);  // 03:59
        // One minute before the game day changes, a visit must still count as the same day,
        // although the calendar date is already the next one.
        EXPECT_TRUE(Post(m_User, "Game/Home/GetHomeMainInfo.php")["loginBonusInfo"].is_null());
        // The steps add up to exactly 24 hours: 15:59 before the check, then one minute to 04:00
        // and eight hours to noon. Each pass therefore starts at the same time of day and
        // loginCount rises by one.
        Advance(60 + 8 * 3600);  // 12:00 the next day
    }
}

// Runs the client's count-down and the server's recovery over the same elapsed time and requires
// the same BP and the same seconds left until BP is full.
TEST_F(SharedRulesTest, BPComesBackOverTimeAsTheHomeScreenCountsIt) {
    struct Case {
        int spent;
        double elapsed;
    };
    // A point takes 180 s, so 179, 180 and 181 stand on either side of the first point, and 1799
    // and 1800 on either side of full for 10 spent points. With 10 spent and 1000 s gone, five
    // points are back: BP is 95 and 800 s remain. The last two cases cover waiting far longer than
    // needed and spending nothing.
    const Case cases[] = {{10, 0},    {10, 179},  {10, 180}, {10, 181},    {10, 1000},
                          {10, 1799}, {10, 1800}, {1, 90},   {60, 100000}, {0, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spent " << c.spent << ", " << c.elapsed << " s");
        // The clock only moves forward from case to case, so a new user is needed for BP to be
        // full at the moment this case spends it.
        UserRecord user = NewUser();
        Edit(user, [&](PlayerInfo& player) { player.bp -= c.spent; });

        // The client's count-down from the moment BP was spent.
        PlayerInfo expected;
        expected.maxBP = 100;
        expected.bp = 100 - c.spent;
        // The first call, with no time passed, gives the seconds to count from; the second takes
        // the elapsed time off them and adds the points regained to expected.bp.
        float sec = HomeLogic::CountDownBP(expected, 0.0f, 0.0f);
        sec = HomeLogic::CountDownBP(expected, sec, static_cast<float>(c.elapsed));
        // The reply carries whole seconds, so a fraction is rounded up. At full BP nothing is
        // being counted, and the value is 0 whatever the count-down returned.
        const int left = expected.bp < expected.maxBP ? static_cast<int>(std::ceil(sec)) : 0;

        Advance(c.elapsed);
        auto topUp = Read<AutoRecoverPlayerBPTransaction::Response>(
            PostText(user, "Game/Home/AutoRecoverPlayerBP.php"));
        EXPECT_EQ(topUp.Error, eNetworkError::Success);
        EXPECT_EQ(topUp.bp, expected.bp);
        EXPECT_EQ(topUp.second, left);
        // Asked at the same instant, the home screen must agree with the top-up just made: a
        // second request without time passing may neither add points nor restart the count.
        Json home = Post(user, "Game/Home/GetHomeMainInfo.php");
        EXPECT_EQ(home["homeMainInfo"]["playerBP"], expected.bp);
        EXPECT_EQ(home["homeMainInfo"]["playerBPRecoverySec"], left);
        EXPECT_EQ(Record(user)["bp"], expected.bp);
    }
}

// Spending must not discard the part of a point already waited for. From 95, five points need 900
// s; after 100 s, 800 are left and no whole point is back, so spending 3 gives 92 BP and 800 + 540
// = 1340 s.
TEST_F(SharedRulesTest, BPSpentWhileComingBackAddsItsPointsToTheCount) {
    Edit(m_User, [](PlayerInfo& player) { player.bp = 95; });
    Advance(100);  // 800 s to go
    Edit(m_User, [](PlayerInfo& player) { player.bp -= 3; });
    auto topUp =
        Read<AutoRecoverPlayerBPTransaction::Response>(PostText(m_User, "Game/Home/AutoRecoverPlayerBP.php"));
    EXPECT_EQ(topUp.bp, 92);
    EXPECT_EQ(topUp.second, 800 + 3 * 180);
    // Waiting exactly the reported time must reach the maximum, which shows that the number is the
    // time to full BP and not to the next point.
    Advance(topUp.second);
    EXPECT_EQ(Post(m_User, "Game/Home/AutoRecoverPlayerBP.php")["bp"], 100);
}

TEST_F(SharedRulesTest, ChargesTakeThePayServicePriceAndAShortageTakesNothing) {
    // Prices come from the client's logic, so the cases follow the data instead of repeating
    // numbers. They must be above zero, or the cases with one stone too few would start from a
    // negative balance.
    const int bpPrice = PayServiceLogic::GetBPRecoverPrice();
    const int continuePrice = ContinueBattleTransaction::Price();
    ASSERT_GT(bpPrice, 0);
    ASSERT_GT(continuePrice, 0);
    struct Case {
        const char* path;
        ServerClient::Fields fields;
        int rm;
        int error;
        int rmAfter;
    };
    // Each price is tried one stone short and exactly met. Short, the answer is 40007 and the
    // balance stays; met, it drops to 0. The case with 7 stones extra shows that the price is
    // taken and not the whole balance.
    const Case cases[] = {
        {"Game/Home/RecoverPlayerBP.php", {}, bpPrice - 1, 40007, bpPrice - 1},
        {"Game/Home/RecoverPlayerBP.php", {}, bpPrice, 0, 0},
        {"Game/Home/RecoverPlayerBP.php", {}, bpPrice + 7, 0, 7},
        {"Game/Battle/ContinueBattle.php", {{"QuestID", "3"}}, continuePrice - 1, 40007, continuePrice - 1},
        {"Game/Battle/ContinueBattle.php", {{"QuestID", "3"}}, continuePrice, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " with " << c.rm << " stones");
        UserRecord user = NewUser();
        // BP is set to 20 so that a recovery has something to restore, and so that a wrong change
        // by ContinueBattle, which must leave BP alone, would be seen.
        Edit(user, [&](PlayerInfo& player) {
            player.rm = c.rm;
            player.bp = 20;
        });
        Json answer = Post(user, c.path, c.fields);
        EXPECT_EQ(answer["Error"], c.error);
        Json record = Record(user);
        EXPECT_EQ(record["rm"], c.rmAfter);
        const bool recovered = c.error == 0 && std::string(c.path) == "Game/Home/RecoverPlayerBP.php";
        EXPECT_EQ(record["bp"], recovered ? 100 : 20);
        if (recovered) {
            // Comparing the whole object also fails on an extra field, which checks of single
            // fields would let pass.
            EXPECT_EQ(answer, (Json{{"Error", 0}, {"bp", 100}, {"rm", c.rmAfter}}));
        }
    }

    // Full BP has nothing to recover: no stone is taken, and the answer brings the BP as it is.
    UserRecord full = NewUser();
    // The player can afford the recovery here, so an untouched balance can only come from BP being
    // full, not from a shortage.
    Edit(full, [&](PlayerInfo& player) {
        player.rm = bpPrice + 7;
        player.bp = player.maxBP;
    });
    EXPECT_EQ(Post(full, "Game/Home/RecoverPlayerBP.php"),
              (Json{{"Error", 0}, {"bp", 100}, {"rm", bpPrice + 7}}));
    EXPECT_EQ(Record(full)["rm"], bpPrice + 7);
}

// Summons twice, then builds each monster again with the client's CreatePlayerMonsterInfo and
// compares the two as JSON, so a field that differs shows up without being listed here.
TEST_F(SharedRulesTest, SummonedMonstersAreMadeAsTheGameMakesANewMonster) {
    Edit(m_User, [](PlayerInfo& player) { player.rm = 10; });
    RecordList<PlayerMonsterInfo> added;
    for (int i = 0; i < 2; ++i) {
        auto won =
            Read<SummonResponse>(PostText(m_User, "Game/Summon/Summon.php",
                                          {{"Request", R"({"summonID":1,"summonCount":1,"weekIndex":-1})"}}));
        ASSERT_EQ(won.Error, eNetworkError::Success);
        ASSERT_EQ(won.addPlayerMonsterInfoList.size(), 1u);
        added.push_back(won.addPlayerMonsterInfoList[0]);
    }
    for (const auto& monster : added) {
        SCOPED_TRACE(monster->monsterID);
        auto master = MonsterLogic::GetMonsterMasterInfo(monster->monsterID);
        ASSERT_TRUE(master);
        auto rarity = MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
        ASSERT_TRUE(rarity);
        // The summoned monster's own playerMonsterID is passed in, since that id is given out by
        // the server and would otherwise make the records differ.
        auto made = PlayerLogic::CreatePlayerMonsterInfo(m_User.userID, monster->playerMonsterID, 1, *master,
                                                         *rarity);
        ASSERT_TRUE(made);
        made->favoriteFeedVarietyID = monster->favoriteFeedVarietyID;  // drawn
        // The master link is the reader's business, not the record's.
        Json got = Json::parse(JsonWrapper::ToJson(*monster)), want = Json::parse(JsonWrapper::ToJson(*made));
        got.erase("monsterMaster");
        want.erase("monsterMaster");
        EXPECT_EQ(got, want);
        EXPECT_GT(monster->maxHP, 0);
    }
    // Ten stones are gone after two summons, so one costs 5. The six monsters are the four a new
    // user owns plus the two summoned.
    EXPECT_EQ(Record(m_User)["rm"], 0);
    EXPECT_EQ(Record(m_User)["monsterList"].size(), 6u);
}

// Takes one farm through planting, a refused second planting, a harvest that is too early and one
// that is ripe, then checks that a malformed time plants nothing. The steps build on each other,
// so their order matters.
TEST_F(SharedRulesTest, AHarvestAddsItemsAsTheGameDoesAndPlantTimesMustBeTimes) {
    constexpr int kFeed = 200001;  // held at most 999
    Edit(m_User, [](PlayerInfo& player) {
        auto farm = std::make_shared<PlayerFarmInfo>();
        farm->farmID = 2;
        player.AddFarmInfo(farm);
        player.AddItem(kFeed, 5);
    });
    const ServerClient::Fields plant = {{"FarmID", "2"},
                                        {"ItemID", std::to_string(kFeed)},
                                        {"Num", "2"},
                                        {"LocalPlantTime", "2017-03-05 14:07:09"}};
    ASSERT_EQ(Post(m_User, "Game/Farm/UpdateFarmPlant.php", plant)["Error"], 0);
    // A growing farm takes no second planting.
    EXPECT_EQ(Post(m_User, "Game/Farm/UpdateFarmPlant.php", plant)["Error"], 10001);
    EXPECT_EQ(Post(m_User, "Game/Farm/HarvestFarmPlant.php", {{"FarmID", "2"}})["Error"], 10001);  // not ripe
    // Planted a day ago, no vermin: ripe.
    Edit(m_User, [](PlayerInfo& player) {
        // Moves the planting back by a day instead of advancing the clock, so only the plants age.
        // The count is set to 998, one below the limit, so that a harvest of two runs into it.
        auto farm = player.GetFarmInfo(2);
        farm->hasVermin = false;
        for (auto& p : farm->plantList) p->serverPlantTime = p->serverPlantTime.AddDays(-1);
        player.GetItemInfoByItemID(kFeed)->num = 998;
    });

    Json harvest = Post(m_User, "Game/Farm/HarvestFarmPlant.php", {{"FarmID", "2"}});
    ASSERT_EQ(harvest["Error"], 0);
    ASSERT_EQ(harvest["harvestData"]["itemSet"].size(), 1u);
    // The answer names the full yield of 2 even though only one more fits into the player's stock;
    // the limit shows only in the stored record.
    EXPECT_EQ(harvest["harvestData"]["itemSet"][0]["itemNum"], 2);
    EXPECT_EQ(harvest["harvestData"]["farmExp"], 0);  // never below the rank's start
    // Two more of an item held 998 times stop at its maximum of 999.
    Json record = Record(m_User);
    int held = 0;
    for (const auto& item : record["itemList"])
        if (item["itemID"] == kFeed) held = item["num"];
    EXPECT_EQ(held, 999);
    EXPECT_TRUE(record["farmList"][0]["plantList"].empty());

    // The time is the last field of the form, so back() replaces it. The farm was emptied by the
    // harvest, so 103 is about the time itself and not the 10001 of a farm still growing. The
    // harvest after it confirms that nothing was planted.
    ServerClient::Fields notATime = plant;
    notATime.back().second = "soon";
    EXPECT_EQ(Post(m_User, "Game/Farm/UpdateFarmPlant.php", notATime)["Error"], 103);
    EXPECT_EQ(Post(m_User, "Game/Farm/HarvestFarmPlant.php", {{"FarmID", "2"}})["Error"],
              10001);  // nothing grows
}

// Normal manure fills the rank's gauge and no further, whatever number is sent.
TEST_F(SharedRulesTest, ManureThatWouldPassTheRanksGaugeIsRefused) {
    // 150 units are in stock, so the refusal of 101 below comes from the gauge and not from a lack
    // of items.
    Edit(m_User, [](PlayerInfo& player) {
        auto farm = std::make_shared<PlayerFarmInfo>();
        farm->farmID = 2;
        player.AddFarmInfo(farm);
        player.AddItem(300001, 150);
    });
    // The number is passed as text so that values beyond the range of int can be sent too.
    auto manure = [&](const char* num) {
        return Post(m_User, "Game/Farm/AddManureNormal.php", {{"FarmID", "2"}, {"Num", num}})["Error"];
    };
    // 2147483000 still fits a 32-bit int and is refused by the rules with 10001; 2147483648 is one
    // more than such an int holds and is refused as a field with 103.
    EXPECT_EQ(manure("2147483000"), 10001);
    EXPECT_EQ(manure("2147483648"), 103);
    EXPECT_EQ(manure("101"), 10001);  // rank 1 spans 0..100
    // Exactly 100 is accepted and raises the rank. farmExp stays at 100 afterwards, so it is a
    // running total that the next rank continues from, not a value that restarts at 0.
    EXPECT_EQ(manure("100"), 0);
    Json farm = Record(m_User)["farmList"][0];
    EXPECT_EQ(farm["farmRank"], 2);
    EXPECT_EQ(farm["farmExp"], 100);
    EXPECT_EQ(farm["manureExp"], 0);
}

// No lock is held around the rules: requests of several users at once each keep their record whole.
TEST_F(SharedRulesTest, RequestsOfSeveralUsersAtOnceKeepEachRecordWhole) {
    // Six threads, one per user, make eight rounds of three requests that work on that user's
    // record. Requests of one user follow one another; those of different users overlap on the
    // shared Router and Database.
    constexpr int kUsers = 6, kSummons = 8;
    std::vector<UserRecord> users;
    for (int i = 0; i < kUsers; ++i) {
        users.push_back(NewUser());
        // Just enough stones for the summons planned: 5 × 8 = 40, so a lost or doubled charge
        // leaves a balance other than 0.
        Edit(users.back(), [](PlayerInfo& player) { player.rm = 5 * kSummons; });
    }
    // Sized before the threads start, and each thread appends only to the list of its own index,
    // so no lock is needed. The lists are read after the joins.
    std::vector<std::vector<std::string>> errors(kUsers);
    std::vector<std::thread> threads;
    for (int i = 0; i < kUsers; ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < kSummons; ++round) {
                const std::string request = R"({"summonID":1,"summonCount":1,"weekIndex":-1})";
                for (const auto& [path, fields] : std::vector<std::pair<std::string, ServerClient::Fields>>{
                         {"Game/Summon/Summon.php", {{"Request", request}}},
                         {"Game/Home/GetHomeMainInfo.php", {}},
                         {"Game/Home/AutoRecoverPlayerBP.php", {}}}) {
                    auto text = m_Router.Dispatch(1, path, Body(users[i], fields), *m_Db);
                    if (!text || Json::parse(*text, nullptr, false).value("Error", -1) != 0)
                        errors[i].push_back(path + ": " + (text ? *text : "no reply"));
                }
            }
        });
    for (auto& thread : threads) thread.join();
    for (int i = 0; i < kUsers; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(errors[i].empty()) << (errors[i].empty() ? "" : errors[i].front());
        Json record = Record(users[i]);
        EXPECT_EQ(record["rm"], 0);
        // The set drops duplicates, so the two size checks together show that no monster was lost
        // and no id was given out twice: 4 + 8 = 12 both times.
        std::set<int> ids;
        for (const Json& monster : record["monsterList"]) {
            ids.insert(monster["playerMonsterID"].get<int>());
            EXPECT_GT(monster["maxHP"].get<int>(), 0);
        }
        EXPECT_EQ(ids.size(), 4u + kSummons);
        EXPECT_EQ(record["monsterList"].size(), 4u + kSummons);
    }
}

TEST_F(SharedRulesTest, SupportersAreFriendsThenOtherStoredPlayersLendingAMonster) {
    // Three roles: a friend, a player who lends but is no friend, and one who lends nothing and
    // must not appear.
    const UserRecord friendUser = NewUser(), stranger = NewUser(), lendsNothing = NewUser();
    for (const auto* user : {&friendUser, &stranger})
        Edit(*user, [](PlayerInfo& p) { p.supportPlayerMonsterID = p.monsterList.front()->playerMonsterID; });
    // Changes nothing, so this user goes through ChangePlayer like the others and differs in not
    // choosing a monster to lend.
    Edit(lendsNothing, [](PlayerInfo&) {});
    // The asking player lends a monster as well, so their absence from the list is due to being
    // the one who asks.
    Edit(m_User, [](PlayerInfo& p) { p.supportPlayerMonsterID = p.monsterList.front()->playerMonsterID; });
    // Friends are kept in DevServerState, which Edit does not pass on, so the session is made here
    // to use the form of ChangePlayer that also hands out that state.
    Session session{*m_Db, std::nullopt, m_User};
    ASSERT_EQ(game_rules::ChangePlayer(session,
                                       [&](PlayerInfo&, DevServerState& state) {
                                           state.friends = {friendUser.userID};
                                           return 0;
                                       }),
              0);

    auto list = Read<GetSupporterInfoResponse>(
                    PostText(m_User, "Game/Quest/GetSupporterInfo.php", {{"WorldID", "1"}, {"Level", "0"}}))
                    .supporterPlayerInfoList;
    // An ASSERT, because the entries are indexed below. The friend comes first, then the stranger.
    ASSERT_GE(list.size(), 3u);  // the fixture's strangers follow
    EXPECT_EQ(list[0]->userID, friendUser.userID);
    EXPECT_TRUE(list[0]->isFriend);
    EXPECT_EQ(list[1]->userID, stranger.userID);
    EXPECT_FALSE(list[1]->isFriend);
    ASSERT_TRUE(list[1]->monsterInfo);
    for (const auto& s : list) {
        EXPECT_NE(s->userID, m_User.userID);
        EXPECT_NE(s->userID, lendsNothing.userID);
    }

    // A stranger of the list may be taken along.
    Json start = {{"worldID", 1},
                  {"areaID", 1},
                  {"questID", 1001},
                  {"difficulty", 0},
                  {"partyIndex", 0},
                  {"supporterUserID", stranger.userID},
                  {"supporterPlayerMonsterID", list[1]->monsterInfo->playerMonsterID}};
    // The supporter is named by the user and the monster exactly as the list gave them, so what
    // the list offers must also be accepted at the start.
    auto started =
        Read<StartQuestResponse>(PostText(m_User, "Game/Quest/StartQuest.php", {{"Request", start.dump()}}));
    EXPECT_EQ(started.result, StartQuestResponse::eResult::Success);
}

// Posts one start from twenty threads and expects a single run and a single payment. The clock
// stands still, so no BP comes back and the differences in BP are purely the cost.
TEST_F(SharedRulesTest, TheStartOfAStandingRunIsAnsweredOnceAndPaysOnce) {
    Edit(m_User, [](PlayerInfo& player) { player.bp = player.maxBP; });
    const Json start = {{"worldID", 1},
                        {"areaID", 1},
                        {"questID", 1001},
                        {"difficulty", 0},
                        {"partyIndex", 0},
                        {"supporterUserID", 0},
                        {"supporterPlayerMonsterID", 0}};
    const ServerClient::Fields form = {{"Request", start.dump()}};
    // Twenty identical starts at once, as a client re-posting a start it thinks lost.
    std::vector<std::string> answers(20);
    {
        // Each thread writes only its own element of a vector that is not resized, and the joins
        // come before any element is read.
        std::vector<std::thread> starts;
        for (size_t i = 0; i < answers.size(); ++i)
            starts.emplace_back([&, i] { answers[i] = PostText(m_User, "Game/Quest/StartQuest.php", form); });
        for (auto& t : starts) t.join();
    }
    const auto first = Read<StartQuestResponse>(answers[0]);
    ASSERT_EQ(first.result, StartQuestResponse::eResult::Success);
    // The replies are compared as text, so a repeated start must get the very same answer and not
    // merely another success.
    for (const std::string& answer : answers) EXPECT_EQ(answer, answers[0]);
    const int full = Record(m_User)["maxBP"];
    // BP was full before the start, so the difference is the price of one run. The stored BP must
    // equal first.bp: had two of the twenty starts paid, it would be lower.
    const int cost = full - first.bp;
    EXPECT_GT(cost, 0);
    EXPECT_EQ(Record(m_User)["bp"], first.bp);
    EXPECT_EQ(Record(m_User)["devserver"]["questRunCount"], 1);

    // Once the run is finished the same start is a new run and pays again.
    const std::string finish = JsonWrapper::ToJson(FinishQuestRequest{});
    // Finishing ends the standing run, so the same form now counts as a new start. BP drops by the
    // cost a second time and the run count becomes 2.
    ASSERT_EQ(Post(m_User, "Game/Quest/FinishQuest.php", {{"Request", finish}})["Error"], 0);
    const auto second = Read<StartQuestResponse>(PostText(m_User, "Game/Quest/StartQuest.php", form));
    EXPECT_EQ(second.result, StartQuestResponse::eResult::Success);
    EXPECT_EQ(second.bp, first.bp - cost);
    EXPECT_EQ(Record(m_User)["devserver"]["questRunCount"], 2);
}

// The first report is answered with the reward, which must also lie in the present box; a second
// report of the same movie is refused with 10001 and adds nothing.
TEST_F(SharedRulesTest, ATutorialMovieWatchedToItsEndIsThankedOnceWithAPresent) {
    const Json thanks = Post(m_User, "Game/Home/SetTutorialPlayed.php", {{"ID", "4"}});
    EXPECT_EQ(thanks["Error"], 0);
    EXPECT_EQ(thanks["type"], static_cast<int>(eObjectType::RM));
    EXPECT_GT(thanks["num"].get<int>(), 0);
    const Json box = Post(m_User, "Game/PresentBox/GetPresentBoxInfo.php");
    // Counts presents matching in type, number and title, because the box may hold others. Exactly
    // one is expected, so a doubled gift fails as well as a missing one.
    int given = 0;
    for (const Json& present : box["presentBoxInfoList"])
        if (present["itemType"] == thanks["type"] && present["itemNum"] == thanks["num"] &&
            present["title"] == "ムービー視聴のお礼")
            ++given;
    EXPECT_EQ(given, 1);
    EXPECT_EQ(Post(m_User, "Game/Home/SetTutorialPlayed.php", {{"ID", "4"}})["Error"], 10001);
    EXPECT_EQ(Post(m_User, "Game/PresentBox/GetPresentBoxInfo.php")["presentBoxInfoList"].size(),
              box["presentBoxInfoList"].size());
}

// Finishes runs with different numbers of battles fought and won, and looks only at whether the
// monsters' total growth rose.
TEST_F(SharedRulesTest, AGiveUpAfterAWonBattleKeepsItsExperienceAndALostLastBattleGivesNone) {
    const Json start = {{"worldID", 1},
                        {"areaID", 1},
                        {"questID", 1001},
                        {"difficulty", 0},
                        {"partyIndex", 0},
                        {"supporterUserID", 0},
                        {"supporterPlayerMonsterID", 0}};
    // One won battle of one or of two gives experience; a single battle that was lost gives none.
    struct Case {
        int fought, won;
        bool gains;
    } cases[] = {{1, 1, true}, {1, 0, false}, {2, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.won << " of " << c.fought << " won");
        UserRecord user = NewUser();
        Edit(user, [](PlayerInfo& player) { player.bp = player.maxBP; });
        // Sums level × 1000000 + exp over the monsters, so a level-up counts as growth even when
        // exp falls: level 2 with 0 gives 2000000, more than the 1000999 of level 1 with 999.
        auto grown = [&] {
            long long sum = 0;
            // Experience counts within the level: a level is worth more than any of it.
            const Json record = Record(user);
            // The loop runs over a named copy, because a list inside the temporary returned by
            // Record would be gone before the first pass.
            for (const Json& monster : record["monsterList"])
                sum += monster["level"].get<long long>() * 1000000 + monster["exp"].get<long long>();
            return sum;
        };
        const long long before = grown();
        ASSERT_EQ(
            Read<StartQuestResponse>(PostText(user, "Game/Quest/StartQuest.php", {{"Request", start.dump()}}))
                .result,
            StartQuestResponse::eResult::Success);
        FinishQuestRequest finish;
        // Battles fought and battles won travel in separate fields: randomBattleCount holds the
        // former and battleCount of the mission data the latter.
        finish.randomBattleCount = c.fought;
        finish.battleMissionData = std::make_shared<BattleMissionData>();
        finish.battleMissionData->battleCount = c.won;
        const Json finished =
            Post(user, "Game/Quest/FinishQuest.php", {{"Request", JsonWrapper::ToJson(finish)}});
        ASSERT_EQ(finished["Error"], 0);
        // Compares for equality with the expected flag, so experience given for the lost battle
        // fails just as missing experience for a won one does.
        EXPECT_EQ(grown() > before, c.gains);
    }
}

}  // namespace
