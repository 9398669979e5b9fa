#include "social/EventLogic.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "social/EventDataManager.h"
#include "support/MakeList.h"

namespace {

using engine::DateTime;

EventMasterInfo Event(int id, eEventType type, bool enabled = true) {
    EventMasterInfo e;
    e.eventID = id;
    e.enabled = enabled;
    e.eventType = type;
    e.startTime = DateTime(2026, 1, 1);
    e.endTime = DateTime(2026, 2, 1);
    return e;
}

class EventBonusTest : public ::testing::Test {
protected:
    void TearDown() override {
        EventDataManager::Instance()->SetEventMasterInfoList(nullptr);
        EventDataManager::Instance()->SetBonusEventMasterInfoList(nullptr);
    }
    const DateTime now = DateTime(2026, 1, 15);
};

TEST_F(EventBonusTest, OpenBonusRatesOfOneTypeMultiplyInMasterOrder) {
    EventDataManager* data = EventDataManager::Instance();
    EXPECT_EQ(EventDataManager::Instance(), data);
    EXPECT_EQ(EventLogic::CalcOpenBonusEventTotalBonusRate(now, eEventType::ItemSellPriceBonus), 1.0f);

    auto events =
        MakeList({Event(7, eEventType::ItemSellPriceBonus), Event(3, eEventType::ItemSellPriceBonus),
                  Event(4, eEventType::ItemSellPriceBonus), Event(5, eEventType::BuddyExpBonus)});
    data->SetEventMasterInfoList(events);
    EXPECT_EQ(data->GetEventMasterInfoList(), events);
    EXPECT_EQ(EventLogic::CalcOpenBonusEventTotalBonusRate(now, eEventType::ItemSellPriceBonus), 1.0f);

    data->SetBonusEventMasterInfoList(
        MakeList({BonusEventMasterInfo{3, 2.0f}, BonusEventMasterInfo{7, 1.5f}, BonusEventMasterInfo{5, 4.0f},
                  BonusEventMasterInfo{3, 9.0f}}));
    auto rows = EventLogic::GetOpenBonusEventMasterInfoList(now, eEventType::ItemSellPriceBonus);
    ASSERT_EQ(rows.size(), 2u);  // event 4 has no bonus row; event 3's second row is never used
    EXPECT_EQ(rows[0]->eventID, 7);
    EXPECT_EQ(rows[1]->eventID, 3);
    EXPECT_EQ(EventLogic::CalcOpenBonusEventTotalBonusRate(now, eEventType::ItemSellPriceBonus), 3.0f);
    EXPECT_EQ(EventLogic::CalcOpenBonusEventTotalBonusRate(now, eEventType::BuddyExpBonus), 4.0f);
    EXPECT_EQ(
        EventLogic::CalcOpenBonusEventTotalBonusRate(DateTime(2026, 2, 1), eEventType::ItemSellPriceBonus),
        1.0f);
}

TEST_F(EventBonusTest, AnEventIsOpenFromItsStartIncludedToItsEndExcluded) {
    EventMasterInfo e = Event(1, eEventType::Arena, false);  // enabled is not looked at
    EXPECT_FALSE(EventLogic::IsEventOpen(e, DateTime(e.startTime.Ticks() - 1)));
    EXPECT_TRUE(EventLogic::IsEventOpen(e, e.startTime));
    EXPECT_TRUE(EventLogic::IsEventOpen(e, DateTime(e.endTime.Ticks() - 1)));
    EXPECT_FALSE(EventLogic::IsEventOpen(e, e.endTime));
    e.endTime = e.startTime;
    EXPECT_FALSE(EventLogic::IsEventOpen(e, e.startTime));
}

}  // namespace
