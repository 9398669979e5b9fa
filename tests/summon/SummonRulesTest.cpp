/*
 * Checks the lookup rules of SummonLogic and SummonDataManager on small hand-made lists, without a
 * server. The fixture supplies two events for January 2026, one enabled and one not, and a
 * summon's openness follows from the event it names. The tests fill the summon, price, pick-up and
 * prize lists themselves and ask by id, shop or count. A last test reads two record types from
 * JSON text.
 */
#include "frame/ServiceRegistry.h"
#include "summon/SummonLogic.h"

#include <gtest/gtest.h>

#include "frame/JsonWrapper.h"
#include "social/EventDataManager.h"
#include "summon/SummonDataManager.h"
#include "summon/SummonMasterInfo.h"
#include "support/MakeList.h"

namespace {

using engine::DateTime;

// An eventID of 0 ties the summon to no event.
SummonMasterInfo Summon(int id, int eventID, int shopID) {
    SummonMasterInfo s;
    s.summonID = id;
    s.eventID = eventID;
    s.summonShopID = shopID;
    return s;
}

// The type is fixed to Summon, so the events differ in id, enabled flag and period alone.
EventMasterInfo Event(int id, bool enabled, DateTime start, DateTime end) {
    EventMasterInfo e;
    e.eventID = id;
    e.enabled = enabled;
    e.eventType = eEventType::Summon;
    e.startTime = start;
    e.endTime = end;
    return e;
}

class SummonRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventDataManager::Instance()->SetEventMasterInfoList(MakeList({
            Event(1, true, DateTime(2026, 1, 1), DateTime(2026, 2, 1)),
            Event(2, false, DateTime(2026, 1, 1), DateTime(2026, 2, 1)),
        }));
    }
    // The managers are shared instances, so lists set by one test could otherwise reach the next.
    // The price test relies on starting with absent lists.
    void TearDown() override { ServiceRegistry::ResetAllForTesting(); }
};

// A summon with an event is open while start <= now < end. For event 1 that means open at midnight
// on January 1 and closed at midnight on February 1.
TEST_F(SummonRulesTest, OpennessFollowsTheEnabledEventWithStartIncludedAndEndExcluded) {
    const struct {
        int eventID;
        DateTime now;
        bool open;
    } cases[] = {
        {0, DateTime(2000, 1, 1), true},   // no event: always
        {1, DateTime(2026, 1, 1), true},   // start itself
        {1, DateTime(2026, 2, 1), false},  // end itself
        {1, DateTime(2025, 12, 31, 23, 59, 59), false},
        {2, DateTime(2026, 1, 15), false},  // event not enabled
        {9, DateTime(2026, 1, 15), false},  // no such event
    };
    for (const auto& c : cases) {
        // Four cases use event 1 or 2 with nothing else to tell them apart in a failure message,
        // so the date is traced as well as the id.
        SCOPED_TRACE(c.eventID);
        SCOPED_TRACE(c.now.ToString());
        EXPECT_EQ(SummonLogic::IsSummonOpen(Summon(5, c.eventID, 1), c.now), c.open);
    }
}

TEST_F(SummonRulesTest, ShopAndIdLookupsAnswerTheFirstOpenSummonInListOrder) {
    SummonDataManager::Instance()->SetSummonMasterInfoList(
        MakeList({Summon(10, 2, 1), Summon(11, 1, 1), Summon(12, 0, 1), Summon(10, 0, 2)}));
    const DateTime now(2026, 1, 15);
    auto open = SummonLogic::GetOpenSummonMasterInfoList(now);
    // Four summons go in and three remain: the first row belongs to event 2, which is not enabled.
    // The other three keep their order, so 11 leads.
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open[0]->summonID, 11);
    auto ofShop = SummonLogic::GetOpenSummonMasterInfoOfShop(1, now);
    ASSERT_TRUE(ofShop);
    // Summon 12 of the same shop is open too; 11 wins because it stands earlier in the list.
    EXPECT_EQ(ofShop->summonID, 11);
    // Summon 10 of shop 1 is closed; the open one of the same id in shop 2 answers.
    auto byID = SummonLogic::GetOpenSummonMasterInfo(10, now);
    ASSERT_TRUE(byID);
    EXPECT_EQ(byID->summonShopID, 2);
    // No summon belongs to shop 3, and the answer is an empty reference.
    EXPECT_FALSE(SummonLogic::GetOpenSummonMasterInfoOfShop(3, now));
    // Closed by the end of event 1: only the always-open ones remain.
    EXPECT_EQ(SummonLogic::GetOpenSummonMasterInfoOfShop(1, DateTime(2026, 3, 1))->summonID, 12);
}

