// After a state-changing request, the record the client holds once it applied the answer with its
// own steps and the record the devserver stored are the same record. The client's record starts
// as the stored one, as it does after a player-information read.
#include <gtest/gtest.h>

#include <unistd.h>
#include <climits>
#include <filesystem>
#include <functional>

#include "ServerClient.h"
#include "data/MonsterRequestRules.h"
#include "data/MonsterTransactionResponses.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "data/PlayerRecordRules.h"
#include "events/ArenaRecordRules.h"
#include "events/ArenaTransactionRecords.h"
#include "events/RaidBossRecordRules.h"
#include "events/RaidBossTransactionRecords.h"
#include "farm/FarmLogic.h"
#include "farm/FarmTransactionRecords.h"
#include "frame/JsonWrapper.h"
#include "home/HomeRecordRules.h"
#include "net/ContinueBattleTransaction.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestRecordRules.h"
#include "quest/runtime/QuestTransactionRecords.h"
#include "server/Database.h"
#include "server/FeatureHandlers.h"
#include "server/GameRules.h"
#include "server/MonsterHandlers.h"
#include "server/PlayerHandlers.h"
#include "server/Router.h"
#include "social/MissionLogic.h"
#include "social/MissionRecordRules.h"
#include "social/MissionTransactionRecords.h"
#include "summon/SummonRecordRules.h"
#include "support/DevData.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

// Quest started, finished and continued in these tests. The finish test dereferences what
// GetQuestMasterInfo answers for it without a check, so the loaded masters must hold this id.
constexpr int kQuest = 1001;

// A start the server is expected to accept. The refused cases take this same request and change
// just the quest id or the player's record, so a refusal has a single cause.
StartQuestRequest QuestStart() {
    StartQuestRequest start;
    start.worldID = 1;
    start.areaID = 1;
    start.questID = kQuest;
    start.difficulty = 0;
    start.partyIndex = 0;
    return start;
}

// `fought` goes into randomBattleCount and `won` into the mission data's battleCount. (false, 2,
// 1) is therefore a quest not cleared with two battles fought and one won. The mission data is a
// fresh object per call, so requests share nothing.
FinishQuestRequest QuestFinish(bool clear, int fought, int won) {
    FinishQuestRequest finish;
    finish.isClear = clear;
    finish.randomBattleCount = fought;
    finish.battleMissionData = std::make_shared<BattleMissionData>();
    finish.battleMissionData->battleCount = won;
    return finish;
}

// Runs the server's handlers in-process: Post goes straight to the router, with no socket or
// server thread between. m_User is the player that Post, Edit and Stored act on, so a test that
// assigns a new user to it moves on to an untouched record. ExpectSameRecord does the comparing.
class RecordAgreementTest : public ::testing::Test {
protected:
    // Runs once for the suite, before any SetUp, so the handlers and rules find their masters.
    // BattleExpGainTest below lies outside this fixture and passes its figures as plain arguments.
    static void SetUpTestSuite() { game_rules::Load(DevDataDir(), 7); }

    static fs::path DevDataDir() { return fs::path(VANDREL_SOURCE_DIR) / "devdata"; }

