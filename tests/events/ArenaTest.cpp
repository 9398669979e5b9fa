// Arena rules over the masters, and the arena requests against the devserver's seasons.
#include <gtest/gtest.h>

#include <optional>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "events/ArenaLogic.h"
#include "events/ArenaTransactionManager.h"
#include "frame/ServiceRegistry.h"
#include "net/ServerArenaTransaction.h"
#include "social/EventDataManager.h"
#include "support/MakeList.h"
#include "support/NetTest.h"

namespace {

using engine::DateTime;

// Checks the arena's grade arithmetic and master lookups on lists built in memory, then plays
// battles through the arena requests against the devserver. Grades count downwards: 1 is the top
// and 100 the last, where a new player starts. In the request tests the replies are applied to one
// shared PlayerInfo, so each step is checked both in its response and in the player's record. That
// record has to be fetched with GetPlayerArenaEventInfo before a test reads it, and a battle has
// to be started before it is reported.
TEST(ArenaLogicTest, GradeDownCountAndNextGrade) {
    struct Case {
        int grade, downNum, next;
    } cases[] = {{1, 10, 100}, {2, 10, 1}, {90, 10, 89}, {91, 9, 90}, {99, 1, 98}, {100, 0, 99}};
    for (const Case& c : cases) {
        EXPECT_EQ(ArenaLogic::CalcArenaGradeDownNum(c.grade), c.downNum) << c.grade;
        EXPECT_EQ(ArenaLogic::CalcNextArenaGrade(c.grade), c.next) << c.grade;
    }
}

class ArenaMasterTest : public ::testing::Test {
protected:
    // The lists are set on shared manager instances, so they are dropped after each test to keep
    // one test's masters out of the next.
    void TearDown() override { ServiceRegistry::ResetAllForTesting(); }
    // Every event built here is enabled, which leaves the type and the two times as the things
    // that decide whether a lookup accepts it.
    static EventMasterInfo Event(int id, DateTime start, DateTime end, eEventType type = eEventType::Arena) {
        EventMasterInfo e;
        e.eventID = id;
        e.enabled = true;
        e.eventType = type;
        e.startTime = start;
        e.endTime = end;
        return e;
    }
    // An event and its arena settings are tied together by carrying the same id; nothing else in
    // the settings matters to these lookups.
    static ArenaEventMasterInfo Settings(int id) {
        ArenaEventMasterInfo a;
        a.arenaEventID = id;
        return a;
    }
    // A fixed time keeps the open and closed boundaries independent of the day the test runs.
    const DateTime now = DateTime(2026, 1, 15);
};

TEST_F(ArenaMasterTest, OpenEventIsTheFirstOpenOneWithSettingsAndNextIsFirstInMasterOrder) {
    // For the open lookup, 1 has ended, 2 is open but has no settings, and 3 is the first to pass
    // both checks. Event 4 has settings and open dates, yet its type rules it out.
    EventDataManager::Instance()->SetEventMasterInfoList(MakeList({
        Event(1, DateTime(2026, 1, 1), now),  // ends now: no longer open
        Event(2, DateTime(2026, 1, 1), DateTime(2026, 2, 1)),
        Event(3, DateTime(2026, 1, 1), DateTime(2026, 2, 1)),
        Event(4, DateTime(2026, 1, 1), DateTime(2026, 2, 1), eEventType::RaidBoss),
        Event(5, DateTime(2026, 3, 1), DateTime(2026, 4, 1)),
        Event(6, DateTime(2026, 2, 1), DateTime(2026, 3, 1)),
    }));
    // Ids 2 and 5 are left out on purpose: 2 must be passed over by the open lookup, while 5 must
    // stop the next lookup.
    ArenaDataManager::Instance()->SetArenaEventMasterInfoList(
        MakeList({Settings(1), Settings(3), Settings(4), Settings(6)}));
    auto open = ArenaLogic::GetOpenArenaEventMasterInfo(now);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->arenaEventID, 3);
    // Event 5 comes first in master order though 6 starts earlier; 5 has no settings, none is tried after it.
    EXPECT_FALSE(ArenaLogic::GetNextArenaEventMasterInfo(now));
    // Both future events now have settings, listed in the opposite order to the events. Getting 5
    // shows that the event list decides the order, not the settings list.
    ArenaDataManager::Instance()->SetArenaEventMasterInfoList(MakeList({Settings(6), Settings(5)}));
    auto next = ArenaLogic::GetNextArenaEventMasterInfo(now);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->arenaEventID, 5);
    // Events 2 and 3 are still within their dates, but their settings went with the replaced list,
    // so no open arena is found.
    EXPECT_FALSE(ArenaLogic::GetOpenArenaEventMasterInfo(now));
}