TEST_F(SummonRulesTest, PricesPickUpsAndPrizesByTheirKeys) {
    SummonDataManager* data = SummonDataManager::Instance();
    // Absent lists find nothing.
    EXPECT_EQ(SummonLogic::GetSummonPrice(1, 1), 0);
    EXPECT_TRUE(SummonLogic::GetCurrentSummonPickUpPrizeMasterInfoList(1).empty());
    EXPECT_TRUE(data->GetSummonPrizeMasterInfoList(1).empty());
    EXPECT_TRUE(data->GetSummonShopUnlockConditionMasterInfoList(1).empty());

    // A row holds the id, the number summoned at once and the price. The pair (1, 1) occurs twice
    // on purpose, with 5 and then 7.
    data->SetSummonPriceMasterInfoList(
        MakeList<SummonPriceMasterInfo>({{1, 1, 5}, {1, 11, 50}, {1, 1, 7}, {2, 1, 25}}));
    EXPECT_EQ(SummonLogic::GetSummonPrice(1, 1), 5);  // the first of two equal rows
    EXPECT_EQ(SummonLogic::GetSummonPrice(1, 11), 50);
    // Id 2 has a row for a single summon but none for eleven. A missing row gives 0, the same
    // answer as a missing list.
    EXPECT_EQ(SummonLogic::GetSummonPrice(2, 11), 0);

    auto pickUps = MakeList<SummonPickUpPrizeMasterInfo>({{1, 3, 4, 100}, {2, 5, 4, 101}, {3, 3, 4, 102}});
    data->SetSummonPickUpPrizeMasterInfoList(pickUps);
    EXPECT_EQ(data->GetSummonPickUpPrizeMasterInfoList(), pickUps);  // the very list handed in
    auto ofSummon = SummonLogic::GetCurrentSummonPickUpPrizeMasterInfoList(3);
    // Rows 1 and 3 name summon 3 in their second column, and they come back in list order.
    ASSERT_EQ(ofSummon.size(), 2u);
    EXPECT_EQ(ofSummon[0]->monsterID, 100);
    EXPECT_EQ(ofSummon[1]->monsterID, 102);
    // The 4 stands in the third column of all three rows, so a lookup by the wrong column would
    // find them here.
    EXPECT_TRUE(SummonLogic::GetCurrentSummonPickUpPrizeMasterInfoList(4).empty());
    // This lookup goes by the row's own id, not by the summon: row 2 belongs to summon 5.
    EXPECT_EQ(SummonLogic::GetSummonPickUpPrizeMasterInfo(2)->summonID, 5);

    data->SetSummonPrizeMasterInfoList(
        MakeList<SummonPrizeMasterInfo>({{1, 7, 30, 40}, {2, 8, 31, 1}, {3, 7, 32, 2}}));
    // The 7 is matched against the second column, which rows 1 and 3 share; the next lookup uses
    // the first column.
    EXPECT_EQ(data->GetSummonPrizeMasterInfoList(7).size(), 2u);
    EXPECT_EQ(data->GetSummonPrizeMasterInfo(2)->monsterID, 31);
}

}  // namespace

// The older summon records still read from their JSON keys, dates and rates included.
TEST_F(SummonRulesTest, TheOlderSummonRecordsReadFromTheirKeys) {
    // The adjacent raw strings join into a single JSON object, so the comma at the end of each
    // piece is part of the text.
    auto event = JsonWrapper::ToObject<SummonEventMasterInfo>(
        R"({"summonID":7,"name":"春の召喚","iconType":3,"prizeGroupID":70,"price":50,"infoURL":"summon/7",)"
        R"("startDate":"2026-03-01 10:00:00","endDate":"2026-03-15 23:59:59","elevenPackEnabled":true,)"
        R"("normalWinRate":0.5,"rareWinRate":0.3,"superRareWinRate":0.12,"legendaryWinRate":0.05,)"
        R"("superLegendaryWinRate":0.02,"ultraLegendaryWinRate":0.01})");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->summonID, 7);
    EXPECT_EQ(event->name, "春の召喚");
    EXPECT_EQ(event->iconType, 3);
    EXPECT_EQ(event->prizeGroupID, 70);
    EXPECT_EQ(event->price, 50);
    EXPECT_EQ(event->infoURL, "summon/7");
    EXPECT_EQ(event->startDate, DateTime(2026, 3, 1, 10, 0, 0));
    EXPECT_EQ(event->endDate, DateTime(2026, 3, 15, 23, 59, 59));
    EXPECT_TRUE(event->elevenPackEnabled);
    // The rates are compared with a float tolerance, since values such as 0.12 have no exact
    // binary form.
    EXPECT_FLOAT_EQ(event->normalWinRate, 0.5f);
    EXPECT_FLOAT_EQ(event->superRareWinRate, 0.12f);
    EXPECT_FLOAT_EQ(event->ultraLegendaryWinRate, 0.01f);

    auto info = JsonWrapper::ToObject<SummonInfo>(R"({"summonID":7,"summonPickUpPrizeID":701})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->summonID, 7);
    EXPECT_EQ(info->summonPickUpPrizeID, 701);
}
