/*
 * Runs the summon transactions end to end against one DevServer that the whole suite shares.
 * Before a test body starts, the fixture loads the masters, logs in and fetches the player record;
 * the tests then send one request at a time and wait for its answer. The checks compare that
 * answer with the client's own state: the masters and the open box in SummonDataManager, and the
 * monsters and items in the player record. The server outlives a single test, so a test has to
 * reckon with what earlier ones spent or drew.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/VCMng.h"
#include "summon/SummonDataManager.h"
#include "summon/SummonLogic.h"
#include "summon/SummonResultPrizeData.h"
#include "summon/SummonTestSupport.h"
#include "summon/SummonTransactionManager.h"
#include "support/NetTest.h"

namespace {

// Enough for seven eleven-fold summons at 250 and one single at 5, together 1755. The remaining
// 245 no longer pay for an eighth, which is the shortage the summon test ends on.
constexpr int kStones = 2000;

// The summon facade against a devserver whose player starts with kStones stones.
class SummonRequestsTest : public NetTest {
protected:
    // The dev data has to be on disk before the server starts, because its path is handed over on
    // the command line.
    static void SetUpTestSuite() {
        s_DevData = summon_test::WriteDevData("summon-requests", kStones);
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string()}));
    }
    // The server goes first, so that its data directory is not removed while it may still be using
    // it.
    static void TearDownTestSuite() {
        s_Server.reset();
        std::filesystem::remove_all(s_DevData);
    }
    // Player() dereferences the record of PlayerDataManager without a check, so the player info is
    // fetched here, after the login. A failed step ends the set-up with a fatal failure and the
    // test body does not run.
    void SetUp() override {
        NetTest::SetUp();
        summon_test::LoadMasters();
        SummonTransactionManager::ResetForTesting();
        ASSERT_TRUE(Login());
        // Stays empty until the callback runs, which lets the wait tell "no answer yet" from an
        // answer with whatever error code.
        std::optional<eNetworkError> error;
        CommonTransactionManager::Instance().GetPlayerInfo(
            [&](const GetPlayerInfoResponse& r) { error = r.Error; });
        ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
        ASSERT_EQ(*error, eNetworkError::Success);
    }

    // Turns a callback request into a plain call: the callback copies the response into a local,
    // and RunUntil keeps things moving until it is there. If no answer comes, the test is marked
    // failed but goes on with a default-constructed Response, so callers still check Error or
    // result themselves.
    template <class Response, class Send>
    Response Await(Send send) {
        std::optional<Response> answer;
        send([&](const Response& r) { answer = r; });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(Response{});
    }
    SummonMastResponse GetMast() {
        return Await<SummonMastResponse>(
            [](auto done) { SummonTransactionManager::Instance().GetSummonMast(done); });
    }
    // Reads the week from the first stored pick-up of the summon, and gives -1 when the stored
    // list has none for it.
    int WeekIndexOf(int summonID) {
        auto pickUps = SummonLogic::GetCurrentSummonPickUpPrizeMasterInfoList(summonID);
        return pickUps.empty() ? -1 : pickUps.front()->weekIndex;
    }
    // weekIndex names the pick-up set the caller believes to be current; a different week makes
    // the server refuse the summon.
    SummonResponse Summon(int summonID, int count, int weekIndex) {
        return Await<SummonResponse>([&](auto done) {
            SummonTransactionManager::Instance().Summon(summonID, count, weekIndex, done);
        });
    }
    // Looks the box up again at each draw and sends 0 as its id when none is open.
    DrawBoxSummonResponse Draw(bool multiple) {
        auto box = SummonDataManager::Instance()->GetOpenBoxSummonData();
        return Await<DrawBoxSummonResponse>([&](auto done) {
            SummonTransactionManager::Instance().DrawBoxSummon(box ? box->boxSummonID : 0, multiple, done);
        });
    }
    static PlayerInfo& Player() { return *PlayerDataManager::Instance()->GetPlayerInfo(); }

    static inline std::filesystem::path s_DevData;
};

TEST_F(SummonRequestsTest, MastersPricesAndPickUpsAreStoredAndClosedEventsFilterSummons) {
    SummonDataManager* data = SummonDataManager::Instance();
    ASSERT_EQ(GetMast().Error, eNetworkError::Success);
    ASSERT_TRUE(data->GetSummonMasterInfoList());
    // Eleven at once cost ten single prices here: 50 against 5. The 250 is what the next test
    // subtracts for each eleven-fold summon.
    EXPECT_EQ(SummonLogic::GetSummonPrice(1, 1), 5);
    EXPECT_EQ(SummonLogic::GetSummonPrice(1, 11), 50);
    EXPECT_EQ(SummonLogic::GetSummonPrice(2, 11), 250);
    auto box = data->GetOpenBoxSummonData();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->prizeNum, box->maxPrizeNum);
    EXPECT_EQ(box->maxPrizeNum, 12);

    // The always-open summons and the running event's; the spring event has ended.
    std::set<int> open;
    // A set makes the check independent of the list's order. Summon 4 is missing from it, and the
    // next test uses that id for the ended event.
    for (const auto& s : SummonLogic::GetOpenSummonMasterInfoList(GlobalMgr::GetNow()))
        open.insert(s->summonID);
    EXPECT_EQ(open, (std::set<int>{1, 2, 3}));

    auto pickUps =
        Await<SummonPickUpResponse>([](auto done) { SummonTransactionManager::Instance().PickUpList(done); });
    ASSERT_EQ(pickUps.Error, eNetworkError::Success);
    ASSERT_TRUE(pickUps.pickUpPrizeMastList);
    ASSERT_FALSE(pickUps.pickUpPrizeMastList->empty());
    const int week = pickUps.pickUpPrizeMastList->front()->weekIndex;
    // One week for the whole list is what allows WeekIndexOf to look at the first row alone.
    for (const auto& p : *pickUps.pickUpPrizeMastList) EXPECT_EQ(p->weekIndex, week);
}

TEST_F(SummonRequestsTest, ASummonAddsItsMonstersAndAStalePickUpWeekOrAnEndedEventSummonsNothing) {
    ASSERT_EQ(GetMast().Error, eNetworkError::Success);
    auto pickUps =
        Await<SummonPickUpResponse>([](auto done) { SummonTransactionManager::Instance().PickUpList(done); });
    // WeekIndexOf reads the stored list. Without rows it would give -1, and the "other" week below
    // would come out as 0.
    SummonDataManager::Instance()->SetSummonPickUpPrizeMasterInfoList(pickUps.pickUpPrizeMastList);
    const size_t before = Player().monsterList.size();

    // The other week's set: nothing is summoned, the current set comes back.
    auto stale = Summon(2, 1, WeekIndexOf(2) + 1);
    // A refusal of this kind is a successful request with a non-zero result, so Error alone does
    // not show that something was summoned.
    EXPECT_EQ(stale.Error, eNetworkError::Success);
    EXPECT_EQ(stale.result, static_cast<int>(SummonResponse::eResult::PickUpPrizeChanged));
    ASSERT_TRUE(stale.pickUpPrizeMastList);
    EXPECT_FALSE(stale.pickUpPrizeMastList->empty());
    auto ended = Summon(4, 1, -1);
    EXPECT_EQ(ended.result, static_cast<int>(SummonResponse::eResult::EventClosed));
    EXPECT_EQ(Player().monsterList.size(), before);

    auto eleven = Summon(2, 11, WeekIndexOf(2));
    ASSERT_EQ(eleven.Error, eNetworkError::Success);
    ASSERT_EQ(eleven.result, 0);
    ASSERT_TRUE(eleven.winPrizeInfoList);
    EXPECT_EQ(eleven.winPrizeInfoList->size(), 11u);
    EXPECT_EQ(Player().monsterList.size(), before + 11);
    // The response's monsters must also be found in the player record under their own ids; a
    // matching count alone would not prove that.
    for (const auto& added : eleven.addPlayerMonsterInfoList)
        EXPECT_TRUE(Player().GetMonsterInfoByPlayerMonsterID(added->playerMonsterID))
            << added->playerMonsterID;
    // The rarest comes first in the result list.
    auto prizes = MakeSummonResultPrizeList(eleven);
    ASSERT_EQ(prizes.size(), 11u);
    // Comparing neighbours is enough to show that the whole list never rises; equal priorities are
    // allowed.
    for (size_t i = 1; i < prizes.size(); ++i) EXPECT_GE(prizes[i - 1]->priority(), prizes[i]->priority());

    auto single = Summon(1, 1, WeekIndexOf(1));
    ASSERT_EQ(single.result, 0);
    EXPECT_EQ(Player().monsterList.size(), before + 12);
    // Eleven-fold summons until the stones run short: then the not-enough code and nothing added.
    int stones = kStones - 250 - 5;
    // Starts at 1745 and takes six rounds, ending at 245. The loop keeps its own count and relies
    // on no stones having been spent before this test.
    while (stones >= 250) {
        ASSERT_EQ(Summon(2, 11, WeekIndexOf(2)).result, 0);
        stones -= 250;
    }
    const size_t owned = Player().monsterList.size();
    auto poor = Summon(2, 11, WeekIndexOf(2));
    // The shortage arrives in Error as a numeric code, unlike the stale week and the ended event,
    // which arrive in result.
    EXPECT_EQ(static_cast<int>(poor.Error), VCMng::StoneNotEnoughCode);
    EXPECT_EQ(Player().monsterList.size(), owned);
}

TEST_F(SummonRequestsTest, ABoxIsDrawnWithoutReplacementUntilItsLastPrizeThenFillsAgain) {
    ASSERT_EQ(GetMast().Error, eNetworkError::Success);
    auto box = SummonDataManager::Instance()->GetOpenBoxSummonData();
    ASSERT_TRUE(box);
    // Start from a full box whatever earlier tests drew.
    auto reset = Await<ResetBoxSummonPrizeResponse>(
        [&](auto done) { SummonTransactionManager::Instance().ResetBoxSummonPrize(box->boxSummonID, done); });
    ASSERT_EQ(reset.result, 0);
    ASSERT_TRUE(reset.openBoxSummonData);
    EXPECT_EQ(reset.openBoxSummonData->prizeNum, 12);

    std::map<std::pair<int, int>, int> drawn;  // (type, id) -> wins seen
    // Ten of the twelve prizes go at once, which leaves 2.
    auto multiple = Draw(true);
    ASSERT_EQ(multiple.Error, eNetworkError::Success);
    ASSERT_TRUE(multiple.winPrizeInfoList);
    EXPECT_EQ(multiple.winPrizeInfoList->size(), 10u);
    EXPECT_EQ(SummonDataManager::Instance()->GetOpenBoxSummonData()->prizeNum, 2);
    for (const auto& p : *multiple.winPrizeInfoList) {
        // winCount is a running number within the filling of the box: the second copy of a prize
        // carries 2. Counting along from 1 works because the box was reset just before.
        const int seen = ++drawn[std::make_pair(p.prizeType, p.prizeID)];
        EXPECT_EQ(p.winCount, seen);
        EXPECT_LE(p.winCount, p.maxWinCount);
    }
    // Two left: the multiple draw is refused, single draws empty the box.
    EXPECT_NE(Draw(true).Error, eNetworkError::Success);
    auto second = Draw(false);
    ASSERT_EQ(second.result, 0);
    EXPECT_FALSE(second.isPrizeReset);
    EXPECT_EQ(SummonDataManager::Instance()->GetOpenBoxSummonData()->prizeNum, 1);
    auto last = Draw(false);
    ASSERT_EQ(last.result, 0);
    ASSERT_EQ(last.winPrizeInfoList->size(), 1u);
    // The draw that takes the last prize also refills the box, so the stored count goes from 1
    // straight to 12 and is not seen at 0.
    EXPECT_TRUE(last.isPrizeReset);
    EXPECT_EQ(SummonDataManager::Instance()->GetOpenBoxSummonData()->prizeNum, 12);
    // Every prize of the box came out exactly as often as the box holds it.
    for (const auto* r : {&second, &last})
        for (const auto& p : *r->winPrizeInfoList) ++drawn[std::make_pair(p.prizeType, p.prizeID)];
    // The counts 1 + 2 + 4 + 5 make up the 12 prizes of a full box. Comparing whole maps also
    // catches a prize that should not have come out.
    const std::map<std::pair<int, int>, int> full = {
        {{1, 12}, 1}, {{1, 4}, 2}, {{0, 100002}, 4}, {{0, 100001}, 5}};
    EXPECT_EQ(drawn, full);
    // Item stacks were merged into the record.
    auto potion = Player().GetItemInfoByItemID(100001);
    ASSERT_TRUE(potion);
    // A lower bound, since the player may have owned some of this item before the draws.
    EXPECT_GE(potion->num, 15);
}

}  // namespace