TEST_F(ArenaMasterTest, OpponentMonstersFollowTheSlotsAndSkipThoseWithoutARecord) {
    ArenaEventOpponentMonsterInfo twelve;
    twelve.arenaEventID = 4;
    twelve.userID = 9;
    twelve.playerMonsterID = 12;
    // Monster 7 exists only under user 8. A lookup that matched on the monster id alone would
    // wrongly give it to user 9.
    ArenaEventOpponentMonsterInfo otherUser = twelve;
    otherUser.userID = 8;
    otherUser.playerMonsterID = 7;
    ArenaDataManager::Instance()->SetArenaEventOpponentMonsterInfoList(MakeList({otherUser, twelve}));
    ArenaEventOpponentInfo opponent;
    opponent.arenaEventID = 4;
    opponent.userID = 9;
    // Slot by slot: 12 has a record of user 9, the zeros are empty, and 7 belongs to another user.
    // One entry is left, and the result has no gaps for the skipped slots.
    opponent.playerMonsterIDList = {12, 0, 7, 0, 0};
    auto list = ArenaLogic::GetArenaEventOpponentMonsterInfoList(opponent);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->playerMonsterID, 12);

    // The two opponents get different grades, so a draw at grade 40 has a single candidate and the
    // random pick becomes predictable.
    opponent.arenaGrade = 50;
    ArenaEventOpponentInfo other = opponent;
    other.userID = 10;
    other.arenaGrade = 40;
    ArenaDataManager::Instance()->SetArenaEventOpponentInfoList(MakeList({opponent, other}));
    auto drawn = ArenaLogic::GetRandomAreaEventOpponentInfo(4, 40);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->userID, 10);
    // The grade has to match exactly: 41 finds nobody, although 40 and 50 each have an opponent.
    EXPECT_FALSE(ArenaLogic::GetRandomAreaEventOpponentInfo(4, 41));
    EXPECT_EQ(ArenaLogic::GetArenaEventOpponentInfo(4, 10),
              ArenaDataManager::Instance()->GetArenaEventOpponentInfoList()->at(1));
}

// The demo season (event 101, 2 BP a battle) of the devserver; a new player starts at grade 100.
constexpr int kEvent = 101;

// Logs in a new player for each test and gives the client an empty PlayerInfo, which the arena
// replies then fill.
class ArenaRequestTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_TRUE(Login());
        m_Player = std::make_shared<PlayerInfo>();
        // The transactions write to the PlayerInfo held by the manager, so the test registers the
        // same object that it reads through m_Player.
        PlayerDataManager::Instance()->SetPlayerInfo(m_Player);
    }
    // Turns a callback request into a plain return value by running the app until the reply
    // arrives. The reply is copied because the callback only lends a reference. Without a reply
    // the expectation fails and a default response is returned, so the test never reads an empty
    // optional.
    template <class TResponse, class TCall>
    TResponse Call(TCall&& call) {
        std::optional<TResponse> reply;
        call([&](const TResponse& r) { reply = r; });
        EXPECT_TRUE(RunUntil([&] { return reply.has_value(); }));
        return reply.value_or(TResponse{});
    }
    ArenaTransactionManager& Arena() { return ArenaTransactionManager::Instance(); }
    // Looks the record up afresh on each call, so a check after a request sees what the reply left
    // behind.
    std::shared_ptr<PlayerArenaEventInfo> Record() {
        return PlayerLogic::GetPlayerArenaEventInfo(*m_Player, kEvent);
    }

    ReportArenaBattleTransaction::Response Report(bool win, bool boost = false) {
        return Call<ReportArenaBattleTransaction::Response>([&](auto done) {
            Arena().ReportArenaBattleResult({kEvent, win, boost}, done);
        });
    }
    StartArenaBattleTransaction::Response Start() {
        return Call<StartArenaBattleTransaction::Response>(
            [&](auto done) { Arena().StartArenaBattle(kEvent, done); });
    }
    StartArenaChainBattleTransaction::Response Chain() {
        return Call<StartArenaChainBattleTransaction::Response>(
            [&](auto done) { Arena().StartArenaChainBattle(kEvent, done); });
    }

    std::shared_ptr<PlayerInfo> m_Player;
};