    // The process id in the directory name keeps test processes running side by side apart. Tests
    // within one process reuse the name one after another, hence the removal first: it also clears
    // what an aborted run with the same id left behind.
    void SetUp() override {
        m_Dir = fs::temp_directory_path() / ("vandrel-record-agreement-" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        m_Db =
            std::make_unique<Database>(m_Dir / "store.db", Json::parse(ReadDevData("player/NewPlayer.json")));
        RegisterQuestHandlers(m_Router, DevDataDir());
        RegisterMonsterHandlers(m_Router);
        RegisterHomeHandlers(m_Router, DevDataDir());
        RegisterSummonHandlers(m_Router, DevDataDir());
        RegisterFarmHandlers(m_Router, DevDataDir());
        RegisterPlayerHandlers(m_Router, Json::parse(ReadDevData("player/NewPlayer.json")));
        RegisterArenaHandlers(m_Router, DevDataDir());
        RegisterMissionHandlers(m_Router, DevDataDir());
        RegisterRaidBossHandlers(m_Router, DevDataDir());
        // The lambda reads m_Now at each call, so a test moves the clock by assigning to m_Now.
        // Client rules and handlers share the process and therefore this clock. It captures the
        // fixture, so TearDown has to take it out again before the fixture is gone.
        engine::DateTime::SetNowSource([this] { return m_Now; });
        // The user is created straight in the database and given a nonce without a login request.
        // The row RenewNonce answers is kept because Post sends its nonce.
        m_User = *m_Db->RenewNonce(m_Db->CreateUser().userID);
    }
    // The clock source goes first because it points into this fixture, and the database is closed
    // before the directory holding its file is deleted.
    void TearDown() override {
        engine::DateTime::SetNowSource({});
        m_Db.reset();
        fs::remove_all(m_Dir);
    }

    // Adds the fields common to the requests, with id and nonce taken from m_User at the time of
    // the call. Where the router gives no answer, the failure is recorded and an empty string
    // returned, on which a following Json::parse throws and ends the test.
    std::string Post(const std::string& path, ServerClient::Fields fields) {
        for (auto [name, value] : ServerClient::Fields{{"UserID", std::to_string(m_User.userID)},
                                                       {"Nonce", std::to_string(m_User.nonce)},
                                                       {"ServerVer", "1"},
                                                       {"FileVerVer", "-1"},
                                                       {"MasterVer", "-1"},
                                                       {"Platform", "android"}})
            fields.emplace_back(name, value);
        auto text = m_Router.Dispatch(1, path, ServerClient::Encode(fields), *m_Db);
        EXPECT_TRUE(text) << path;
        return text ? *text : std::string();
    }
    std::string PostRequest(const std::string& path, const std::string& request) {
        return Post(path, {{"Request", request}});
    }

    // Changes the stored record through the server's own ChangePlayer, so a prepared record is
    // saved the way a handler's change is. The inner 0 reports success. A failed ASSERT here
    // leaves just Edit, not the calling test, which then goes on with the failure recorded.
    void Edit(const std::function<void(PlayerInfo&)>& edit) {
        Session session{*m_Db, std::nullopt, m_User};
        ASSERT_EQ(game_rules::ChangePlayer(session,
                                           [&](PlayerInfo& player) {
                                               edit(player);
                                               return 0;
                                           }),
                  0);
    }

    // The stored record as the client reads it (the server's own state is not the client's).
    PlayerInfo Stored() {
        Json record = *m_Db->LoadPlayer(m_User.userID);
        record.erase("devserver");
        auto player = JsonWrapper::ToObject<PlayerInfo>(record.dump());
        EXPECT_TRUE(player);
        if (!player) return PlayerInfo();
        // Links the parsed record to its masters. ExpectSameRecord does the same to the client's
        // copy after its changes, so both are in the same state when they are written out.
        player->ResetMasterInfo();
        return std::move(*player);
    }

    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. An unreadable
    // answer is recorded as a failure and a default response is handed on, so the caller needs no
    // null check.
    template <class TResponse>
    static TResponse Read(const std::string& text) {
        auto reply = JsonWrapper::ToObject<TResponse>(text);
        EXPECT_TRUE(reply) << text;
        return reply ? std::move(*reply) : TResponse{};
    }

    // Drops `key` wherever it stands in `json`.
    static void Erase(Json& json, const std::string& key) {
        if (json.is_object()) {
            // The key is dropped before the loop starts, so no entry disappears while items() is
            // being walked; the recursion then changes the children in place. Matching is by name
            // alone, at whatever depth, so a short key can hide more than the one field meant.
            json.erase(key);
            for (auto& [name, value] : json.items()) Erase(value, key);
        } else if (json.is_array()) {
            for (auto& value : json) Erase(value, key);
        }
    }

    // Sends a request, applies its answer to the record the client held before it and compares
    // that with what the devserver stored, leaving out what only one side can know. Answers the
    // reply's error code.
    int ExpectSameRecord(const std::function<std::string()>& send,
                         const std::function<void(PlayerInfo&, const std::string&)>& apply,
                         const std::vector<std::string>& unknownToTheClient = {}) {
        // Read before the request is sent: this is the state the client would hold. Taken
        // afterwards it would already contain the server's change, and apply would make that
        // change a second time.
        PlayerInfo client = Stored();
        const std::string reply = send();
        // A reply without "Error" counts as -1, so it is not applied and the caller's comparison
        // with 0 fails.
        const int error = Json::parse(reply).value("Error", -1);
        // After an error the client's copy stays as it was, so the comparison below then demands
        // that the server left its record alone too.
        if (error == 0) apply(client, reply);
        client.ResetMasterInfo();  // as the record is linked again once stored
        // Both sides are written by the same PlayerInfo serializer, so the comparison is of values
        // and not of formatting. The stored side is read afresh from the database, which means a
        // change the handler made but did not save shows up as a difference.
        Json clientJson = Json::parse(JsonWrapper::ToJson(client));
        Json storedJson = Json::parse(JsonWrapper::ToJson(Stored()));
        // Each key is taken out of both sides; removing it from one alone would itself be a
        // difference.
        for (const std::string& key : unknownToTheClient) {
            Erase(clientJson, key);
            Erase(storedJson, key);
        }
        // The patch printed turns the stored record into the client's: a "replace" shows the
        // client's value, an "add" is something just the client has, and a "remove" something just
        // the server stored.
        EXPECT_EQ(clientJson, storedJson) << "differences: " << Json::diff(storedJson, clientJson).dump();
        return error;
    }

    // Answers 0 for a player without monsters, which the caller must rule out before using the id
    // in a request.
    int FirstMonsterID() {
        PlayerInfo player = Stored();
        return player.monsterList.empty() ? 0 : player.monsterList.front()->playerMonsterID;
    }

    // A fixed start keeps results independent of the day the tests run. The planting case relies
    // on it: its local time of 11:58:00 is two minutes before this noon.
    engine::DateTime m_Now{2026, 3, 1, 12, 0, 0, engine::eDateTimeKind::Utc};
    fs::path m_Dir;
    std::unique_ptr<Database> m_Db;
    Router m_Router{1};
    UserRecord m_User;
};

// Every result of a quest start: the BP the server holds is taken whatever the result, a run is
// set up only on a success.
TEST_F(RecordAgreementTest, AQuestStartLeavesBothRecordsAlikeWhateverItsResult) {
    struct Case {
        const char* name;
        // A negative value stands for the player's own maxBP, which is not known until the record
        // exists; 0 and above are stored as given.
        int bp;
        int questID;
        StartQuestResponse::eResult result;
    } cases[] = {{"started", -1, kQuest, StartQuestResponse::eResult::Success},
                 {"short of BP", 0, kQuest, StartQuestResponse::eResult::BPShortage},
                 {"not in the area", -1, 999999, StartQuestResponse::eResult::Unselectable}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each case, so that the run opened by "started" is not still open when
        // the refusals are tried.
        m_User = *m_Db->RenewNonce(m_Db->CreateUser().userID);
        Edit([&](PlayerInfo& player) { player.bp = c.bp < 0 ? player.maxBP : c.bp; });
        StartQuestRequest start = QuestStart();
        start.questID = c.questID;
        // Filled from inside the apply lambda. The refusals are told by `result` and not by
        // "Error", so a reply of 0 is expected in the three cases and apply runs for each, refused
        // starts included.
        StartQuestResponse::eResult result{};
        EXPECT_EQ(ExpectSameRecord(
                      [&] { return PostRequest("Game/Quest/StartQuest.php", JsonWrapper::ToJson(start)); },
                      [&](PlayerInfo& player, const std::string& text) {
                          auto reply = Read<StartQuestResponse>(text);
                          result = reply.result;
                          quest_record::ApplyQuestStart(player, start, reply);
                      }),
                  0);
        EXPECT_EQ(result, c.result);
    }
}

// A finish ends the run on both sides with the same experience, items, counts and figures; a
// rank that rises refills BP on both.
TEST_F(RecordAgreementTest, AQuestFinishLeavesBothRecordsAlikeAndARankRiseRefillsBPOnBoth) {
    struct Case {
        const char* name;
        FinishQuestRequest finish;
        bool rankRises;
    } cases[] = {{"cleared with a rank rise", QuestFinish(true, 2, 2), true},
                 {"cleared within a rank", QuestFinish(true, 1, 1), false},
                 {"given up after a won battle", QuestFinish(false, 2, 1), false},
                 {"lost", QuestFinish(false, 1, 0), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_User = *m_Db->RenewNonce(m_Db->CreateUser().userID);
        Edit([](PlayerInfo& player) { player.bp = player.maxBP; });
        // A finish needs a run to end, so a start that fails stops the test here instead of
        // showing up as a confusing difference later.
        ASSERT_EQ(Read<StartQuestResponse>(
                      PostRequest("Game/Quest/StartQuest.php", JsonWrapper::ToJson(QuestStart())))
                      .result,
                  StartQuestResponse::eResult::Success);
        // Without a rise the record starts where the quest's rank experience stays in its rank.
        Edit([&](PlayerInfo& player) {
            // Emptied after the start so that the end value tells what happened: maxBP after a
            // rank rise, still 0 without one.
            player.bp = 0;
            if (!c.rankRises) {
                const int gain = QuestDataManager::Instance()->GetQuestMasterInfo(kQuest)->rewardRankExp;
                int exp = 0;
                // Finds the lowest experience from which the quest's gain does not cross into
                // another rank. Were the gain 30, with rank 2 beginning at 20 and rank 3 beyond
                // 50, then 0 would fail (30 is rank 2) and so on up to 19, and the search would
                // stop at 20. It relies on the masters having a rank wide enough for the gain.
                while (PlayerLogic::GetPlayerRankMasterInfoWithRankExp(exp)->rank !=
                       PlayerLogic::GetPlayerRankMasterInfoWithRankExp(exp + gain)->rank)
                    ++exp;
                player.rankExp = exp;
                // Brings the rank into step with the experience just written; a rank left over
                // from the old figure could rise at the finish and spoil the case.
                PlayerLogic::UpdatePlayerRank(player);
            }
        });
        bool rose = false;
        EXPECT_EQ(
            ExpectSameRecord(
                [&] { return PostRequest("Game/Quest/FinishQuest.php", JsonWrapper::ToJson(c.finish)); },
                [&](PlayerInfo& player, const std::string& text) {
                    // The client's own step reports whether the rank rose, which is checked
                    // against the case as well as against the stored record.
                    rose = quest_record::ApplyQuestFinish(player, c.finish, Read<FinishQuestResponse>(text));
                },
                // Mission progress comes with the home information after the quest.
                {"missionProgressInfoList"}),
            0);
        EXPECT_EQ(rose, c.rankRises);
        const PlayerInfo stored = Stored();
        // A questID of 0 marks that no run is open, whether the quest was cleared, given up or
        // lost.
        EXPECT_EQ(stored.questID, 0);
        EXPECT_EQ(stored.bp, c.rankRises ? stored.maxBP : 0);
    }
}

// The monster operations whose answers carry no figures: the client repeats the change itself.
TEST_F(RecordAgreementTest, MonsterChangesLeaveBothRecordsAlike) {
    const int monster = FirstMonsterID();
    ASSERT_NE(monster, 0);
    // Two spare monsters: `third` is fed away by the composition and `second` leaves at the end,
    // so the player's first monster remains as the base of the other steps.
    int second = 0, third = 0;
    Edit([&](PlayerInfo& player) {
        // The guard is held until the lambda returns, so it covers both additions.
        auto lock = game_rules::LockGenerator();
        auto added = game_rules::AddNewMonster(player, player.monsterList.front()->monsterID);
        // A refused addition becomes 0 and is checked after Edit, since an ASSERT in here would
        // end just the lambda and let the test run on.
        second = added ? added->playerMonsterID : 0;
        added = game_rules::AddNewMonster(player, player.monsterList.front()->monsterID);
        third = added ? added->playerMonsterID : 0;
    });
    ASSERT_NE(second, 0);
    ASSERT_NE(third, 0);
    // These cases run in order on one player, unlike the tables that make a new user per case.
    // Each starts from what the previous one stored, so "unlock" is the same request as "lock"
    // sent again, and reordering changes what is tested.
    struct Case {
        const char* name;
        const char* path;
        Json request;
        std::function<void(PlayerInfo&, const std::string&)> apply;
    } cases[] = {
        {"composition", "Game/Monster/ComposeMonster.php",
         Json{{"basePlayerMonsterID", monster}, {"feedPlayerMonsterIDList", {third}}},
         [&](PlayerInfo& p, const std::string& t) {
             auto reply = Read<ComposeMonsterResponse>(t);
             // The result type is taken from the answer, and the client works out the rest of the
             // composition from it. The ids must be those of the request, or the two sides feed
             // different monsters.
             monster_request::ComposeMonster(p, monster, {third}, reply.resultType);
             monster_request::ApplyMissionProgress(p, reply.updatedMissionProgressDataList);
         }},
        {"lock", "Game/Monster/ToggleMonsterLock.php", Json{{"playerMonsterID", monster}},
         [&](PlayerInfo& p, const std::string&) { monster_request::ToggleMonsterLock(p, monster); }},
        {"unlock", "Game/Monster/ToggleMonsterLock.php", Json{{"playerMonsterID", monster}},
         [&](PlayerInfo& p, const std::string&) { monster_request::ToggleMonsterLock(p, monster); }},
        {"rearrange", "Game/Monster/RearrangeMonsterActiveSkill.php",
         Json{{"playerMonsterID", monster}, {"skillIndexList", {1, 0, -1, -1}}},
         [&](PlayerInfo& p, const std::string&) {
             // The list has to equal the request's skillIndexList, because the answer is ignored
             // and the client repeats the rearrangement from its own arguments.
             monster_request::RearrangeMonsterActiveSkill(p, monster, {1, 0, -1, -1});
         }},
        {"leave", "Game/Monster/LeaveMonster.php", Json{{"leavePlayerMonsterIDList", {second}}},
         [&](PlayerInfo& p, const std::string&) { monster_request::LeaveMonster(p, {second}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExpectSameRecord([&] { return PostRequest(c.path, c.request.dump()); }, c.apply), 0);
    }
}

// Client and server reckon a battle's experience by the one rule; large masters stay in range
// instead of wrapping round.
TEST(BattleExpGainTest, LargeFiguresAreHeldWithinRangeAndSmallOnesRoundAsBefore) {
    // The first row shows that fractions fall away on the way: 7 with 25 percent added is 8.75,
    // taken as 8, and 110 percent of that is 8.8, again 8, whereas rounding just once at the end
    // would give 9 from 9.625. In the last row 1000000000 times -4 is -4000000000, below the range
    // of int, so INT_MIN is expected.
    struct Case {
        int exp, bonus, rate;
        float questRate;
        int gain;
    } cases[] = {{7, 25, 110, 1.0f, 8},
                 {2000000000, 0, 100, 1.0f, 2000000000},
                 {2000000000, 500, 100, 1.0f, INT_MAX},
                 {1000000000, 100, 150, 2.0f, INT_MAX},
                 {1000000000, 0, 100, -4.0f, INT_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(quest_record::CalcExpGain(c.exp, c.bonus, c.rate, c.questRate), c.gain)
            << c.exp << " " << c.bonus << " " << c.rate << " " << c.questRate;
}

// The other changes whose answers the client applies, each from a record set up for it.
TEST_F(RecordAgreementTest, EveryOtherChangeLeavesBothRecordsAlike) {
    // These ids must exist in the development masters. kMission and kMissionTarget belong
    // together: the reward case stores progress on the target and then claims the mission.
    constexpr int kFeed = 200001;
    constexpr int kFarm = 2;
    constexpr int kTicket = 110001;
    constexpr int kMission = 101, kMissionTarget = 1;  // a day of login
    struct Case {
        const char* name;
        // Brings the stored record into the state the request needs; null where a new player's
        // record will do, as for the party.
        std::function<void(PlayerInfo&)> prepare;
        const char* path;
        // Built from the record as it stands after `prepare`, because ids such as those of the
        // player's monsters are not known when the table is written.
        std::function<ServerClient::Fields(const PlayerInfo&)> fields;
        std::function<void(PlayerInfo&, const std::string&)> apply;
        // The planting time by the server's clock; the stones of a draw, which the balance request
        // after it brings.
        std::vector<std::string> unknownToTheClient;
    };
    // Used for the request and again by the client's step, so both plant the same thing.
    // LocalPlantTime must stay the last entry, since the client's step reads the time from
    // plant.back(), and "Num" must match the 2 passed there.
    const ServerClient::Fields plant = {{"FarmID", std::to_string(kFarm)},
                                        {"ItemID", std::to_string(kFeed)},
                                        {"Num", "2"},
                                        {"LocalPlantTime", "2026-03-01 11:58:00"}};
    const Case cases[] = {
        {"BP recovery",
         [](PlayerInfo& p) {
             p.bp = 20;
             p.rm = 100;
         },
         "Game/Home/RecoverPlayerBP.php",
         [](const PlayerInfo&) { return ServerClient::Fields{}; },
         [&](PlayerInfo& p, const std::string& t) {
             home_record::ApplyRecoverPlayerBP(p, Read<RecoverPlayerBPTransaction::Response>(t));
         },
         {}},
        {"battle continue",
         [](PlayerInfo& p) { p.rm = 100; },
         "Game/Battle/ContinueBattle.php",
         [](const PlayerInfo&) {
             // The answer to this request is not read at all: the client takes the price off by
             // its own rule, so the comparison shows whether both sides charge the same.
             return ServerClient::Fields{{"QuestID", std::to_string(kQuest)}};
         },
         [&](PlayerInfo& p, const std::string&) { ContinueBattleTransaction::Pay(p); },
         {}},
        {"summon",
         [](PlayerInfo& p) { p.rm = 10; },
         "Game/Summon/Summon.php",
         [](const PlayerInfo&) {
             return ServerClient::Fields{{"Request", R"({"summonID":1,"summonCount":1,"weekIndex":-1})"}};
         },
         [&](PlayerInfo& p, const std::string& t) { summon_record::ApplySummon(p, Read<SummonResponse>(t)); },
         {"rm"}},
        {"party",
         nullptr,
         "Game/Player/SetPlayerPartyInfo.php",
         [](const PlayerInfo& p) {
             // Puts the last monster in the first slot of a single party and leaves the other
             // slots at their defaults.
             RecordList<PlayerPartyInfo> parties;
             auto party = std::make_shared<PlayerPartyInfo>();
             party->playerMonsterIDList[0] = p.monsterList.back()->playerMonsterID;
             parties.push_back(party);
             return ServerClient::Fields{
                 {"PartyIndex", "1"},
                 {"SupportPlayerMonsterID", std::to_string(p.monsterList[0]->playerMonsterID)},
                 {"PartyInfoList", JsonWrapper::ToJson(parties)}};
         },
         [&](PlayerInfo& p, const std::string&) {
             // Builds the same party again from the client's copy. That copy is the stored record
             // from before the request, in the same order, so back() and [0] name the same
             // monsters as in the fields sent.
             RecordList<PlayerPartyInfo> parties;
             auto party = std::make_shared<PlayerPartyInfo>();
             party->playerMonsterIDList[0] = p.monsterList.back()->playerMonsterID;
             parties.push_back(party);
             player_record::ApplySetPartyInfo(p, 1, parties, p.monsterList[0]->playerMonsterID);
         },
         {}},
        {"item sale",
         [](PlayerInfo& p) { p.AddItem(kFeed, 5); },
         "Game/Player/SellItem.php",
         [](const PlayerInfo&) {
             return ServerClient::Fields{{"ItemID", std::to_string(kFeed)}, {"ItemNum", "2"}};
         },
         [&](PlayerInfo& p, const std::string&) { player_record::ApplySellItem(p, kFeed, 2); },
         {}},
        {"bonus ticket",
         [](PlayerInfo& p) { p.AddItem(kTicket, 2); },
         "Game/Player/UseBonusTicket.php",
         [](const PlayerInfo&) {
             return ServerClient::Fields{{"ItemID", std::to_string(kTicket)}};
         },
         [&](PlayerInfo& p, const std::string& t) {
             // What the ticket brought is taken from the answer, while the ticket itself is named
             // by the id that was sent.
             player_record::ApplyUseBonusTicket(p, kTicket, Read<UseBonusTicketResponse>(t));
         },
         {}},
        {"mission reward",
         [](PlayerInfo& p) {
             // A new player has not necessarily met the target, so progress of 1 is stored first;
             // the claim is then expected to be granted.
             auto progress = MissionLogic::CreatePlayerMissionProgressInfo(p.userID, kMissionTarget);
             progress->progress = 1;
             MissionLogic::SetPlayerMissionTargetInfo(p, progress);
         },
         "Game/Mission/AchieveMission.php",
         [](const PlayerInfo&) {
             return ServerClient::Fields{{"MissionID", std::to_string(kMission)}};
         },
         [&](PlayerInfo& p, const std::string& t) {
             mission_record::ApplyAchieveMission(p, kMission, Read<AchieveMissionTransaction::Response>(t));
         },
         {}},
        {"planting",
         [](PlayerInfo& p) {
             auto farm = std::make_shared<PlayerFarmInfo>();
             farm->farmID = kFarm;
             p.AddFarmInfo(farm);
             p.AddItem(kFeed, 5);
         },
         "Game/Farm/UpdateFarmPlant.php",
         [&](const PlayerInfo&) { return plant; },
         [&](PlayerInfo& p, const std::string& t) {
             auto reply = Read<UpdateFarmPlantResponse>(t);
             // A failed ASSERT leaves just this lambda. The client's record then stays unplanted,
             // and the comparison that follows reports the difference too.
             ASSERT_TRUE(reply.verminData);
             // Whether vermin come, and when, is taken from the answer, as the client cannot know
             // it beforehand; farm, item, number and local time come from the request it sent.
             ASSERT_TRUE(FarmLogic::UpdatePlayerFarmPlantInfo(
                 p, kFarm, kFeed, 2,
                 *engine::DateTime::ParseExact(plant.back().second, "yyyy-MM-dd HH:mm:ss"),
                 reply.verminData->hasVermin, reply.verminData->verminAppearTime));
         },
         {"serverPlantTime"}},
        {"farm expansion",
         [](PlayerInfo& p) {
             auto farm = std::make_shared<PlayerFarmInfo>();
             farm->farmID = kFarm;
             p.AddFarmInfo(farm);
             p.gm = 1000000;
         },
         "Game/Farm/ExpandFarmSize.php",
         [](const PlayerInfo&) {
             return ServerClient::Fields{{"FarmID", std::to_string(kFarm)}};
         },
         [&](PlayerInfo& p, const std::string&) { FarmLogic::ExpandFarmSize(p, kFarm); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own player, so what one case prepares or spends cannot reach the next.
        m_User = *m_Db->RenewNonce(m_Db->CreateUser().userID);
        // Edit calls the function it is given, and calling an empty std::function throws, hence
        // the check for cases without preparation.
        if (c.prepare) Edit(c.prepare);
        // Read after the preparation, so the fields are built from the same record that
        // ExpectSameRecord takes as the client's.
        const PlayerInfo before = Stored();
        EXPECT_EQ(
            ExpectSameRecord([&] { return Post(c.path, c.fields(before)); }, c.apply, c.unknownToTheClient),
            0);
    }
}

// An arena round from the event's record to the end of a chain, each answer applied in turn.
TEST_F(RecordAgreementTest, AnArenaRoundLeavesBothRecordsAlikeAtEveryStep) {
    constexpr int kArenaEvent = 101;
    Edit([](PlayerInfo& player) { player.bp = player.maxBP; });
    const std::string event = std::to_string(kArenaEvent);
    ReportArenaBattleTransaction::Request won{kArenaEvent, true, false};
    FinishArenaBattleTransaction::Request finish;
    finish.arenaEventID = kArenaEvent;
    // The steps form one round on one player: each needs the state the one before it stored, from
    // the event's record through the won battle and the chain to the finish. A failing step
    // therefore tends to bring down those after it; the trace names the step where it began.
    struct Step {
        const char* name;
        std::function<std::string()> send;
        std::function<void(PlayerInfo&, const std::string&)> apply;
    } steps[] = {
        {"the event's record", [&] { return Post("Game/Arena/GetPlayerArenaEventInfo.php", {}); },
         [&](PlayerInfo& p, const std::string& t) {
             arena_record::ApplyOpponent(p, Read<GetPlayerArenaEventInfoTransaction::Response>(t));
         }},
        {"start",
         [&] {
             return Post("Game/Arena/StartArenaBattle.php", {{"ArenaEventID", event}});
         },
         [&](PlayerInfo& p, const std::string& t) {
             arena_record::ApplyStart(p, kArenaEvent, Read<StartArenaBattleTransaction::Response>(t));
         }},
        {"won report",
         [&] { return PostRequest("Game/Arena/ReportArenaBattleResult.php", JsonWrapper::ToJson(won)); },
         [&](PlayerInfo& p, const std::string& t) {
             arena_record::ApplyOpponent(p, Read<ReportArenaBattleTransaction::Response>(t));
         }},
        {"chain start",
         [&] {
             return Post("Game/Arena/StartArenaChainBattle.php", {{"ArenaEventID", event}});
         },
         [&](PlayerInfo& p, const std::string& t) {
             arena_record::ApplyStart(p, kArenaEvent, Read<StartArenaChainBattleTransaction::Response>(t));
         }},
        {"finish",
         [&] { return PostRequest("Game/Arena/FinishArenaBattle.php", JsonWrapper::ToJson(finish)); },
         [&](PlayerInfo& p, const std::string& t) {
             auto reply = Read<FinishArenaBattleTransaction::Response>(t);
             // The finish answers the state and the chain count directly, so they are copied into
             // the record and not worked out by the client.
             arena_record::ApplyBattleState(p, kArenaEvent, reply.arenaBattleState, reply.chainBattleCount);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(ExpectSameRecord(step.send, step.apply), 0);
    }
}

// A raid boss met, a sortie against it, and its resumption once the boss has escaped.
TEST_F(RecordAgreementTest, ARaidSortieLeavesBothRecordsAlike) {
    constexpr int kRaidQuest = 2012;  // the demo boss's quest
    Edit([](PlayerInfo& player) { player.bp = player.maxBP; });
    // Has the server set up the meeting before ExpectSameRecord takes the client's copy, so the
    // boss is already in both records and just the sortie is compared. The answer carries the id
    // the start request needs.
    const Json met = Json::parse(Post("Test/MeetRaidBoss.php", {{"QuestID", std::to_string(kRaidQuest)}}));
    ASSERT_EQ(met.value("Error", -1), 0);
    StartRaidBossBattleTransaction::Request start;
    start.userID = m_User.userID;
    start.playerRaidBossID = met["playerRaidBossID"];
    // Set inside the apply lambda and checked afterwards, because a start can be refused in
    // `result` while "Error" is 0, and two unchanged records would agree as well.
    StartRaidBossBattleTransaction::Response::eResult result{};
    EXPECT_EQ(
        ExpectSameRecord(
            [&] { return PostRequest("Game/RaidBoss/StartRaidBossBattle.php", JsonWrapper::ToJson(start)); },
            [&](PlayerInfo& p, const std::string& t) {
                auto reply = Read<StartRaidBossBattleTransaction::Response>(t);
                result = reply.result;
                raid_record::ApplyStartRaidBossBattle(p, start.userID, start.playerRaidBossID, reply);
            }),
        0);
    EXPECT_EQ(result, StartRaidBossBattleTransaction::Response::eResult::Success);
    EXPECT_EQ(Stored().raidBossBattlePlayerRaidBossID, start.playerRaidBossID);

    // A week later the boss has escaped: the resumed sortie is over on both sides.
    m_Now = m_Now.AddDays(7);
    EXPECT_EQ(ExpectSameRecord([&] { return Post("Game/RaidBoss/ResumeRaidBossBattle.php", {}); },
                               [&](PlayerInfo& p, const std::string& t) {
                                   raid_record::ApplyResumeRaidBossBattle(
                                       p, Read<ResumeRaidBossBattleTransaction::Response>(t));
                               },
                               // BP comes back over the week.
                               {"bp"}),
              0);
    // Agreement alone would also hold if both sides had kept the sortie, so the stored record is
    // checked for 0, meaning none is under way.
    EXPECT_EQ(Stored().raidBossBattleUserID, 0);
}

// Presents received from the box the server fills for a new player.
TEST_F(RecordAgreementTest, ReceivedPresentsLeaveBothRecordsAlike) {
    const Json box = Json::parse(Post("Game/PresentBox/GetPresentBoxInfo.php", {}));
    ASSERT_EQ(box.value("Error", -1), 0);
    ServerClient::Fields ids;
    // The field name is repeated once per present. Fields is a list of pairs and not a map, so the
    // repeats are kept and sent as a form's array.
    for (const Json& present : box["presentBoxInfoList"])
        ids.emplace_back("PresentIDList[]", std::to_string(present["presentID"].get<int>()));
    // With no ids nothing would be received, and the comparison would pass on two unchanged
    // records.
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ExpectSameRecord([&] { return Post("Game/PresentBox/ReceivePresent.php", ids); },
                               [&](PlayerInfo& p, const std::string& t) {
                                   home_record::ApplyReceivePresent(
                                       p, Read<ReceivePresentTransaction::Response>(t));
                               },
                               // The server's stamp on the item entries it answers.
                               {"playerID"}),
              0);
}

}  // namespace