TEST_F(ArenaRequestTest, AChainOfBattlesEarnsPointsMovesGradesAndNamesTheNextOpponent) {
    auto state = Call<GetArenaEventStateTransaction::Response>(
        [&](auto done) { Arena().GetArenaEventState(kEvent, done); });
    EXPECT_EQ(state.arenaEventState, eEventState::Open);
    // Event 102 is known to the server but not open yet, which the finish test below relies on for
    // its refusal.
    EXPECT_EQ(Call<GetArenaEventStateTransaction::Response>([&](auto done) {
                  Arena().GetArenaEventState(102, done);
              }).arenaEventState,
              eEventState::Prepared);

    auto info = Call<GetPlayerArenaEventInfoTransaction::Response>(
        [&](auto done) { Arena().GetPlayerArenaEventInfo(done); });
    ASSERT_EQ(info.Error, eNetworkError::Success);
    ASSERT_TRUE(Record());
    EXPECT_EQ(Record()->arenaGrade, 100);
    ASSERT_TRUE(m_Player->opponentInfo());
    EXPECT_FALSE(m_Player->opponentMonsterList.empty());
    // Kept to show later that a win brings a different opponent.
    const int firstOpponent = m_Player->opponentInfo()->userID;

    auto start = Start();
    ASSERT_EQ(start.result, StartArenaBattleTransaction::Response::eResult::Success);
    // The start itself charges the 2 BP, before any result is reported; the chained battle takes
    // the next 2, from 98 to 96.
    EXPECT_EQ(m_Player->bp, 98);
    EXPECT_EQ(Record()->arenaBattleState, eArenaBattlePlayerState::Battle);

    // Grade 100: the base points alone, reaching the 100-point reward; 300 comes next.
    auto won = Report(true);
    ASSERT_EQ(won.Error, eNetworkError::Success);
    EXPECT_EQ(won.arenaPoint, 100);
    EXPECT_EQ(won.baseArenaPoint, 100);
    EXPECT_FLOAT_EQ(won.chainBattleBonusRate, 1.0f);
    // Both lists are pointers, so they are checked before their sizes are read.
    ASSERT_TRUE(won.pointRewardMastList && won.nextPointRewardMastList);
    ASSERT_EQ(won.pointRewardMastList->size(), 1u);
    EXPECT_EQ(won.pointRewardMastList->at(0).eventPoint, 100);
    ASSERT_EQ(won.nextPointRewardMastList->size(), 1u);
    EXPECT_EQ(won.nextPointRewardMastList->at(0).eventPoint, 300);
    EXPECT_EQ(Record()->arenaPoint, 100);
    // A win moves one grade towards the top, from 100 to 99.
    EXPECT_EQ(Record()->arenaGrade, 99);
    EXPECT_GE(Record()->arenaRanking, 1);
    EXPECT_EQ(Record()->arenaBattleState, eArenaBattlePlayerState::ConfirmChainBattle);
    ASSERT_TRUE(m_Player->opponentInfo());
    EXPECT_NE(m_Player->opponentInfo()->userID, firstOpponent);

    // The chained win: grade 99 adds half a point (rounded up to 1), the chain a tenth, the
    // skill-boost finish a fifth.
    ASSERT_EQ(Chain().result, StartArenaChainBattleTransaction::Response::eResult::Success);
    // The count covers chained battles only: it is 1 in the second battle of the run, not 2.
    EXPECT_EQ(Record()->chainBattleCount, 1);
    EXPECT_EQ(m_Player->bp, 96);
    auto chained = Report(true, true);
    EXPECT_EQ(chained.baseArenaPoint, 101);
    EXPECT_FLOAT_EQ(chained.chainBattleBonusRate, 1.1f);
    EXPECT_FLOAT_EQ(chained.boostFinishBonusRate, 1.2f);
    EXPECT_EQ(chained.arenaPoint, 133);  // 101 * 1.1 * 1.2 = 133.32
    // The record adds the battles up, 100 + 133, while the response holds the points of the latest
    // battle alone.
    EXPECT_EQ(Record()->arenaPoint, 233);
    EXPECT_EQ(Record()->arenaGrade, 98);

    // A loss ends the chain; the grade-down then moves two grades, to the last one.
    ASSERT_EQ(Chain().result, StartArenaChainBattleTransaction::Response::eResult::Success);
    auto lost = Report(false);
    EXPECT_EQ(lost.arenaPoint, 0);
    EXPECT_EQ(Record()->arenaBattleState, eArenaBattlePlayerState::Idle);
    EXPECT_EQ(Record()->chainBattleCount, 0);
    // The loss left the state at Idle, and a chain can only follow ConfirmChainBattle, so this
    // request comes back as an error and not as a result value.
    EXPECT_EQ(Call<StartArenaChainBattleTransaction::Response>([&](auto done) {
                  Arena().StartArenaChainBattle(kEvent, done);
              }).Error,
              eNetworkError(10001));  // no chain after a loss
    // From grade 98 the drop is limited to the 2 grades that remain, 98 to 100, instead of the
    // usual 10. The points earned stay at 233.
    auto down = Call<GradeDownTransaction::Response>([&](auto done) { Arena().GradeDown(kEvent, done); });
    ASSERT_EQ(down.Error, eNetworkError::Success);
    EXPECT_EQ(Record()->arenaGrade, 100);
    EXPECT_EQ(Record()->arenaPoint, 233);
}

TEST_F(ArenaRequestTest, FinishEndsTheChainAndAReportOutsideABattleIsRefused) {
    Call<GetPlayerArenaEventInfoTransaction::Response>(
        [&](auto done) { Arena().GetPlayerArenaEventInfo(done); });
    // The record is loaded but no battle has been started, so the refusal comes from the battle
    // state.
    EXPECT_EQ(Report(true).Error, eNetworkError(10001));
    Start();
    Report(true);
    // The win left the state at ConfirmChainBattle; finishing declines the chain and brings the
    // state back to Idle.
    auto finished = Call<FinishArenaBattleTransaction::Response>([&](auto done) {
        Arena().FinishArenaBattle({kEvent, std::make_shared<BattleMissionData>()}, done);
    });
    ASSERT_EQ(finished.Error, eNetworkError::Success);
    EXPECT_EQ(Record()->arenaBattleState, eArenaBattlePlayerState::Idle);
    // A closed or unknown event is refused by result, with Error 0.
    auto closed =
        Call<StartArenaBattleTransaction::Response>([&](auto done) { Arena().StartArenaBattle(102, done); });
    EXPECT_EQ(closed.Error, eNetworkError::Success);
    // Callers must look at the result as well as Error, since a closed event leaves Error at
    // Success.
    EXPECT_EQ(closed.result, StartArenaBattleTransaction::Response::eResult::ArenaEventClosed);
}

TEST_F(ArenaRequestTest, ARefusedStartStillSetsBPAndAFeatureCodeAppliesNothing) {
    Call<GetPlayerArenaEventInfoTransaction::Response>(
        [&](auto done) { Arena().GetPlayerArenaEventInfo(done); });
    // The canned reply refuses the start with result 2, yet carries a BP value and a chain count
    // that differ from the player's own, so the checks below can tell whether they were applied.
    s_Server->SetFaults({{"Game/Arena/StartArenaBattle.php",
                          "text={\"Error\":0,\"result\":2,\"bp\":1,\"bpRecvSec\":60,\"arenaBattleState\":0,"
                          "\"chainBattleCount\":3}"}});
    auto shortage = Start();
    EXPECT_EQ(shortage.result, StartArenaBattleTransaction::Response::eResult::BPShortage);
    EXPECT_EQ(m_Player->bp, 1);
    EXPECT_EQ(Record()->chainBattleCount, 3);

    // This reply sets Error and still carries points, 500 in the response and 999 in the record.
    // Neither number may reach the caller or the player.
    s_Server->SetFaults({{"Game/Arena/ReportArenaBattleResult.php",
                          "text={\"Error\":10003,\"result\":0,\"arenaPoint\":500,"
                          "\"playerArenaEventInfo\":{\"arenaEventID\":101,\"arenaPoint\":999}}"}});
    auto refused = Report(true);
    EXPECT_EQ(static_cast<int>(refused.Error), 10003);
    EXPECT_EQ(refused.arenaPoint, 0);
    EXPECT_EQ(Record()->arenaPoint, 0);
    EXPECT_TRUE(m_Player->opponentInfo());  // the opponent stays
}

TEST_F(ArenaRequestTest, TheArenaGoesToTheServerEvenOffline) {
    NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Offline);
    // The manager picks its transaction when the instance is made, so the instance is dropped
    // after the server type changes.
    ArenaTransactionManager::ResetForTesting();
    EXPECT_NE(dynamic_cast<ServerArenaTransaction*>(ArenaTransactionManager::Instance().GetTransaction()),
              nullptr);
    // The type is put back before the second reset, so later tests get an instance made for the
    // local server.
    NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Localhost);
    ArenaTransactionManager::ResetForTesting();
}

}  // namespace
